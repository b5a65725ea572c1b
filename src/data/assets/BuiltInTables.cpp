/*
 * Builds and destroys the many container members in this one source.
 */
#include "data/assets/BuiltInTables.h"

namespace Marovia {

BuiltInTables::BuiltInTables() = default;
BuiltInTables::~BuiltInTables() = default;

}  // namespace Marovia
