#include "activities/panels/MergeEntryUIExecutor.h"

namespace Marovia {

MergeEntryUIExecutor::~MergeEntryUIExecutor() = default;

}  // namespace Marovia
