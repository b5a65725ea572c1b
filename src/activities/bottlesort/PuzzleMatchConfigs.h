#pragma once
// The bottle sort's rows of the activity tables "PuzzleMatchConfig" (a level's colours, in table
// order) and "PuzzleMatchReward" (what winning a level pays), both keyed by `ID`, the level.
#include <cstdint>
#include <vector>

#include "common/enums/GameEnums.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace MaroviaActivity {

// One colour of a level (`BottleColor` 1..7).
struct BottleList {
  int32_t Bottle = 0;

  SYS_JSON_FIELDS(BottleList, Bottle)
  SYS_JSON_HOOKS(BottleList)
};

struct PuzzleMatchConfig {
  int32_t ID = 0;
  std::vector<BottleList> Infos;

  SYS_JSON_FIELDS(PuzzleMatchConfig, ID, Infos)
  SYS_JSON_HOOKS(PuzzleMatchConfig)
};

struct PuzzleMatchRewardInfo {
  MaroviaCommon::GoodsType GoodsType = MaroviaCommon::GoodsType::coin;
  float GoodsValue = 0.0f;
  // Role of a role-shred reward; 0 for the shred that fits any role.
  int32_t Roleid = 0;

  SYS_JSON_FIELDS(PuzzleMatchRewardInfo, GoodsType, GoodsValue, Roleid)
  SYS_JSON_HOOKS(PuzzleMatchRewardInfo)
};

struct PuzzleMatchReward {
  int32_t ID = 0;
  std::vector<PuzzleMatchRewardInfo> Infos;

  SYS_JSON_FIELDS(PuzzleMatchReward, ID, Infos)
  SYS_JSON_HOOKS(PuzzleMatchReward)
};

}  // namespace MaroviaActivity
