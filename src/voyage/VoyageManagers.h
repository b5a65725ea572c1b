#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include <cstdint>
#include <memory>
#include <vector>

#include "game/scope/PendingServices.h"

namespace Marovia {

struct VisitorInfo;

// Voyage settlement.
class SettleManager : public PendingExecutor {
  SYS_TYPE(SettleManager, "Marovia.SettleManager", PendingExecutor)
  ~SettleManager() override;
};

// Recruiting and resident rooms.
class SolicitingManager : public PendingExecutor {
  SYS_TYPE(SolicitingManager, "Marovia.SolicitingManager", PendingExecutor)
 public:
  ~SolicitingManager() override;
  // Staying visitors recorded under a building id (the whole ship under -1); 0 without an entry.
  int32_t GetStayVisitorCount(int32_t bId) const;
  // The special visitors that may still be recruited or housed.
  const std::vector<std::shared_ptr<VisitorInfo>>& SpecialVisitorInfos() const { return specialVisitorInfos; }
  std::vector<std::shared_ptr<VisitorInfo>> specialVisitorInfos;
};

// Port collection.
class PortCollectionManager : public PendingExecutor {
  SYS_TYPE(PortCollectionManager, "Marovia.PortCollectionManager", PendingExecutor)
 public:
  ~PortCollectionManager() override;
  // After a ship level change, unlocks every port whose unlock level is reached; no port is
  // unlocked until the port collection exists.
  virtual void AddPort();
};

// Fuel regeneration and fuel cost.
class StaminaManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(StaminaManager, "Marovia.StaminaManager", PendingExecutor, Vosk::IUpdate)
  ~StaminaManager() override;
 public:
  void Update(float) override {}
  // Starts fuel regeneration; counted until regeneration exists.
  void Start() { ++started; }
  int32_t started = 0;
};

// Voyage state.
class SailingManager : public PendingExecutor, public virtual Vosk::ITick {
  SYS_TYPE(SailingManager, "Marovia.SailingManager", PendingExecutor, Vosk::ITick)
  ~SailingManager() override;
 public:
  void Tick(float) override {}
  // Run by the save model's initialisation: a voyage record without a start port starts at
  // Miami, and is saved.
  void InitSailingData();
  // Turns the profile's offline span into offline sailing and revenue; `isFirst` on the first
  // call of a run. Counted until the voyage loop exists.
  void HandleSailingOfflineData(bool isFirst) {
    ++offlineHandled;
    lastOfflineIsFirst = isFirst;
  }
  int32_t offlineHandled = 0;
  bool lastOfflineIsFirst = false;
  // The ship lies at a wharf and no departure is prepared.
  bool IsAtPort() const;
  // Offline revenue waits to be collected.
  bool HaveOfflineRevenue() const { return offlineRevenueCoins > 0; }
  // The offline revenue the offline handling found.
  int64_t offlineRevenueCoins = 0;
  // Adds to the current voyage's consumption earnings; summed until the voyage records exist.
  void AddConsumeEarning(int32_t value) { consumeEarning += value; }
  int64_t consumeEarning = 0;
};

// Port investment and port buildings.
class PortBuildingManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(PortBuildingManager, "Marovia.PortBuildingManager", PendingExecutor, Vosk::IUpdate)
  ~PortBuildingManager() override;
 public:
  void Update(float) override {}
  // Set while the port building mode is on.
  bool IsPortBuilding = false;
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
