#pragma once
// The sailing events. No visitor is given one: the offers call their action at once, and the
// player's operations on events and the schedule's restarts do nothing.
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "framework/scope/LoopInterfaces.h"
#include "framework/scope/PendingExecutor.h"

namespace Marovia {

using Vosk::PendingExecutor;

class Visitor;

class EventManager : public PendingExecutor, public virtual Vosk::ITick {
  SYS_TYPE(EventManager, "Marovia.EventManager", PendingExecutor, Vosk::ITick)
 public:
  EventManager();
  ~EventManager() override;
  void Tick(float) override {}
  // Restarts the sailing-event schedule.
  virtual void RestartEventData();
  // At a departure: the voyage's events start again (not on the first voyage).
  virtual void BeginNewEvent();

  // A strolling visitor is offered a find-goods event; `action` runs when the event closes, at
  // once when none is given.
  virtual void AssignTreasureEvent(Visitor* visitor, std::function<void()> action);
  // A visitor at the foredeck railing is offered a scenery event; `action` as above.
  virtual void AssignSceneryEvent(Visitor* visitor, std::function<void()> action);
  // A visitor is offered a tip event of its role; `action` as above.
  virtual void VisitorTipEvent(Visitor* visitor, std::function<void()> action);
  virtual void TreasureHadOperation();
  virtual void SceneryEventOperation();
  virtual void VisitorTipEventOperation();
  virtual void CloseCurEvent();
  virtual void CloseTreasureEvent();
  // Near the end of a voyage: no new events of a group (the Begin forms) and its running event
  // ends; with no event running, nothing happens.
  virtual void CloseCurEventBegin();
  virtual void CloseTreasureBegin();
  virtual void CloseTipBegin();
  virtual void CloseVisitorTipEvent();
  // Writes the sailing-event record through the save model.
  virtual void SaveData();
  // At arrival: every group stops and its running event closes.
  virtual void EndEvent();
  // A sailing or treasure event in its cool-down is not ended early.
  bool IsFlotsamEventCD = false;
  bool IsTreasureCD = false;

  // The visitor of the running lost-item event; its stroll state takes the chest's opening
  // (message 38 with a callback given the visitor's continuation). None while no event runs.
  engine::Ref<Visitor> FindGoodsVisitor;

  // Set while a scenery event mini-game runs.
  bool IsScenceryEventGame = false;
  // Set while a scenery event waits for a visitor on the foredeck.
  bool IsTriggerSceneryEvent = false;
};

}  // namespace Marovia
