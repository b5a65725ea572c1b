/*
 * Starts the containers empty and the level numbers at zero.
 */
#include "data/assets/GeneralTables.h"

namespace Marovia {

GeneralTables::GeneralTables() = default;

}  // namespace Marovia
