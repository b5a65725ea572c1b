/*
 * Links staff and the deal view to the controller: employees are routed by the type in their save
 * record, and the view's duration is worked out by the controller.
 */
#include "facilities/kinds/YLZX.h"

#include "data/records/BuildingRecords.h"
#include "engine/templates/FieldList.h"
#include "facilities/kinds/YLZXFsmImpl.h"
#include "people/staff/Cashier.h"
#include "people/staff/Dealer.h"

namespace Marovia {

YLZX::YLZX() = default;
YLZX::~YLZX() = default;

void YLZX::SetUp() { FsmImpl = std::make_shared<YLZXFsmImpl>(this); }

void YLZX::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Marovia::Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  // Recorded before the checks below, so it is set even when the employee is not passed on.
  Employee = employee;
  auto* controller = dynamic_cast<YLZXFsmImpl*>(FsmImpl.get());
  if (!eData || !employee || !controller) return;
  // The saved type and the actual class must agree; on a mismatch the controller gets nobody.
  switch (eData->EmployeeType) {
    case EmployeeType::Dealer:
      if (auto* d = dynamic_cast<Dealer*>(employee)) controller->AddDealer(d);
      break;
    case EmployeeType::Cashier:
      if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
      break;
    default: break;
  }
}

ManualOperationView* YLZX::AddDealView() {
  // Without a controller the view is requested with 0 seconds.
  const float seconds = FsmImpl ? FsmImpl->CalcBehaviorTime(DealTimeId) : 0.0f;
  return AddOperationView(OperationType::Deal, seconds, OperationPos(), FsmImpl.get(), nullptr);
}

ENGINE_COMPONENT_FIELDS(YLZX, "YLZX", [](engine::FieldList<YLZX>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
