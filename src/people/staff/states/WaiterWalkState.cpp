/*
 * Sends the employee to its trigger's home position and starts the next task on arrival.
 */
#include "people/staff/states/WaiterWalkState.h"

#include "facilities/core/BITrigger.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

WaiterWalkState::WaiterWalkState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(WaiterFSMState::Walk);
}
WaiterWalkState::~WaiterWalkState() = default;

void WaiterWalkState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(WaiterFSMMsg::BackToOri) || !Employee) return;
  BITrigger* home = Employee->Trigger();
  // With no home there is nowhere to walk, so the next task starts at once and the queue does not
  // stall.
  if (!home) {
    Employee->NextTask();
    return;
  }
  // The Ref lets the arrival callback notice that the employee is gone.
  engine::Ref<Marovia::Employee> self(Employee);
  Employee->Walk(
      home->EmployeeOriLocPos,
      [self] {
        if (Marovia::Employee* e = self.Get()) e->NextTask();
      },
      home->EmployeeOriDir, true);
}

}  // namespace Marovia
