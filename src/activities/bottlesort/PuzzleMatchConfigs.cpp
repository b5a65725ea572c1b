/*
 * Defines, by macro, the JSON hooks that each table row struct declares.
 */
#include "activities/bottlesort/PuzzleMatchConfigs.h"

#include "runtime/json/JsonConvert.h"

namespace MaroviaActivity {

SYS_JSON_DEFINE(BottleList)
SYS_JSON_DEFINE(PuzzleMatchConfig)
SYS_JSON_DEFINE(PuzzleMatchRewardInfo)
SYS_JSON_DEFINE(PuzzleMatchReward)

}  // namespace MaroviaActivity
