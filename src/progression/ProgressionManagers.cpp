#include "progression/ProgressionManagers.h"

namespace Marovia {

CollectIllustratedManager::~CollectIllustratedManager() = default;
EventCollectionManager::~EventCollectionManager() = default;
FindGoodsCollectionManager::~FindGoodsCollectionManager() = default;
GuestLotteryManager::~GuestLotteryManager() = default;
MissionManager::~MissionManager() = default;
RewardWheelManager::~RewardWheelManager() = default;
RoleCollectionManager::~RoleCollectionManager() = default;
SignDayManager::~SignDayManager() = default;

}  // namespace Marovia
