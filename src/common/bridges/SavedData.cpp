/*
 * Pairs two parallel arrays into one dictionary and caches it, so changes to the arrays after the
 * first read don't show in it.
 */
#include "common/bridges/SavedData.h"

#include "runtime/json/JsonConvert.h"

#include <algorithm>

namespace Brisel::Login {

const sys::Dictionary<std::string, std::string>& SavedData::Files() const {
  if (!files_) {
    files_.emplace();
    size_t n = std::min(extraKeys.size(), extraValues.size());
    for (size_t i = 0; i < n; ++i) files_->Set(extraKeys[i], extraValues[i]);
  }
  return *files_;
}

SYS_JSON_DEFINE(SavedDataMeta)
SYS_JSON_DEFINE(SavedData)

}  // namespace Brisel::Login
