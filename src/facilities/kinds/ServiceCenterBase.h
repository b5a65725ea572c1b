#pragma once
// A service counter (the information desk and the service centres): where a passenger asks its
// one question of the stay, and the station of the floor's lobby manager. The counter shows the
// manager over itself (stored rent, advert hire left), counts an advert hire down in game time,
// hands the stored rent to the player and opens the hire and upgrade pop-ups.
#include <cstdint>
#include <string>

#include "engine/core/Ref.h"
#include "facilities/core/Building.h"

namespace Marovia {

class BuyLobbyMgrUIExecutor;
class DiyUIExecutor;
class LobbyManager;
class LobbyMgrUpgradeUIExecutor;
class LobbyMgrUpgradeView;
class LobbyMgrView;
class MaroviaSaveModel;
class SceneCreator;
struct LobbyManagerConfig;
struct LobbyMgrSaveData;

class ServiceCenterBase : public Building {
  SYS_TYPE(ServiceCenterBase, "Marovia.ServiceCenterBase", Building)
 public:
  static constexpr float SaveSpacing = 1.0f;     // seconds between saves while a hire runs
  static constexpr float RefreshSpacing = 0.4f;  // seconds between redraws of the time left

  ServiceCenterBase();
  ~ServiceCenterBase() override;

  // Set in the template.
  engine::Ref<LobbyMgrView> lobbyMgrView;
  engine::Ref<LobbyMgrUpgradeView> lobbyMgrUpgradeView;

  void SetUp() override;
  void OnUpdate(float deltaTime) override;
  void UpdateText() override;
  void OnDiyModeChanged(DIYMode mode) override;

  // Redraws the lobby-manager view and, when its storage is full, stops the floor's rent.
  virtual void RefreshLobbyMgrView();
  // After a hire or an upgrade: the views, then the floor's finished rent collected at once.
  void RefreshLobbyMgr();
  // Hands the stored rent to the player; false when nothing was stored.
  bool ReceiveStorageCash();

  // Taps.
  void OnLobbyMgrViewClick();
  void OnLobbyMgrUpgradeViewClick();

  // "mm:ss" of a hire time, whole minutes and floored seconds.
  static std::string HireTimeText(float seconds);
  const std::string& ShownHireTime() const { return shownHireTime_; }
  int32_t LobbyMgrViewRefreshes() const { return refreshes_; }

  static void DeclareFields(engine::FieldList<ServiceCenterBase>& f);

 private:
  LobbyMgrSaveData* Record() const;
  bool ManagerUnlocked() const;
  void ShowLobbyMgrView();
  void ShowLobbyMgrUpgradeView();
  void RefreshLobbyMgrUpgradeView();
  void OpenHire(LobbyMgrSaveData* record);
  void OpenUpgrade(LobbyMgrSaveData* record);

  LobbyManager* _lobbyManager = nullptr;
  MaroviaSaveModel* _saveModel = nullptr;
  BuyLobbyMgrUIExecutor* _buyLobbyMgrUI = nullptr;
  LobbyMgrUpgradeUIExecutor* _lobbyMgrUpgradeUI = nullptr;
  SceneCreator* _sceneCreator = nullptr;
  DiyUIExecutor* _diyUI = nullptr;
  const LobbyManagerConfig* _lobbyManagerConfig = nullptr;
  float _saveDataTimer = 0.0f;
  float _refreshUITimer = 0.0f;
  std::string shownHireTime_;
  int32_t refreshes_ = 0;
};

}  // namespace Marovia
