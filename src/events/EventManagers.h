#pragma once
// Placeholders of the game scope's services: each keeps its own type and does nothing yet.
#include "game/scope/PendingServices.h"

namespace Marovia {

// Sailing events.
class EventManager : public PendingExecutor, public virtual Vosk::ITick {
  SYS_TYPE(EventManager, "Marovia.EventManager", PendingExecutor, Vosk::ITick)
  ~EventManager() override;
 public:
  void Tick(float) override {}
  // Restarts the sailing-event schedule; counted until the events exist.
  void RestartEventData() { ++restarts; }
  // Set while a scenery event mini-game runs.
  bool IsScenceryEventGame = false;
  // Set while a scenery event waits for a visitor on the foredeck.
  bool IsTriggerSceneryEvent = false;
  int32_t restarts = 0;
};

// Guest mini-games.
class GuestGameManager : public PendingExecutor {
  SYS_TYPE(GuestGameManager, "Marovia.GuestGameManager", PendingExecutor)
  ~GuestGameManager() override;
};

}  // namespace Marovia
