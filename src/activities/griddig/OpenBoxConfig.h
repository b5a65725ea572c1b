#pragma once
// A grid dig level row of the activity table "OpenBoxConfig", keyed by `ID`. The grid dig's rules
// read the rest of the level; the asset loader needs only the key.
#include <cstdint>

#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace MaroviaActivity {

struct OpenBoxConfig {
  int32_t ID = 0;

  SYS_JSON_FIELDS(OpenBoxConfig, ID)
  SYS_JSON_HOOKS(OpenBoxConfig)
};

}  // namespace MaroviaActivity
