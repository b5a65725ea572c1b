#pragma once
// The lower hold's rooms: the engine room (type 15) and, the same in every way, the power room
// (14) and the water room (13), each with an engineer walking between three consoles while the
// lower hold is shown; the warehouse and the freight-house area room (23) only stand there and
// have no controller.
#include "facilities/core/Building.h"

namespace Marovia {

class DynamicRoom : public Building {
  SYS_TYPE(DynamicRoom, "Marovia.DynamicRoom", Building)
 public:
  DynamicRoom();
  ~DynamicRoom() override;
  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  static void DeclareFields(engine::FieldList<DynamicRoom>& f);
};

class PowerRoom : public DynamicRoom {
  SYS_TYPE(PowerRoom, "Marovia.PowerRoom", DynamicRoom)
 public:
  ~PowerRoom() override;
};

class WaterRoom : public DynamicRoom {
  SYS_TYPE(WaterRoom, "Marovia.WaterRoom", DynamicRoom)
 public:
  ~WaterRoom() override;
};

class WareHouse : public Building {
  SYS_TYPE(WareHouse, "Marovia.WareHouse", Building)
 public:
  ~WareHouse() override;
};

class FreightHouseAreaRoom : public Building {
  SYS_TYPE(FreightHouseAreaRoom, "Marovia.FreightHouseAreaRoom", Building)
 public:
  ~FreightHouseAreaRoom() override;
};

}  // namespace Marovia
