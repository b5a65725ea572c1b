#pragma once
// The pub's waiter takes a drink order (OrderDrinkPub): OrderDrink (7) walks to the drink place
// and waits the order time with its progress bar, then the drinker still on the place gets its
// drink; BackToOri (6) walks home and idles; Idle (0) asks the pub for the next action.
#include <memory>

#include "people/fsm/EmployeeFSMState.h"

namespace Marovia {

struct TaskInfo;

class WaiterOrderDrinkPubState : public EmployeeFSMState {
 public:
  explicit WaiterOrderDrinkPubState(Marovia::Employee* employee);
  ~WaiterOrderDrinkPubState() override;
  void OnHandleMessage(int32_t cmd, const sys::Args& datas) override;

 protected:
  void Work() override;

 private:
  void Order();
  void Delivered();
  std::shared_ptr<TaskInfo> _task;
};

}  // namespace Marovia
