#pragma once

// The short name of the building types the manager's sources share.

#include "common/enums/GameEnums.h"

namespace Marovia {

namespace {
using B = MaroviaCommon::BuildingType;
}  // namespace

}  // namespace Marovia
