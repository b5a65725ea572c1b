// Registrations of the game scope, in their fixed order: the last third of the panel executors. Kept
// apart so that no one source builds every service the scope holds.
#include "game/scope/MaroviaLifetimeScope.h"

#include "activities/panels/GridAutoExecutor.h"
#include "activities/panels/JigsawPuzzleEndUIExecutor.h"
#include "activities/panels/JigsawPuzzleEntryUIExecutor.h"
#include "activities/panels/JigsawPuzzleRewardExecutor.h"
#include "activities/panels/LeaderboardEndUIExecutor.h"
#include "activities/panels/LeaderboardEntryUIExecutor.h"
#include "activities/panels/MergeEndUIExecutor.h"
#include "activities/panels/MergeEntryUIExecutor.h"
#include "activities/panels/OpenGridEndUIExecutor.h"
#include "activities/panels/OpenGridEntryUIExecutor.h"
#include "activities/panels/PuzzleMatchAutoExecutor.h"
#include "activities/panels/PuzzleMatchEndUIExecutor.h"
#include "activities/panels/PuzzleMatchEntryUIExecutor.h"
#include "events/guestgame/GuestGameUIExecutor.h"
#include "merge/ui/BuildingMergeLoadingExecutor.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "merge/CloseMergeUIExecutor.h"
#include "merge/MergeBoxRewardUIExecutor.h"
#include "merge/MergeDetailPopUIExecutor.h"
#include "merge/MergeNotEnoughExecutor.h"
#include "merge/MergeUnlockInfoUIExecutor.h"
#include "merge/MergeUnlockKeyInfoUIExecutor.h"
#include "online/settings/ChinaFeedBackExecutor.h"
#include "online/settings/ModifierExecutor.h"
#include "progression/collection/FourStarsDetailsUIExecutor.h"
#include "progression/collection/RoleShredMergeUIExecutor.h"
#include "progression/lottery/GuestLotteryUIExecutor.h"
#include "seasonal/christmas/ChristmasEndRewardUIExecutor.h"
#include "seasonal/christmas/ChristmasScoreRewardExecutor.h"
#include "seasonal/christmas/ChristmasSelectTeamUIExecutor.h"
#include "seasonal/halloween/HallowGetShipSkinPanelUIExecutor.h"
#include "seasonal/halloween/HalloweenPanelUIExecutor.h"
#include "seasonal/halloween/HalloweenPreviewUIExecutor.h"
#include "seasonal/pass/TimePassCardPanelUIExecutor.h"
#include "store/offers/DisposableGiftTipExecutor.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/shop/NotEnoughRoleShredExecutor.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/staff/EmployeeBeingLazyUIExecutor.h"
#include "ui/staff/EmployeeManagementUIExecutor.h"
#include "ui/hud/common/MergeAutoExecutor.h"
#include "ui/hud/common/NetworkErrorUIExecutor.h"
#include "ui/voyage/offline/OfflineExecutors.h"
#include "ui/voyage/AssuresRewardReadMeUIExecutor.h"

namespace Marovia {

// Appends 43 records, one more than each of the parts before it, at indexes 86 to 128, which makes
// 129 the first manager's place. Add keeps the address of each builder, and As writes the roles to
// that same builder, so the address must stay valid through all later registrations until the
// closing loop of Configure copies the roles and clears the pointer. Panel executors do not end
// here: AddModels registers three more, for the EdPass panels, at 177 to 179.
void MaroviaLifetimeScope::AddPanelExecutorsC() {
  Add(std::make_shared<JigsawPuzzleRewardExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RoleShredMergeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FourStarsDetailsUIExecutor>()).As<Vosk::IExecutor>();
  // The three Auto executors take 89 to 91 in the order merge, puzzle match, grid, which differs
  // from the order of the entry panels further down.
  Add(std::make_shared<MergeAutoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PuzzleMatchAutoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GridAutoExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OfflineVisitorUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmployeeManagementUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NotEnoughRoleShredExecutor>()).As<Vosk::IExecutor>();
  // Initialised at 95, long before BuildingMergeManager at 159. GuestGameUIExecutor and
  // GuestLotteryUIExecutor below likewise precede their managers at 160 and 161, so work that
  // needs a manager has to wait until after initialisation.
  Add(std::make_shared<BuildingMergeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeDetailPopUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BuildingMergeLoadingExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeNotEnoughExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeBoxRewardUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeUnlockInfoUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GuestGameUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GuestLotteryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<EmployeeBeingLazyUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<AssuresRewardReadMeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<HalloweenPreviewUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<TimeLimitatedGiftExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<DisposableGiftTipExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NetworkErrorUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChristmasScoreRewardExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChristmasSelectTeamUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChristmasEndRewardUIExecutor>()).As<Vosk::IExecutor>();
  // Easily confused with MergeUnlockInfoUIExecutor, a separate class registered 12 places earlier,
  // at 100.
  Add(std::make_shared<MergeUnlockKeyInfoUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CloseMergeUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ChinaFeedBackExecutor>()).As<Vosk::IExecutor>();
  // Five entry panels fill 115 to 119 and five end panels 120 to 124, but the two runs are ordered
  // differently. Merge is at 115 and 122, puzzle match at 119 and 124, so an end panel cannot be
  // found by adding a fixed offset to its entry panel.
  Add(std::make_shared<MergeEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OpenGridEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<JigsawPuzzleEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<LeaderboardEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PuzzleMatchEntryUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<JigsawPuzzleEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<LeaderboardEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MergeEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<OpenGridEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PuzzleMatchEndUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ModifierExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<HalloweenPanelUIExecutor>()).As<Vosk::IExecutor>();
  Add(std::make_shared<HallowGetShipSkinPanelUIExecutor>()).As<Vosk::IExecutor>();
  // Last of this part, at 128. TimePassCardModelManager and TimePassCardSysManager follow only in
  // AddModels, at 180 and 181, so this panel is constructed and initialised before both of them.
  Add(std::make_shared<TimePassCardPanelUIExecutor>()).As<Vosk::IExecutor>();
}

}  // namespace Marovia
