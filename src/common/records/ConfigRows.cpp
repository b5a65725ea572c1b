/*
 * Turns the unlock numbers of a level row into typed items on demand and defines the JSON support
 * that the row structs declare.
 */
#include "common/records/ConfigRows.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

const std::vector<mc::LevelUpItemType>& MaroviaLvInfo::UnlockTypes() const {
  // An empty result is cached too, so a null list is not examined again on later calls.
  if (!_unlockTypes) {
    std::vector<mc::LevelUpItemType> types;
    if (ContentUnlock) {
      types.reserve(ContentUnlock->size());
      for (int32_t n : *ContentUnlock) types.push_back(static_cast<mc::LevelUpItemType>(n));
    }
    _unlockTypes = std::move(types);
  }
  return *_unlockTypes;
}

SYS_JSON_DEFINE(MaroviaLvInfo)
SYS_JSON_DEFINE(VisitorConfig)
SYS_JSON_DEFINE(ActivityCarouselInfo)
SYS_JSON_DEFINE(ActivityCarouselConfig)

}  // namespace Marovia
