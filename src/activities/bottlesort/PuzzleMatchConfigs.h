#pragma once
// The bottle sort's rows of the activity tables "PuzzleMatchConfig" and "PuzzleMatchReward",
// keyed by `ID`. The bottle sort's rules read the rest of each row; the asset loader needs only
// the key.
#include <cstdint>

#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace MaroviaActivity {

struct PuzzleMatchConfig {
  int32_t ID = 0;

  SYS_JSON_FIELDS(PuzzleMatchConfig, ID)
  SYS_JSON_HOOKS(PuzzleMatchConfig)
};

struct PuzzleMatchReward {
  int32_t ID = 0;

  SYS_JSON_FIELDS(PuzzleMatchReward, ID)
  SYS_JSON_HOOKS(PuzzleMatchReward)
};

}  // namespace MaroviaActivity
