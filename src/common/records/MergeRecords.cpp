#include "common/records/MergeRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

void BuildingMergeInfo::NewMergeData() {
  CollectBuff = 0;
  mergeAdCount = 0;
  boxOutputCount = 0;
  xmaxTimesCount = 0;
  isBuildingMergeEnd = false;
  lv = 1;
  mergeNum = 5;
  ++mergeRound;
  mergeRoundState = mc::BuildingMergeState::Lock;
  rewardDic = {};
}

SYS_JSON_DEFINE(MergeActivityData)
SYS_JSON_DEFINE(BuildingMergeInfo)
SYS_JSON_DEFINE(BuildingMergeData)

}  // namespace Marovia
