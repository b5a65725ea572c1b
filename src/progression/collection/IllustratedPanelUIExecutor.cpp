/*
 * Holds only the out-of-line, defaulted destructor of the collection book's executor.
 */
#include "progression/collection/IllustratedPanelUIExecutor.h"

namespace Marovia {

IllustratedPanelUIExecutor::~IllustratedPanelUIExecutor() = default;

}  // namespace Marovia
