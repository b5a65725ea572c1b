/*
 * Frees a waiter and at once asks its restaurant or pub what it should do next. Entering the state
 * only resets the status; the search for work waits for the Idle message.
 */
#include "people/staff/states/WaiterIdleState.h"

#include "facilities/kinds/PubFsmImpl.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

WaiterIdleState::WaiterIdleState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(WaiterFSMState::Idle);
}
WaiterIdleState::~WaiterIdleState() = default;

void WaiterIdleState::OnEnter() {
  if (Employee && Employee->Data) Employee->Data->Status = 0;
}

void WaiterIdleState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(WaiterFSMMsg::Idle) || !Employee) return;
  // Old tasks are cleared before the room is asked, so a task given by WaiterNextAction is not
  // wiped.
  Employee->CompleteAllTask();
  if (Employee->Data) Employee->Data->Status = 0;
  auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(FsmImpl);
  auto* waiter = dynamic_cast<RestaurantWaiter*>(Employee);
  // The casts pick the kind of room; in any other kind the waiter simply stays free.
  if (restaurant && waiter) restaurant->WaiterNextAction(waiter);
  if (auto* pub = dynamic_cast<PubFsmImpl*>(FsmImpl); pub && waiter) pub->WaiterNextAction(waiter);
}

}  // namespace Marovia
