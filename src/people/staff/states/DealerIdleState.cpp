/*
 * Returns the dealer to rest on the Idle message and ignores other commands.
 */
#include "people/staff/states/DealerIdleState.h"

#include "people/staff/Dealer.h"

namespace Marovia {

DealerIdleState::DealerIdleState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(DealerFSMstate::Idle);
}
DealerIdleState::~DealerIdleState() = default;

void DealerIdleState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(DealerFSMMsg::Idle) || !Employee) return;
  // Undoes the busy status that DealerLicensingState sets; the task list is cleared there, in
  // Dealt.
  if (Employee->Data) Employee->Data->Status = 0;
  Employee->PlayOriAnim();
}

}  // namespace Marovia
