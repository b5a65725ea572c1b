/*
 * Resets a building merge board for its next round and defines the JSON support for the merge
 * records.
 */
#include "common/records/MergeRecords.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

// Round 1 becomes round 2 here. BId, BType, the cooldown fields, isFistEnterPanel and
// BuildingMergeState carry over untouched.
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
  mergeDrop = {};
}

SYS_JSON_DEFINE(BoxRewardInfo)
SYS_JSON_DEFINE(MergeBoxUnlockInfo)
SYS_JSON_DEFINE(ChristmasSocksInfo)
SYS_JSON_DEFINE(MergeUnlockKeyInfo)
SYS_JSON_DEFINE(MergeDragInfo)
SYS_JSON_DEFINE(MergeActivityData)
SYS_JSON_DEFINE(BuildingMergeInfo)
SYS_JSON_DEFINE(BuildingMergeData)

}  // namespace Marovia
