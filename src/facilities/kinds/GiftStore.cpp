/*
 * Connects the gift store to its controller and staff, and registers it with the fields of
 * Building alone.
 */
#include "facilities/kinds/GiftStore.h"

#include "engine/templates/FieldList.h"
#include "facilities/kinds/ClothingShop.h"
#include "facilities/kinds/GiftStoreFsmImpl.h"

namespace Marovia {

GiftStore::GiftStore() = default;
GiftStore::~GiftStore() = default;

void GiftStore::SetUp() { FsmImpl = std::make_shared<GiftStoreFsmImpl>(this); }

// SetUp has to run earlier, as it creates the controller that the staff are attached to.
void GiftStore::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  AttachShopStaff(FsmImpl.get(), eData.get(), employee);
}

void GiftStore::DeclareFields(engine::FieldList<GiftStore>& f) { f.Base(&Building::DeclareFields); }

ENGINE_COMPONENT_FIELDS(GiftStore, "GiftStore", [](engine::FieldList<GiftStore>& f) { GiftStore::DeclareFields(f); });

}  // namespace Marovia
