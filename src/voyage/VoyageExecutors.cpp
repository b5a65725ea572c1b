/*
 * Supplies the out-of-line destructor of the ship-body level-up placeholder.
 */
#include "voyage/VoyageExecutors.h"

namespace Marovia {

ShipBodyLevelUpUIExecutor::~ShipBodyLevelUpUIExecutor() = default;

}  // namespace Marovia
