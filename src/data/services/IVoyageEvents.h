#pragma once
// What the ship asks of the sailing events and reports to them: the voyage's start and end, the
// passengers that carry an event or act on one, and the few states a caller waits on. The world
// and the screens reach the events through this, so they never include the feature; the event
// scheduler implements it.
#include <functional>

#include "engine/core/Ref.h"

namespace Vosk {
class ILifeScope;
}  // namespace Vosk

namespace Marovia {

class Visitor;

class IVoyageEvents {
 public:
  virtual ~IVoyageEvents() = default;

  // The event scheduler registered in `scope` (with findInParent, else in its nearest parent that
  // has one); null without a scope or a scheduler.
  static IVoyageEvents* In(Vosk::ILifeScope* scope, bool findInParent = false);

  // The voyage: events start again after a restart at sea, begin at a departure, end at arrival.
  virtual void RestartEventData() = 0;
  virtual void BeginNewEvent() = 0;
  virtual void EndEvent() = 0;

  // Passengers that carry an event; each `action` runs (or is kept) as the scheduler says.
  virtual void AssignSceneryEvent(Visitor* visitor, std::function<void()> action) = 0;
  virtual void AssignTreasureEvent(Visitor* visitor, std::function<void()> action) = 0;
  virtual void VisitorTipEvent(Visitor* visitor, std::function<void()> action) = 0;

  virtual void CloseCurEvent() = 0;
  virtual void CloseTreasureEvent() = 0;
  virtual void CloseVisitorTipEvent() = 0;
  // Near the end of a voyage: the group starts nothing more this voyage.
  virtual void CloseCurEventBegin() = 0;
  virtual void CloseTreasureBegin() = 0;
  virtual void CloseTipBegin() = 0;

  // The player acted on the group's event.
  virtual void TreasureHadOperation() = 0;
  virtual void SceneryEventOperation() = 0;
  virtual void VisitorTipEventOperation() = 0;

  // Writes the sailing-event record through the save model.
  virtual void SaveData() = 0;

  // The deck is to send a free passenger to the foredeck for a sight; the deck says it sent one.
  virtual bool WantsSceneryVisitor() const = 0;
  virtual void SceneryVisitorSent() = 0;
  // The special-scenery pop-up is open (the automatic pop-up queue waits).
  virtual bool SceneryGameShown() const = 0;
  // A scene object's tap window is open; a lost-item search's countdown runs.
  virtual bool FlotsamWindowOpen() const = 0;
  virtual bool TreasureCountdownRuns() const = 0;
  // The passenger of the running lost-item event; none while no event runs.
  virtual engine::Ref<Visitor> FindGoodsFinder() const = 0;
};

}  // namespace Marovia
