// Registrations of the game scope, in their fixed order: the first third of the panel executors. Kept
// apart so that no one source builds every service the scope holds.
#include "game/scope/MaroviaLifetimeScope.h"

#include "events/panels/GuestPerformancePanelExecutor.h"
#include "events/panels/OpenTreasurePanelExecutor.h"
#include "events/panels/SpecialSceneryExecutor.h"
#include "online/settings/RatePanelExecutor.h"
#include "online/settings/SettingPanelExecutor.h"
#include "progression/collection/IllustratedDetailsPanelUIExecutor.h"
#include "progression/collection/IllustratedPanelUIExecutor.h"
#include "progression/missions/MissionUIExecutor.h"
#include "progression/signin/SignDayPanelExecutor.h"
#include "progression/wheel/RewardWheelPanelUIExecutor.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NoneWaterAndElectricityExecutor.h"
#include "store/shop/RegainDiamondExecutor.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "store/shop/SkinShopExecutor.h"
#include "tutorial/TutorialPanelExecutor.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/MaintainSmokePanelExecutor.h"
#include "ui/hud/levelup/LevelUpdateUIExecutor.h"
#include "ui/hud/skin/MaroviaSkinUIExecutor.h"
#include "ui/hud/unlock/UnLockNewSystemPanelExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "ui/hud/common/ClearAllDataExecutor.h"
#include "ui/hud/common/CutSenceExecutor.h"
#include "ui/hud/common/EmptyUIExecutor.h"
#include "ui/voyage/SailingPopUpExecutor.h"
#include "ui/voyage/SettlementUIExecutor.h"
#include "ui/voyage/AssuresTipPopUIExecutor.h"
#include "ui/voyage/AssuresUIExecutor.h"
#include "ui/voyage/PortExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/LevelUpPopupExecutors.h"

namespace Marovia {

// Appends 42 records at indexes 2 to 43, each listed under IExecutor alone, so these registrations
// give no panel a loop role. The objects are also constructed here, in line order, while no
// manager or model of this scope exists yet, so a constructor cannot rely on one. Initialisation
// follows the same order: MissionUIExecutor at 3 is initialised before MissionManager at 130, and
// code run at that point must not expect the manager to be ready.
void MaroviaLifetimeScope::AddPanelExecutorsA() {
  // A record's index is its position in this method plus 1, because two registrations come first.
  // This one is at position 1, so RegisteredTypeNames()[2] gives its name.
  Add(std::make_shared<MainUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MissionUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GetRewardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SettlementUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<TutorialPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RatePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SettingPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<LevelUpdateUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SailingPopUpExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmptyUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CoinAnimUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ToastUIExecutor>()).As<Vosk::IExecutor>();
  // A different class from BuildSpeedUpUIExecutor further down, despite the similar name. No
  // included header is named after it, so find it by class name rather than by file name.
  Add(std::make_shared<BuySpeedUpUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ShopPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<IllustratedPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<AssuresUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<AssuresTipPopUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<DiyUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CutSenceExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuildSpeedUpUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MaroviaSkinUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<AllNotEnoughUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SkinShopExecutor>()).As<Vosk::IExecutor>();
  // The three Floor executors have no header of their own name either. They are not contiguous:
  // the hint and details panels are at 26 and 27, and FloorUnlockNewUIExecutor follows at 30,
  // after two event panels.
  Add(std::make_shared<FloorUnlockHintUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FloorBuildDetailsUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OpenTreasurePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GuestPerformancePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FloorUnlockNewUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<IllustratedDetailsPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RewardWheelPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ResearchPortRewardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SpecialSceneryExecutor>()).As<Vosk::IExecutor>();
  // The order is not grouped by feature. This executor is at 35, while OfflineVisitorUIExecutor is
  // at 92, in AddPanelExecutorsC; regrouping them would change the initialisation order of
  // everything in between.
  Add(std::make_shared<OfflineRewardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MaintainSmokePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ClearAllDataExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RegainDiamondExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SignDayPanelExecutor>()).As<Vosk::IExecutor>();
  // Goes in at 40, so it is initialised ahead of ResidentListUIExecutor, which AddPanelExecutorsB
  // puts at 54.
  Add(std::make_shared<ResidentUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmployeeInfoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<UnLockNewSystemPanelExecutor>()).As<Vosk::IExecutor>();
  // Ends this part at index 43. A line added after it would take 44 and push ExtraVisitorExecutor,
  // the first entry of AddPanelExecutorsB, to 45, moving every later record by one as well.
  Add(std::make_shared<NoneWaterAndElectricityExecutor>()).As<Vosk::IExecutor>();
}

}  // namespace Marovia
