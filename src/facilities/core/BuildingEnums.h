#pragma once
// Enumerations of the building base: what a template marker is, which point list it joins, which
// way a person stands, the staff idle poses and the manual operations.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuildingItemType, int32_t,
  None = 0,
  Virtual = 1,
  Point = 2,
  Facility = 4,
  Employee = 5,
  DIYItem = 6,
  EmployeeUnlock = 7,
  MergeItem = 8)

SYS_ENUM(BuildingItemPoint, int32_t,
  CheckPoint = 0,
  LineUpPoint = 1,
  PayLineUpPoint = 2,
  PayLineUpNearestPoint = 3,
  EntrancePoint = 4,
  ConsultPoint = 5,
  ActivityLineUpPoint = 6)

SYS_ENUM(PersonDir, int32_t,
  None = 0,
  LeftUp = 1,
  RigthUp = 2,
  LeftDown = 3,
  RigthDown = 4,
  Left = 5,
  Right = 6,
  Up = 7,
  Down = 8)

SYS_ENUM(EmployeeOriAnim, int32_t,
  Front_idle = 0,
  Back_idle = 1,
  Front_write = 2,
  Front_records = 3,
  Front_standidle = 4,
  Front_promote = 5,
  Side_idle = 6,
  Front_cashregister = 7,
  Front_click = 8)

SYS_ENUM(OperationType, int32_t,
  None = 0,
  Cook = 1,
  Drink = 2,
  Clean = 3,
  Deal = 4,
  Yoga = 5,
  Cash = 6,
  Sing = 7,
  Order = 8,
  Consult = 9,
  Pay = 10,
  Chiropractic = 11,
  TakeFood = 12)

}  // namespace Marovia
