// Registrations of the game scope, in their fixed order: the second third of the panel executors. Kept
// apart so that no one source builds every service the scope holds.
#include "game/scope/MaroviaLifetimeScope.h"

#include "activities/panels/ActivityLoadingExecutor.h"
#include "activities/panels/JigsawPuzzleEventExecutor.h"
#include "common/widgets/ClickedWavePanel.h"
#include "events/panels/ExtraVisitorExecutor.h"
#include "events/panels/FindGoodsExecutor.h"
#include "events/panels/FlotsamEventExecutor.h"
#include "events/panels/NewSceneryTwoExecutor.h"
#include "events/panels/NewSpecialRewardExecutor.h"
#include "events/panels/NewSpecialSceneryExecutor.h"
#include "events/panels/VisitorTipEventExecutor.h"
#include "online/settings/PersonalInfoExecutor.h"
#include "online/settings/QuestionnaireUIExecutor.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "seasonal/christmas/ChristmasShopExecutor.h"
#include "seasonal/frog/FrogShopExecutor.h"
#include "seasonal/halloween/HallowmasShopExecutor.h"
#include "seasonal/pass/PassCardBuyPanelUIExecutor.h"
#include "seasonal/pass/PassCardPanelUIExecutor.h"
#include "store/offers/DailyGiftExecutor.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/FirstGiftExecutor.h"
#include "store/offers/InterstitialGiftUIExecutor.h"
#include "store/offers/ProgressGiftExecutor.h"
#include "store/offers/SailingStarGiftExecutor.h"
#include "store/offers/SavingGiftExecutor.h"
#include "store/offers/SkinMergeGiftExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/OilTankNotEnoughExecutor.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/staff/EmployeeAutomationExecutor.h"
#include "ui/staff/BuyLobbyMgrUIExecutor.h"
#include "ui/staff/LobbyMgrUpgradeUIExecutor.h"
#include "ui/building/BuyEngineerUIExecutor.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/GameQuitUIExecutor.h"
#include "ui/hud/common/NetworkLoadingPanelExecutor.h"
#include "ui/hud/common/RestartPanelExecutor.h"
#include "ui/ports/ResidentExecutors.h"
#include "ui/ports/PortInvestExecutors.h"
#include "ui/ports/LevelUpPopupExecutors.h"
#include "ui/ports/PortBuildingExecutor.h"
#include "ui/ports/PortUnderConstructionExecutor.h"

namespace Marovia {

// Appends 42 records at indexes 44 to 85, again with IExecutor as the only role. The call order in
// Configure puts them after part A; the file names play no part. Each new shared_ptr is moved
// through Add into Register, so this method keeps no reference once a statement ends. The identity
// left in registered_ is a raw address that owns nothing: it serves to match objects by name and
// must not be used to keep an executor alive or to reach it.
void MaroviaLifetimeScope::AddPanelExecutorsB() {
  Add(std::make_shared<ExtraVisitorExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FlotsamEventExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<VisitorTipEventExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FindGoodsExecutor>()).As<Vosk::IExecutor>();
  // Not a replacement for SpecialSceneryExecutor, which part A registers at 34; both exist in the
  // scope, this one at 48. Add itself makes no check for duplicates: it would record a type added
  // twice as two objects with two identities.
  Add(std::make_shared<NewSpecialSceneryExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NewSceneryTwoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NewSpecialRewardExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OilTankNotEnoughExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuyEngineerUIExecutor>()).As<Vosk::IExecutor>();
  // At 53 the buy panel is initialised ahead of PassCardPanelUIExecutor at 58, so it cannot count
  // on that panel being initialised first.
  Add(std::make_shared<PassCardBuyPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ResidentListUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SavingGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SailingStarGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ProgressGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PassCardPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FirstGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EndlessGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<DailyGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SkinMergeGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuyLobbyMgrUIExecutor>()).As<Vosk::IExecutor>();
  // No included header is named after this class, and the same holds for ResidentListUIExecutor
  // above and the two PortInvest executors below. Search for the class name when changing one of
  // them.
  Add(std::make_shared<ShipBodyLevelUpUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NotEnoughDiamondExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<HallowmasShopExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NewRolePanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GPDownloadUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChristmasShopExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FrogShopExecutor>()).As<Vosk::IExecutor>();
  // The three port panels from here on keep the indexes 71 to 73, but
  // PortUnderConstructionExecutor comes apart from them, at 80.
  Add(std::make_shared<PortBuildingExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortInvestUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortInvestInfoUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<InterstitialGiftUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GameQuitUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RestartPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NetworkLoadingPanelExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<LobbyMgrUpgradeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PersonalInfoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortUnderConstructionExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmployeeAutomationExecutor>()).As<Vosk::IExecutor>();
  // The closest header name is ClickedWavePanel.h, which says panel where the class says executor.
  Add(std::make_shared<ClickedWaveExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ActivityLoadingExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<QuestionnaireUIExecutor>()).As<Vosk::IExecutor>();
  // Index 85, which is the first index of this part plus 41. AddPanelExecutorsC continues at 86
  // without a gap, since Configure registers nothing between the two calls.
  Add(std::make_shared<JigsawPuzzleEventExecutor>()).As<Vosk::IExecutor>();
}

}  // namespace Marovia
