#include "merge/MergeUnlockInfoUIExecutor.h"

namespace Marovia {

MergeUnlockInfoUIExecutor::~MergeUnlockInfoUIExecutor() = default;

}  // namespace Marovia
