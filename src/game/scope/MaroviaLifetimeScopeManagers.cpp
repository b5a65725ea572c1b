// Registrations of the game scope, in their fixed order: the managers. Kept apart so that no one
// source builds every service the scope holds.
#include "game/scope/MaroviaLifetimeScope.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/module/CommonModuleManager.h"
#include "data/profile/UserManager.h"
#include "events/EventManager.h"
#include "events/guestgame/GuestGameManager.h"
#include "game/skin/MaroviaSkinManager.h"
#include "merge/BuildingMergeManager.h"
#include "online/notification/NotificationManager.h"
#include "online/cloudsave/InternalGameSavingManager.h"
#include "online/cloudsave/RemoteGameSavingManager.h"
#include "online/redeem/BsHTTPManager.h"
#include "online/track/TrackManager.h"
#include "progression/collection/CollectIllustratedManager.h"
#include "progression/collection/EventCollectionManager.h"
#include "progression/collection/FindGoodsCollectionManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/lottery/GuestLotteryManager.h"
#include "progression/missions/MissionManager.h"
#include "progression/signin/SignDayManager.h"
#include "progression/wheel/RewardWheelManager.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/halloween/HalloweenSysManager.h"
#include "store/offers/GiftLimitationManager.h"
#include "store/offers/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/ports/PortBuildingManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/settle/SettleManager.h"
#include "voyage/stamina/StaminaManager.h"

namespace Marovia {

// Appends 37 records to registered_ at indexes 129 to 165, after the 2 storage and asset entries
// and the 42 + 42 + 43 panel executors. Add stores each record before As runs, yet no role is
// lost, because Configure reads the roles from the builders only after AddModels has returned.
// Moving or inserting a line shifts the initialisation and loop order of what follows it. A
// constructor that throws is not caught here, so the managers after it would stay unregistered.
void MaroviaLifetimeScope::AddManagers() {
  // Managers.
  Add(std::make_shared<InternalGameSavingManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MissionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<TutorialManager>()).As<Vosk::IExecutor>();
  // The 12 managers listed under IUpdate keep line order in the update list, so UserManager
  // updates before TrackManager, and both come before DeckJPSUtility and SceneViewCtrl, which
  // AddModels registers later.
  Add(std::make_shared<UserManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<TrackManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<AudioManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<StoreManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SettleManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RoleCollectionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<SolicitingManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortCollectionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<StaminaManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<MaroviaSkinManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CollectIllustratedManager>()).As<Vosk::IExecutor>();
  // SailingManager and then EventManager tick ahead of MaroviaSaveModel and MaroviaDispatcher,
  // which get their tick role in AddModels.
  Add(std::make_shared<SailingManager>()).As<Vosk::IExecutor, Vosk::ITick>();
  Add(std::make_shared<EventManager>()).As<Vosk::IExecutor, Vosk::ITick>();
  Add(std::make_shared<EventCollectionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<FindGoodsCollectionManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<NotificationManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<RewardWheelManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<SignDayManager>()).As<Vosk::IExecutor>();
  // Sits at index 150, while InternalGameSavingManager is at 129. The 20 managers between them are
  // initialised after the internal one but before this one.
  Add(std::make_shared<RemoteGameSavingManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<PortBuildingManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<LobbyManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<BsHTTPManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<CommonModuleManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<ADManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<ActivityCarouselManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<MainPanelManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<LeaderboardSimulateManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  // One object in three roles, not three objects. The update and late-update lists may hold
  // different base pointers to it; NamesOf casts each back to the start of the complete object,
  // which equals the identity stored by Add, so both lists report the same name. In the
  // late-update list it runs before SceneViewCtrl.
  Add(std::make_shared<BuildingMergeManager>()).As<Vosk::IExecutor, Vosk::IUpdate, Vosk::ILateUpdate>();
  Add(std::make_shared<GuestGameManager>()).As<Vosk::IExecutor>();
  Add(std::make_shared<GuestLotteryManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  // Listed under IModel, not IExecutor like its neighbours, and placed so that it is initialised
  // just before HalloweenSysManager, which is listed as a system.
  Add(std::make_shared<HalloweenModelManager>()).As<Vosk::IModel>();
  Add(std::make_shared<HalloweenSysManager>()).As<Vosk::ISystem, Vosk::IUpdate>();
  Add(std::make_shared<GiftLimitationManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  Add(std::make_shared<ChristmasActivityManager>()).As<Vosk::IExecutor>();
}

}  // namespace Marovia
