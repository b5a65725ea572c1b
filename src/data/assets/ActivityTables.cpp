/*
 * Defines the activity tables' constructor and destructor outside the header.
 */
#include "data/assets/ActivityTables.h"

namespace Marovia {

ActivityTables::ActivityTables() = default;
ActivityTables::~ActivityTables() = default;

}  // namespace Marovia
