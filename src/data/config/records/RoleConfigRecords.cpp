/*
 * Turns the per-level settings of a soliciting step into whole numbers of roles for a list of a
 * given capacity. The level picks a table value, and the two count functions screen out
 * non-positive values before sharing one rounding rule.
 */
#include "data/config/records/RoleConfigRecords.h"

#include "runtime/json/JsonConvert.h"

#include <algorithm>
#include <cmath>

#include "runtime/math/Math.h"

namespace Marovia {

float RecruitConfigUpgrade::GetPercentage(int32_t level) const {
  switch (level) {
    case 1: return Percentage1;
    case 2: return Percentage2;
    case 3: return Percentage3;
    default: return 0.0f;
  }
}

float RecruitConfigUpgrade::GetToplimit(int32_t level) const {
  switch (level) {
    case 1: return Toplimit1;
    case 2: return Toplimit2;
    case 3: return Toplimit3;
    default: return 0.0f;
  }
}

namespace {

// A share of the capacity (single precision, as the table holds it) or a count.
int32_t ShareOrCount(float value, int32_t capacity) {
  // With capacity 5, 0.5 gives 2.5, rounded down to 2, while 2.5 gives 2 whatever the capacity.
  // Exactly 1 means one role, not the whole list.
  float amount = value < 1.0f ? std::floor(value * static_cast<float>(capacity)) : std::floor(value);
  return sys::SaturatingCast<int32_t>(amount);
}

}  // namespace

int32_t RecruitConfigUpgrade::GuaranteedCountOf(float percentage, int32_t capacity) {
  // Written as a negation so that NaN also ends as 0.
  if (!(percentage > 0.0f)) return 0;
  return ShareOrCount(percentage, capacity);
}

int32_t RecruitConfigUpgrade::TopLimitCountOf(float toplimit, int32_t capacity) {
  if (!(toplimit > 0.0f)) return 0;
  int32_t count = ShareOrCount(toplimit, capacity);
  // A share of 0.1 of 5 places rounds down to 0 and is raised to 1 here; GuaranteedCountOf leaves
  // it at 0.
  return toplimit < 1.0f ? std::max(count, 1) : count;
}

// JSON of the rows, compiled here once.

SYS_JSON_DEFINE(RecruitConfigWeight)
SYS_JSON_DEFINE(RecruitConfigUpgrade)
SYS_JSON_DEFINE(RecruitConfig)
SYS_JSON_DEFINE(AccumulatedSolicitation)
SYS_JSON_DEFINE(RoleCollectionTag)
SYS_JSON_DEFINE(RoleCollectionConfig)
SYS_JSON_DEFINE(MaroviaSkinConfig)

}  // namespace Marovia
