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
  int32_t restarts = 0;

  // Near the end of a voyage: no new events of a group (the Begin forms) and its running event
  // ends. Nothing runs until the events exist.
  virtual void CloseCurEventBegin() {}
  virtual void CloseCurEvent() {}
  virtual void CloseTreasureBegin() {}
  virtual void CloseTreasureEvent() {}
  virtual void CloseTipBegin() {}
  virtual void CloseVisitorTipEvent() {}
  // At arrival: every group stops and its running event closes.
  virtual void EndEvent() {}
  // A sailing or treasure event in its cool-down is not ended early.
  bool IsFlotsamEventCD = false;
  bool IsTreasureCD = false;
};

// Guest mini-games.
class GuestGameManager : public PendingExecutor {
  SYS_TYPE(GuestGameManager, "Marovia.GuestGameManager", PendingExecutor)
  ~GuestGameManager() override;
};

}  // namespace Marovia
