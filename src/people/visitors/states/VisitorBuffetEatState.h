#pragma once
// A diner at a buffet chair (BuffetEat): Enter (0) sits on the chair's seat and eats for the eat
// time with the food shown; then the seat is handed over for cleaning, the diner stands up and
// goes to pay. The chair stays taken until it is cleaned.
#include <memory>

#include "people/fsm/TouristFSMState.h"

namespace Marovia {

struct TaskInfo;

class VisitorBuffetEatState : public TouristFSMState {
 public:
  explicit VisitorBuffetEatState(Visitor* visitor);
  ~VisitorBuffetEatState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 private:
  void EndEating();
  float _visitorLocZ = 0.0f;
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
