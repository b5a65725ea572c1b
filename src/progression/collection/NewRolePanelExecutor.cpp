/*
 * Holds the defaulted destructor of the role reveal's executor.
 */
#include "progression/collection/NewRolePanelExecutor.h"

namespace Marovia {

NewRolePanelExecutor::~NewRolePanelExecutor() = default;

}  // namespace Marovia
