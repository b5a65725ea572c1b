/*
 * Puts the cashier back to rest when the Idle message arrives, which the settlement state sends as
 * it ends.
 */
#include "people/staff/states/CashierIdleState.h"

#include "people/staff/Cashier.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

// The type is qualified because the inherited member Employee hides the class name inside this
// class.
CashierIdleState::CashierIdleState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(CashierFSMState::Idle);
}
CashierIdleState::~CashierIdleState() = default;

void CashierIdleState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(CashierFSMMsg::Idle) || !Employee) return;
  Employee->CompleteAllTask();
  if (Employee->Data) Employee->Data->Status = 0;
}

}  // namespace Marovia
