#pragma once
// The states of a visitor's machine that controllers name in their tasks.
#include <cstdint>
#include <string>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(VisitorFSMState, int32_t,
  Idle = 1000,
  Walk = 1001,
  LineUp = 1002,
  Stroll = 1003,
  ConvertFloor = 1004,
  CommonManual = 1005,
  PayTheBill = 1007,
  Exit = 1008,
  Consult = 9040)

inline std::string StateText(VisitorFSMState s) { return sys::EnumToString(s); }

}  // namespace Marovia
