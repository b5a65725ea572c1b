/*
 * Holds the executor's defaulted destructor, defined here outside the class body.
 */
#include "activities/panels/GridAutoExecutor.h"

namespace Marovia {

GridAutoExecutor::~GridAutoExecutor() = default;

}  // namespace Marovia
