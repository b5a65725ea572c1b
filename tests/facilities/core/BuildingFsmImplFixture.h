#pragma once
// The visitor-flow controller's fixture: a visitor sent in up to its check point, and the states
// its recording state machine holds.
#include <string>

#include "facilities/core/FlowWorld.h"

namespace flowtest {

class BuildingFsmImplTest : public FlowWorld {
 protected:
  // Sends a visitor in and lets it reach the check point, so it either sits down or queues.
  void Enter(Building* b, Visitor* v) {
    Kind(b).AddVisitor(v);
    ASSERT_EQ(FirstState(v), "Walk");
    Arrive(v);
  }
  static std::string State(Visitor* v) { return v->Fsm() ? v->Fsm()->CurStateName() : "<none>"; }
  static RecordingState* StateObj(Visitor* v, const std::string& name) {
    for (const auto& s : v->Fsm()->States())
      if (s->Name == name) return static_cast<RecordingState*>(s.get());
    return nullptr;
  }
};

}  // namespace flowtest
