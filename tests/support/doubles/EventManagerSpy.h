#pragma once
// The sailing events as the tests see them: each start and operation counted.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "events/EventManager.h"

namespace testsupport {

class EventManagerSpy : public Marovia::EventManager {
 public:
  void BeginNewEvent() override { ++newEventStarts; }
  void TreasureHadOperation() override { ++treasureOperations; }
  void SceneryEventOperation() override { ++sceneryOperations; }
  void VisitorTipEventOperation() override { ++tipOperations; }
  void CloseTreasureEvent() override { ++closedTreasureEvents; }
  // With holdTips a tip's action waits in heldTips until the test runs it.
  void VisitorTipEvent(Marovia::Visitor* visitor, std::function<void()> action) override {
    if (!holdTips) return EventManager::VisitorTipEvent(visitor, std::move(action));
    heldTips.push_back(std::move(action));
  }

  int32_t newEventStarts = 0;
  int32_t treasureOperations = 0, sceneryOperations = 0, tipOperations = 0;
  int32_t closedTreasureEvents = 0;
  bool holdTips = false;
  std::vector<std::function<void()>> heldTips;
};

// The spy a fixture registered as the scope's EventManager.
inline EventManagerSpy& Spied(Marovia::EventManager& registered) { return dynamic_cast<EventManagerSpy&>(registered); }
inline EventManagerSpy* Spied(Marovia::EventManager* registered) { return &Spied(*registered); }

}  // namespace testsupport
