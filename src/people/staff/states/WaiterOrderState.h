#pragma once
// The waiter takes a seated diner's order (OrderFood, 2): the laziness test, the walk to the
// chair, the order time with its progress bar, then a cook task for the kitchen.
#include <memory>

#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

struct TaskInfo;

class WaiterOrderState : public EmployeeFSMState {
 public:
  explicit WaiterOrderState(Marovia::Employee* employee);
  ~WaiterOrderState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Work() override;

 private:
  void Order();
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
