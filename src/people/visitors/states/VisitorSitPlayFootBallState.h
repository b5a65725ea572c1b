#pragma once
// A visitor at a football table: plays from the table's side (its mark) for the table's time, frees it and asks the entertainment centre for its next game.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class YLZXFsmImpl;
struct TaskInfo;

class VisitorSitPlayFootBallState : public TouristFSMState {
 public:
  explicit VisitorSitPlayFootBallState(Visitor* visitor);
  ~VisitorSitPlayFootBallState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  YLZXFsmImpl* _ylzxfsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
