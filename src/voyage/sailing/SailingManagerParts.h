#pragma once

// Small helpers the sailing manager's sources share.

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/enums/GameEnums.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

}  // namespace Marovia
