#pragma once
// Lobby managers: one post per deck (floors 1 to 3) at the deck's service desk. While a deck has
// an active manager, its guest rooms hand their finished rent to the manager's storage, up to the
// number of collections its level allows; upgrades restart every room's rent period.
#include <cstdint>
#include <string>

#include "data/records/FeatureRecords.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

struct LobbyManagerConfig;
struct LobbyManagerUpgrade;
class AssetsManager;
class MaroviaSaveModel;
class SolicitingManager;
class UserManager;

class LobbyManager : public Vosk::PendingExecutor {
  SYS_TYPE(LobbyManager, "Marovia.LobbyManager", Vosk::PendingExecutor)
 public:
  LobbyManager();
  ~LobbyManager() override;
  void OnInit() override;

  // The floor's record; null for a floor without one.
  LobbyMgrSaveData* GetLobbyMgrSaveData(int32_t floorId);
  // Stores the record under its floor and writes the whole list.
  void SaveData(LobbyMgrSaveData& data);
  void RefreshLobbyMgrView(int32_t floorId);
  bool IsStoreCoinCountMax(const LobbyMgrSaveData& data) const;
  void CheckAutoCollectCoin(const LobbyMgrSaveData& data);
  void StopCollectCoin(const LobbyMgrSaveData& data);
  void ResetAndBeginCollectCoin(const LobbyMgrSaveData& data);
  void FocusServiceCenter(int32_t floorId);
  void LobbyManagerUpgrade(LobbyMgrSaveData& data);
  bool IsLobbyMgrMaxLv(const LobbyMgrSaveData& data) const;
  // The storage limit of level `lv` in coins; "∞" without a limit.
  std::string CalcStoreCoinStr(const LobbyMgrSaveData& data, int32_t lv) const;
  // A redeemed code grants the floor's manager for good; false (logged) for a floor without a
  // record or configuration row.
  bool OwnLobbyMgrByCdKey(int32_t floorId);
  // Once per save: sets and saves the handled flag of the list record.
  void HandleOldUserData();

 private:
  const LobbyManagerConfig* Row(int32_t floorId) const;
  // The level's upgrade row; a level past the rows reads the last one, null without rows.
  const ::Marovia::LobbyManagerUpgrade* LevelRow(int32_t floorId, int32_t lv) const;

  MaroviaSaveModel* _saveModel = nullptr;
  AssetsManager* _assetsManager = nullptr;
  SolicitingManager* _solicitingManager = nullptr;
  UserManager* _userManager = nullptr;
};

}  // namespace Marovia
