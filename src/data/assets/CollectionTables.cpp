/*
 * Keeps the construction and teardown of these containers in one source.
 */
#include "data/assets/CollectionTables.h"

namespace Marovia {

CollectionTables::CollectionTables() = default;
CollectionTables::~CollectionTables() = default;

}  // namespace Marovia
