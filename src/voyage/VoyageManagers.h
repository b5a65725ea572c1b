#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "game/scope/PendingServices.h"

namespace Marovia {

// Voyage settlement.
class SettleManager : public PendingExecutor {
  SYS_TYPE(SettleManager, "Marovia.SettleManager", PendingExecutor)
  ~SettleManager() override;
};

// Recruiting and resident rooms.
class SolicitingManager : public PendingExecutor {
  SYS_TYPE(SolicitingManager, "Marovia.SolicitingManager", PendingExecutor)
  ~SolicitingManager() override;
};

// Port collection.
class PortCollectionManager : public PendingExecutor {
  SYS_TYPE(PortCollectionManager, "Marovia.PortCollectionManager", PendingExecutor)
  ~PortCollectionManager() override;
};

// Fuel regeneration and fuel cost.
class StaminaManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(StaminaManager, "Marovia.StaminaManager", PendingExecutor, Vosk::IUpdate)
  ~StaminaManager() override;
 public:
  void Update(float) override {}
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
};

// Port investment and port buildings.
class PortBuildingManager : public PendingExecutor, public virtual Vosk::IUpdate {
  SYS_TYPE(PortBuildingManager, "Marovia.PortBuildingManager", PendingExecutor, Vosk::IUpdate)
  ~PortBuildingManager() override;
 public:
  void Update(float) override {}
};

// Lobby managers that collect rent.
class LobbyManager : public PendingExecutor {
  SYS_TYPE(LobbyManager, "Marovia.LobbyManager", PendingExecutor)
  ~LobbyManager() override;
};

}  // namespace Marovia
