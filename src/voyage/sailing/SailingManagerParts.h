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

// HUD messages of the voyage beyond the shared list.
constexpr int32_t HudReachTheWharf = 4;
constexpr int32_t HudUpdate = 20;
constexpr int32_t HudRefreshOfflineTipsUI = 46;
constexpr int32_t HudRefreshPassGiftBtn = 121;
constexpr int32_t HudRefreshPassGiftBtnTip = 122;

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

}  // namespace Marovia
