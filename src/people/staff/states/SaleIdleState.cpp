/*
 * Returns the salesman to rest on the Idle message and ignores other commands.
 */
#include "people/staff/states/SaleIdleState.h"

#include "people/staff/ClothingShopSale.h"

namespace Marovia {

SaleIdleState::SaleIdleState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(SaleFSMState::Idle);
}
SaleIdleState::~SaleIdleState() = default;

void SaleIdleState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(SaleFSMMsg::Idle) || !Employee) return;
  Employee->PlayOriAnim();
  // Ends the busy status that SaleConsultState sets in Work; tasks are cleared there, in
  // Consulted.
  if (Employee->Data) Employee->Data->Status = 0;
}

}  // namespace Marovia
