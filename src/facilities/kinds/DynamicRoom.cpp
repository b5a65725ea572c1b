/*
 * Sets up the rooms of the lower hold and registers them with the template system. The engine room
 * makes a `DynamicRoomFsmImpl`, and the power and water rooms inherit this together with the
 * hiring of the engineer. The other two rooms add nothing to `Building`.
 */
#include "facilities/kinds/DynamicRoom.h"

#include "data/records/BuildingRecords.h"
#include "engine/templates/FieldList.h"
#include "facilities/kinds/DynamicRoomFsmImpl.h"
#include "people/staff/Engineer.h"

namespace Marovia {

DynamicRoom::DynamicRoom() = default;
DynamicRoom::~DynamicRoom() = default;
PowerRoom::~PowerRoom() = default;
WaterRoom::~WaterRoom() = default;
WareHouse::~WareHouse() = default;
FreightHouseAreaRoom::~FreightHouseAreaRoom() = default;

void DynamicRoom::SetUp() {
  Building::SetUp();
  FsmImpl = std::make_shared<DynamicRoomFsmImpl>(this);
}

// The record must say engineer, the controller must be of the right kind and the employee must
// really be an `Engineer`; otherwise only the base step happens. A null employee fails the last
// cast, so it needs no check of its own.
void DynamicRoom::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  auto* controller = dynamic_cast<DynamicRoomFsmImpl*>(FsmImpl.get());
  if (!eData || !controller || eData->EmployeeType != EmployeeType::Engineer) return;
  if (auto* engineer = dynamic_cast<Engineer*>(employee)) controller->AddEngineer(engineer);
}

// Shared by the registrations of this class and its two subclasses, so a field added here reaches
// all three.
void DynamicRoom::DeclareFields(engine::FieldList<DynamicRoom>& f) { f.Base(&Building::DeclareFields); }

ENGINE_COMPONENT_FIELDS(DynamicRoom, "DynamicRoom", [](engine::FieldList<DynamicRoom>& f) { DynamicRoom::DeclareFields(f); });
ENGINE_COMPONENT_FIELDS(PowerRoom, "PowerRoom", [](engine::FieldList<PowerRoom>& f) { f.Base(&DynamicRoom::DeclareFields); });
ENGINE_COMPONENT_FIELDS(WaterRoom, "WaterRoom", [](engine::FieldList<WaterRoom>& f) { f.Base(&DynamicRoom::DeclareFields); });
ENGINE_COMPONENT_FIELDS(WareHouse, "WareHouse", [](engine::FieldList<WareHouse>& f) { f.Base(&Building::DeclareFields); });
ENGINE_COMPONENT_FIELDS(FreightHouseAreaRoom, "FreightHouseAreaRoom",
                        [](engine::FieldList<FreightHouseAreaRoom>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
