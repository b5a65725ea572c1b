#pragma once
// A visitor on its yoga place: stands still (keeping its shadow) and joins the class, exercises
// when the class starts, and on its end frees the place and goes on to the next sport.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

class GymFsmImpl;
struct TaskInfo;

class VisitorYogaState : public TouristFSMState {
 public:
  explicit VisitorYogaState(Visitor* visitor);
  ~VisitorYogaState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  GymFsmImpl* _gymFsmImpl = nullptr;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
