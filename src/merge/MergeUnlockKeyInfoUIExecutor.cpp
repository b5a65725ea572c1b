#include "merge/MergeUnlockKeyInfoUIExecutor.h"

namespace Marovia {

MergeUnlockKeyInfoUIExecutor::~MergeUnlockKeyInfoUIExecutor() = default;

}  // namespace Marovia
