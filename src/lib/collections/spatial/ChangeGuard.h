#pragma once
// The change counter of a walkable collection and the check a walk makes at every step.
#include <cstdint>

#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Collections {

struct ChangeGuard {
  int32_t version = 0;
  void Changed() { version = static_cast<int32_t>(static_cast<uint32_t>(version) + 1u); }
  void Check(int32_t seen) const {
    if (seen != version) throw sys::InvalidOperationException("Collection was modified; enumeration operation may not execute.");
  }
};

}  // namespace Stagio_Tools::Collections
