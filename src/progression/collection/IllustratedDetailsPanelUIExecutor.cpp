/*
 * Defines the executor's destructor out of line and nothing more.
 */
#include "progression/collection/IllustratedDetailsPanelUIExecutor.h"

namespace Marovia {

IllustratedDetailsPanelUIExecutor::~IllustratedDetailsPanelUIExecutor() = default;

}  // namespace Marovia
