/*
 * Puts a cleaner back to rest on the Idle message: home position, free status, home pose and an
 * empty task list.
 */
#include "people/staff/states/CleanerIdleState.h"

#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "people/staff/Employee.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

CleanerIdleState::CleanerIdleState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(CleanFSMstate::Idle);
}
CleanerIdleState::~CleanerIdleState() = default;

void CleanerIdleState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(CleanFSMMsg::Idle) || !Employee) return;
  // Sets the position without a walk; a cleaner that has no home trigger stays where it is and
  // still becomes free.
  if (BITrigger* home = Employee->Trigger()) Employee->transform()->SetLocalPosition(home->EmployeeOriLocPos);
  if (Employee->Data) Employee->Data->Status = 0;
  Employee->PlayOriAnim();
  Employee->CompleteAllTask();
}

}  // namespace Marovia
