/*
 * Returns the coach to rest on the Idle message and ignores other commands.
 */
#include "people/staff/states/CoachIdleState.h"

#include "people/staff/GymnasiumCoach.h"

namespace Marovia {

CoachIdleState::CoachIdleState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(CoachFSMstate::Idle);
}
CoachIdleState::~CoachIdleState() = default;

void CoachIdleState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(CoachFSMMsg::Idle) || !Employee) return;
  // Frees the coach but leaves its task list alone, unlike the cleaner's idle state.
  if (Employee->Data) Employee->Data->Status = 0;
  Employee->PlayOriAnim();
}

}  // namespace Marovia
