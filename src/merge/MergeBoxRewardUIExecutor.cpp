#include "merge/MergeBoxRewardUIExecutor.h"

namespace Marovia {

MergeBoxRewardUIExecutor::~MergeBoxRewardUIExecutor() = default;

}  // namespace Marovia
