/*
 * Holds the out-of-line destructors of the placeholder executors; a class added to the header with
 * a declared destructor needs its definition here too, or linking fails.
 */
#include "merge/MergeExecutors.h"

namespace Marovia {

BuildingMergeUIExecutor::~BuildingMergeUIExecutor() = default;
CloseMergeUIExecutor::~CloseMergeUIExecutor() = default;
MergeBoxRewardUIExecutor::~MergeBoxRewardUIExecutor() = default;
MergeDetailPopUIExecutor::~MergeDetailPopUIExecutor() = default;
MergeNotEnoughExecutor::~MergeNotEnoughExecutor() = default;
MergeUnlockInfoUIExecutor::~MergeUnlockInfoUIExecutor() = default;
MergeUnlockKeyInfoUIExecutor::~MergeUnlockKeyInfoUIExecutor() = default;

}  // namespace Marovia
