#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/KeyEnums.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

struct VisitorInfo;

// Recruiting and resident rooms.
class SolicitingManager : public PendingExecutor {
  SYS_TYPE(SolicitingManager, "Marovia.SolicitingManager", PendingExecutor)
 public:
  ~SolicitingManager() override;
  // Staying visitors recorded under a building id (the whole ship under -1); 0 without an entry.
  int32_t GetStayVisitorCount(int32_t bId) const;
  // The visitor role is unlocked in the soliciting record.
  virtual bool IsRoleUnlocked(MaroviaCommon::RoleType roleType) const;
  // Adds the visitor's id once to the staying visitors of its room id and saves the record.
  virtual void AddStayVisitor(const VisitorInfo& info);
  // The resident recorded for the room: (has one, its id, its record). A recorded id whose record
  // is gone is removed (saved) and answers (false, -1, null).
  virtual std::tuple<bool, int32_t, std::shared_ptr<VisitorInfo>> IsRoomHadSetResidentVisitor(int32_t roomId);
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
};

}  // namespace Marovia
