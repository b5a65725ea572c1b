#include "facilities/kinds/Arena.h"

#include "data/records/BuildingRecords.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/ArenaBuildingFsmImpl.h"
#include "people/staff/Cashier.h"

namespace Marovia {

Arena::Arena() = default;
Arena::~Arena() = default;

void Arena::SetUp() {
  FsmImpl = std::make_shared<ArenaBuildingFsmImpl>(this);
  _bowlingTrigger = engine::Ref<BITrigger>(FindTrigger(CustomId_Bowling));
}

void Arena::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  auto* controller = dynamic_cast<ArenaBuildingFsmImpl*>(FsmImpl.get());
  if (!eData || !employee || !controller || eData->EmployeeType != EmployeeType::Cashier) return;
  if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
}

ENGINE_COMPONENT_FIELDS(Arena, "Arena", [](engine::FieldList<Arena>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
