/*
 * Returns the chef to its original animation, frees it and has the restaurant look for the next
 * order, all on the Idle message.
 */
#include "people/staff/states/ChefIdleState.h"

#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/staff/Chef.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

ChefIdleState::ChefIdleState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(ChefFSMState::Idle);
}
ChefIdleState::~ChefIdleState() = default;

void ChefIdleState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(ChefFSMMsg::Idle) || !Employee) return;
  Employee->PlayOriAnim();
  // Cleared before the restaurant hands out orders, so the chef is already marked free when
  // ChefAcceptOrder runs.
  if (Employee->Data) Employee->Data->Status = 0;
  if (auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(FsmImpl)) restaurant->ChefAcceptOrder();
}

}  // namespace Marovia
