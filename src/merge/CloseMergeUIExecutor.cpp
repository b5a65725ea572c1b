#include "merge/CloseMergeUIExecutor.h"

namespace Marovia {

CloseMergeUIExecutor::~CloseMergeUIExecutor() = default;

}  // namespace Marovia
