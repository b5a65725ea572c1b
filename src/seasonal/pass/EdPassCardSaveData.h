#pragma once
// The level pass record, read and written whole by the pass model under its own key.
#include <cstdint>

#include "data/config/records/KeyEnums.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

struct EDPassCardSaveData {
  int32_t PeriodId = 0;    // the season the progress belongs to
  bool IsVipUser = false;  // holds this season's premium card
  int32_t CurLv = 0;
  // Experience collected in the season: the total at which CurLv was reached plus the progress
  // into the next level.
  int32_t CurrentExp = 0;
  // Per card and level, whether the row was claimed.
  sys::Dictionary<EDPassCardType, sys::Dictionary<int32_t, bool>> RewardsData;

  SYS_JSON_FIELDS(EDPassCardSaveData, PeriodId, IsVipUser, CurLv, CurrentExp, RewardsData)
  SYS_JSON_HOOKS(EDPassCardSaveData)
};

}  // namespace Marovia
