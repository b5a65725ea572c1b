/*
 * Connects the opera house to its controller, which SetUp makes and keeps in FsmImpl. Activated
 * cashiers, performers and cleaners are passed on to that controller, and the view for cleaning by
 * hand takes its duration from it.
 */
#include "facilities/kinds/OperaHouse.h"

#include "data/records/BuildingRecords.h"
#include "engine/templates/FieldList.h"
#include "facilities/kinds/OperaHouseFsmImpl.h"
#include "people/staff/Cashier.h"
#include "people/staff/Cleaner.h"
#include "people/staff/Performer.h"

namespace Marovia {

OperaHouse::OperaHouse() = default;
OperaHouse::~OperaHouse() = default;

void OperaHouse::SetUp() { FsmImpl = std::make_shared<OperaHouseFsmImpl>(this); }

void OperaHouse::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  auto* controller = dynamic_cast<OperaHouseFsmImpl*>(FsmImpl.get());
  // The base class has already handled the activation, so a missing record, employee or controller
  // skips only the hand-over below.
  if (!eData || !employee || !controller) return;
  switch (eData->EmployeeType) {
    case EmployeeType::Cashier:
      if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
      break;
    case EmployeeType::Performer:
      if (auto* p = dynamic_cast<Performer*>(employee)) controller->AddPerformer(p);
      break;
    case EmployeeType::Cleaner:
      if (auto* c = dynamic_cast<Cleaner*>(employee)) controller->AddCleaner(c);
      break;
    default: break;
  }
}

ManualOperationView* OperaHouse::AddCleanView() {
  // Without a controller the cleaning time is 0 seconds.
  const float seconds = FsmImpl ? FsmImpl->CalcBehaviorTime(CleanTimeId) : 0.0f;
  return AddOperationView(OperationType::Clean, seconds, OperationPos(), FsmImpl.get(), nullptr);
}

ENGINE_COMPONENT_FIELDS(OperaHouse, "OperaHouse", [](engine::FieldList<OperaHouse>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
