#pragma once

// The short names the staff card's sources share.

#include "common/enums/GameEnums.h"
#include "ui/UiShown.h"
#include "ui/staff/EmployeeInfoPanel.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using StaffUi::Service;

}  // namespace Marovia
