/*
 * Gives the shop its visitor controller in `SetUp` and passes each activated employee on to it,
 * through a helper that works on any `BuildingFsmImpl`.
 */
#include "facilities/kinds/ClothingShop.h"

#include "data/records/BuildingRecords.h"
#include "engine/templates/FieldList.h"
#include "facilities/kinds/ClothingShopFsmImpl.h"
#include "people/staff/Cashier.h"
#include "people/staff/ClothingShopSale.h"

namespace Marovia {

// The type in the save record picks the role and the cast must agree with it; on a mismatch, or
// for any other employee type, nobody is attached. Null arguments are accepted, so callers can
// pass raw pointers without checking.
void AttachShopStaff(BuildingFsmImpl* controller, const EmployeeSaveData* eData, Employee* employee) {
  if (!controller || !eData || !employee) return;
  if (eData->EmployeeType == EmployeeType::Cashier) {
    if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
  } else if (eData->EmployeeType == EmployeeType::Salesman) {
    if (auto* s = dynamic_cast<ClothingShopSale*>(employee)) controller->AddSale(s);
  }
}

ClothingShop::ClothingShop() = default;
ClothingShop::~ClothingShop() = default;

void ClothingShop::SetUp() { FsmImpl = std::make_shared<ClothingShopFsmImpl>(this); }

void ClothingShop::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  AttachShopStaff(FsmImpl.get(), eData.get(), employee);
}

ENGINE_COMPONENT_FIELDS(ClothingShop, "ClothingShop",
                        [](engine::FieldList<ClothingShop>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
