#include "progression/collection/EventCollectionManager.h"

#include "common/records/RewardRecords.h"
#include "data/records/CollectionRecords.h"

namespace Marovia {

EventCollectionManager::~EventCollectionManager() = default;

}  // namespace Marovia
