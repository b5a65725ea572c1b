#pragma once
// A bowling game on its lane. Only its own message counts: the common cancel does not stop the wait.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class ArenaBuildingFsmImpl;
struct TaskInfo;

class VisitorBowlingState : public TouristFSMState {
 public:
  explicit VisitorBowlingState(Visitor* visitor);
  ~VisitorBowlingState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  ArenaBuildingFsmImpl* _fsmImpl = nullptr;
};

}  // namespace Marovia
