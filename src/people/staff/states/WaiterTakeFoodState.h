#pragma once
// The waiter fetches a dish (WalkToFood, 3): the laziness test, the walk to the food point, a
// second of picking up; the food point is then free, the chef may cook the next order and the
// waiter serves the chair the dish belongs to.
#include <memory>

#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

struct TaskInfo;

class WaiterTakeFoodState : public EmployeeFSMState {
 public:
  explicit WaiterTakeFoodState(Marovia::Employee* employee);
  ~WaiterTakeFoodState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Work() override;

 private:
  void PickUp();
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
