/*
 * Defines the goods tables' constructor and destructor, both defaulted, out of line.
 */
#include "data/assets/ShopTables.h"

namespace Marovia {

ShopTables::ShopTables() = default;
ShopTables::~ShopTables() = default;

}  // namespace Marovia
