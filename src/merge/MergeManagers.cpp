/*
 * Holds the out-of-line destructor of the placeholder merge manager.
 */
#include "merge/MergeManagers.h"

namespace Marovia {

BuildingMergeManager::~BuildingMergeManager() = default;

}  // namespace Marovia
