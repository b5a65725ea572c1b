#include "merge/BuildingMergeManager.h"

namespace Marovia {

BuildingMergeManager::~BuildingMergeManager() = default;

}  // namespace Marovia
