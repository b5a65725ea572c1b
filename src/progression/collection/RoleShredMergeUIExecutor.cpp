/*
 * Defines the pop-up executor's destructor out of line, with default behaviour.
 */
#include "progression/collection/RoleShredMergeUIExecutor.h"

namespace Marovia {

RoleShredMergeUIExecutor::~RoleShredMergeUIExecutor() = default;

}  // namespace Marovia
