#pragma once
// Messages the merge box reward pop-up takes through MergeBoxRewardUIExecutor::Invoke: the shared
// advert cool-down's seconds and its start and end. Ids not listed are ignored.
#include <cstdint>

#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(MergeBoxRewardPanelMsg, int32_t,
  RefreshMergeVideoCDTime = 1,
  RefreshMergeVideoCDBtn = 2
)

}  // namespace Marovia
