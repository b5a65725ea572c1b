#include "progression/collection/FindGoodsCollectionManager.h"

#include "common/records/RewardRecords.h"
#include "data/records/CollectionRecords.h"

namespace Marovia {

FindGoodsCollectionManager::~FindGoodsCollectionManager() = default;

}  // namespace Marovia
