// JSON hooks of the later records of CollectionRecords.h, apart from the others so that neither
// source passes the compile budget.
#include "data/records/CollectionRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(EventCollectSaveData)
SYS_JSON_DEFINE(FindGoodsCollectSaveData)
SYS_JSON_DEFINE(CollectGift)
SYS_JSON_DEFINE(CollectProgressSaveData)
SYS_JSON_DEFINE(RewardWheelSaveData)
SYS_JSON_DEFINE(SignDaySaveData)
SYS_JSON_DEFINE(GuestLotterySaveData)
SYS_JSON_DEFINE_WRITE(MaroviaSkinSaveData)

}  // namespace Marovia
