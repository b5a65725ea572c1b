/*
 * Keeps the merge board executor's destructor out of line, in one place.
 */
#include "merge/BuildingMergeUIExecutor.h"

namespace Marovia {

BuildingMergeUIExecutor::~BuildingMergeUIExecutor() = default;

}  // namespace Marovia
