#pragma once
<<<<<<< HEAD
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <cstdint>
#include <memory>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

struct VisitorInfo;
struct LobbyMgrSaveData;

// Recruiting and resident rooms.
class SolicitingManager : public PendingExecutor {
  SYS_TYPE(SolicitingManager, "Marovia.SolicitingManager", PendingExecutor)
 public:
  ~SolicitingManager() override;
  // Staying visitors recorded under a building id (the whole ship under -1); 0 without an entry.
  int32_t GetStayVisitorCount(int32_t bId) const;
  // The visitor role is unlocked in the soliciting record.
  virtual bool IsRoleUnlocked(MaroviaCommon::RoleType roleType) const;
  // Houses residents in free guest rooms and tells the HUD whether the resident list needs a
  // tip; counted until recruiting exists.
  virtual void CheckResidentListBtnTips(bool refreshSpecialInfos) {
    ++residentTipChecks;
    lastRefreshSpecialInfos = refreshSpecialInfos;
  }
  int32_t residentTipChecks = 0;
  bool lastRefreshSpecialInfos = false;
  // The special visitors that may still be recruited or housed.
  const std::vector<std::shared_ptr<VisitorInfo>>& SpecialVisitorInfos() const { return specialVisitorInfos; }
  std::vector<std::shared_ptr<VisitorInfo>> specialVisitorInfos;
};

// Lobby managers that collect rent.
class LobbyManager : public PendingExecutor {
  SYS_TYPE(LobbyManager, "Marovia.LobbyManager", PendingExecutor)
 public:
  ~LobbyManager() override;
  // Once per save: sets and saves the handled flag of the lobby-manager list record.
  void HandleOldUserData();
  // The lobby-manager record of a floor; null when the list has none.
  virtual std::shared_ptr<LobbyMgrSaveData> GetLobbyMgrSaveData(int32_t floorId) const;
  // The record's level is at least the floor row's maximum (no row: at its maximum).
  virtual bool IsLobbyMgrMaxLv(const LobbyMgrSaveData& data) const;
};

}  // namespace Marovia
=======
// Former home of the recruiting and lobby-manager services; include their own headers instead.
#include "voyage/lobby/LobbyManager.h"
#include "voyage/recruit/SolicitingManager.h"
>>>>>>> recruit
