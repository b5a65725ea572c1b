#include "activities/panels/MergeEndUIExecutor.h"

namespace Marovia {

MergeEndUIExecutor::~MergeEndUIExecutor() = default;

}  // namespace Marovia
