/*
 * Opens and closes the game's child scope and caches the services taken from it. Enter creates the
 * scope, InitServices fills the cache once, and Exit empties the cache before disposing of the
 * scope. The cached pointers are not owned, so every change of scope must clear them and _isInit
 * together.
 */
#include "game/module/MaroviaModule.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "activities/carousel/MainPanelManager.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "online/settings/ModifierExecutor.h"
#include "online/assetpack/RemoteAssetPackMgr.h"
#include "online/track/TrackManager.h"
#include "progression/collection/RoleCollectionManager.h"
#include "progression/missions/MissionManager.h"
#include "store/offers/StoreManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/common/ToastUIExecutor.h"
#include "voyage/recruit/SolicitingManager.h"

namespace Marovia {

void MaroviaModule::Enter() {
  // A second Enter without an Exit keeps the running scope.
  if (lifetimeScope_) return;
  auto scope = std::make_shared<MaroviaLifetimeScope>(ThisScope());
  // Stored before the scope is started, so code run during the start already finds it, and a
  // nested Enter returns at once.
  lifetimeScope_ = scope;
  _childScope = scope.get();
  scope->Vosk();
}

void MaroviaModule::Exit() {
  if (!lifetimeScope_) return;
  // The local pointer keeps the scope alive while the members are cleared. Disposal comes last, so
  // a nested Exit finds nothing to do and no stale service remains reachable through this module.
  auto scope = std::move(lifetimeScope_);
  lifetimeScope_.reset();
  // The services die with the scope: a later Enter fetches those of the new scope.
  services_ = {};
  _childScope = nullptr;
  _isInit = false;
  scope->Dispose();
}

void MaroviaModule::Disposeable(bool disposing) {
  // The child scope is closed before the base class releases its own part.
  if (disposing) Exit();
  AbstractExecutor::Disposeable(disposing);
}

// Dropping the cache makes the next InitServices read from the new scope. The pointer is not owned
// and must outlive its use here.
void MaroviaModule::SetServiceScope(Vosk::ILifeScope* scope) {
  serviceScope_ = scope;
  services_ = {};
  _isInit = false;
}

// A scope given through SetServiceScope takes precedence over the child scope, and Exit does not
// clear it.
Vosk::ILifeScope* MaroviaModule::ServiceScope() const { return serviceScope_ ? serviceScope_ : _childScope; }

void MaroviaModule::InitServices() {
  Vosk::ILifeScope* s = ServiceScope();
  // With no scope yet, _isInit stays false, so a later call can still fill the cache.
  if (_isInit || !s) return;
  services_._saveModel = s->Get<MaroviaSaveModel>(false);
  services_._trackManager = s->Get<TrackManager>(false);
  services_._mainUIExecutor = s->Get<MainUIExecutor>(false);
  services_._modifierExecutor = s->Get<ModifierExecutor>(false);
  services_._toastUIExecutor = s->Get<ToastUIExecutor>(false);
  services_._tutorialManager = s->Get<TutorialManager>(false);
  services_._missionManager = s->Get<MissionManager>(false);
  services_._userManager = s->Get<UserManager>(false);
  services_._storeManager = s->Get<StoreManager>(false);
  services_._assetsManager = s->Get<AssetsManager>(false);
  services_._getRewardUIExecutor = s->Get<GetRewardUIExecutor>(false);
  services_._coinAnimUIExecutor = s->Get<CoinAnimUIExecutor>(false);
  services_._sceneViewCtrl = s->Get<SceneViewCtrl>(false);
  services_._activityCarouselManager = s->Get<ActivityCarouselManager>(false);
  services_._mainPanelManager = s->Get<MainPanelManager>(false);
  services_._solicitingManager = s->Get<SolicitingManager>(false);
  services_._roleCollectionManager = s->Get<RoleCollectionManager>(false);
  services_._diyUIExecutor = s->Get<DiyUIExecutor>(false);
  services_._leaderboardSimulateManager = s->Get<LeaderboardSimulateManager>(false);
  // Registered in "Main".
  services_._remoteAssetPackMgr = s->Get<RemoteAssetPackMgr>(true);
  _isInit = true;
}

MaroviaModule::MaroviaModule() = default;
MaroviaModule::~MaroviaModule() = default;

}  // namespace Marovia
