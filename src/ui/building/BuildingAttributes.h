#pragma once
// The building panel's tabs.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(BuildingAttributes, int32_t,
  BuildingAttributes = 0,
  EmployeeAttributes = 1,
  MergeAttributes = 2)

}  // namespace Marovia
