/*
 * Gives the building its hydrotherapy controller in SetUp and passes an activated cashier on to
 * it.
 */
#include "facilities/kinds/Hydrotherapy.h"

#include "data/records/BuildingRecords.h"
#include "engine/templates/FieldList.h"
#include "facilities/kinds/HydrotherapyFsmImpl.h"
#include "people/staff/Cashier.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

Hydrotherapy::Hydrotherapy() = default;
Hydrotherapy::~Hydrotherapy() = default;

void Hydrotherapy::SetUp() { FsmImpl = std::make_shared<HydrotherapyFsmImpl>(this); }

void Hydrotherapy::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  // SetUp has to run before a cashier is activated: without FsmImpl the cashier is not handed
  // over. Other employee types get only the base class handling.
  if (!eData || !FsmImpl || eData->EmployeeType != EmployeeType::Cashier) return;
  if (auto* c = dynamic_cast<Cashier*>(employee)) FsmImpl->AddCashier(c);
}

ENGINE_COMPONENT_FIELDS(Hydrotherapy, "Hydrotherapy",
                        [](engine::FieldList<Hydrotherapy>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
