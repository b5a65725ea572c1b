/*
 * Creates the seasonal members, including the initially empty level list.
 */
#include "data/assets/SeasonalTables.h"

namespace Marovia {

SeasonalTables::SeasonalTables() = default;
SeasonalTables::~SeasonalTables() = default;

}  // namespace Marovia
