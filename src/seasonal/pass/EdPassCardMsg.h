#pragma once
// What the level pass model tells the pass panel and the mission panel, through their executors.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(EdPassCardMsg, int32_t,
  NewPeriodOpen = 10001,      // a new season was set up
  CutTimeRefresh = 10002,     // the countdown was recomputed
  EdPassExpChange = 10003,    // pass experience came in: [levels gained]
  GetPassCardReward = 10004   // a claim completed
)

}  // namespace Marovia
