#include "progression/lottery/GuestLotteryManager.h"

#include "common/records/RewardRecords.h"
#include "data/records/CollectionRecords.h"

namespace Marovia {

GuestLotteryManager::~GuestLotteryManager() = default;

}  // namespace Marovia
