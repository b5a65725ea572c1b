#pragma once
// The sailing events as the tests see them: each start and operation counted.
#include <cstdint>

#include "events/EventManager.h"

namespace testsupport {

class EventManagerSpy : public Marovia::EventManager {
 public:
  void BeginNewEvent() override { ++newEventStarts; }
  void TreasureHadOperation() override { ++treasureOperations; }
  void SceneryEventOperation() override { ++sceneryOperations; }
  void VisitorTipEventOperation() override { ++tipOperations; }
  void CloseTreasureEvent() override { ++closedTreasureEvents; }

  int32_t newEventStarts = 0;
  int32_t treasureOperations = 0, sceneryOperations = 0, tipOperations = 0;
  int32_t closedTreasureEvents = 0;
};

// The spy a fixture registered as the scope's EventManager.
inline EventManagerSpy& Spied(Marovia::EventManager& registered) { return dynamic_cast<EventManagerSpy&>(registered); }
inline EventManagerSpy* Spied(Marovia::EventManager* registered) { return &Spied(*registered); }

}  // namespace testsupport
