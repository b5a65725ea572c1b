#pragma once
// A visitor at a slot machine: sits, plays for the machine's time, stands up and asks the
// entertainment centre for its next game.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class YLZXFsmImpl;
struct TaskInfo;

class VisitorSitPlaySlotState : public TouristFSMState {
 public:
  explicit VisitorSitPlaySlotState(Visitor* visitor);
  ~VisitorSitPlaySlotState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  YLZXFsmImpl* _ylzxfsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
