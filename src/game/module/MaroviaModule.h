#pragma once
// The game's module (id 1). Entering it builds the game scope "Marovia" under the module's own
// scope ("Main"), once; leaving it disposes that scope. The common services and the activity
// module reach the game only through its numbered messages (ModuleConst ids), which go to the
// services it fetches from the game scope before the first message.
#include <any>
#include <memory>

#include "common/enums/GameEnums.h"
#include "framework/module/IModule.h"
#include "framework/scope/AbstractRoles.h"

namespace Vosk {
class ILifeScope;
}

namespace Marovia {

class ActivityCarouselManager;
class AssetsManager;
class CoinAnimUIExecutor;
class DiyUIExecutor;
class GetRewardUIExecutor;
class LeaderboardSimulateManager;
class MainPanelManager;
class MainUIExecutor;
class MaroviaLifetimeScope;
class MaroviaSaveModel;
class MissionManager;
class ModifierExecutor;
class RemoteAssetPackMgr;
class RoleCollectionManager;
class SceneViewCtrl;
class SolicitingManager;
class StoreManager;
class ToastUIExecutor;
class TrackManager;
class TutorialManager;
class UserManager;

class MaroviaModule : public Vosk::AbstractExecutor, public virtual Vosk::IModule {
  SYS_TYPE(MaroviaModule, "Marovia.MaroviaModule", Vosk::AbstractExecutor, Vosk::IModule)
  MaroviaModule();
  ~MaroviaModule() override;
 public:
  using AbstractExecutor::InvokeReturn;
  void OnInit() override {}
  // Ids the game does not handle are ignored.
  void Invoke(int32_t msgID, const sys::Args& args) override;
  // Ids the game does not handle answer null; the default value is not used.
  std::any InvokeReturn(int32_t msgID, std::any defaultValue, const sys::Args& args) override;
  void Enter() override;
  void Exit() override;
  void Foreground() override {}
  void Background() override {}

  // The services the messages reach come from this scope instead of the game scope (a test's own
  // scope of doubles); null goes back to the game scope.
  void SetServiceScope(Vosk::ILifeScope* scope);

  // The game scope while entered, else null.
  MaroviaLifetimeScope* lifetimeScope() const { return lifetimeScope_.get(); }
  bool IsInit() const { return _isInit; }

 protected:
  void Disposeable(bool disposing) override;

 private:
  // Fetches the services once, after the game scope exists.
  void InitServices();
  Vosk::ILifeScope* ServiceScope() const;
  // The executor of the service scope, or null (logged with the message id).
  template <class T>
  T* Find(int32_t msgID) const;
  template <class T>
  void ShowExecutor(int32_t msgID, const sys::Args& args) const;
  // Each logs the missing service and answers false, so a message never reaches a null service.
  bool Has(const void* service, int32_t msgID, const char* name) const;
  void CoinFlight(const sys::Args& args);
  void FocusBuilding(int32_t bId, bool openBuilding);
  void ExitActivity(MaroviaCommon::ActivityId id);
  bool InvokeSaveModel(int32_t msgID, const sys::Args& args);
  bool InvokeTutorial(int32_t msgID, const sys::Args& args);
  bool InvokeTrack(int32_t msgID, const sys::Args& args);
  std::any ReturnRecordOrTable(int32_t msgID, const sys::Args& args, bool& handled);

  std::shared_ptr<MaroviaLifetimeScope> lifetimeScope_;
  Vosk::ILifeScope* _childScope = nullptr;
  Vosk::ILifeScope* serviceScope_ = nullptr;
  bool _isInit = false;

  // The services the messages go to; they live as long as the game scope.
  struct Services {
    MaroviaSaveModel* _saveModel = nullptr;
    TrackManager* _trackManager = nullptr;
    MainUIExecutor* _mainUIExecutor = nullptr;
    ModifierExecutor* _modifierExecutor = nullptr;
    ToastUIExecutor* _toastUIExecutor = nullptr;
    TutorialManager* _tutorialManager = nullptr;
    MissionManager* _missionManager = nullptr;
    UserManager* _userManager = nullptr;
    StoreManager* _storeManager = nullptr;
    AssetsManager* _assetsManager = nullptr;
    GetRewardUIExecutor* _getRewardUIExecutor = nullptr;
    CoinAnimUIExecutor* _coinAnimUIExecutor = nullptr;
    SceneViewCtrl* _sceneViewCtrl = nullptr;
    ActivityCarouselManager* _activityCarouselManager = nullptr;
    MainPanelManager* _mainPanelManager = nullptr;
    SolicitingManager* _solicitingManager = nullptr;
    RoleCollectionManager* _roleCollectionManager = nullptr;
    DiyUIExecutor* _diyUIExecutor = nullptr;
    LeaderboardSimulateManager* _leaderboardSimulateManager = nullptr;
    RemoteAssetPackMgr* _remoteAssetPackMgr = nullptr;
  };
  Services services_;
};

}  // namespace Marovia
