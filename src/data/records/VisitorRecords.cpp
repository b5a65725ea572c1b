/*
 * Looks up, adds and removes saved visitor ids by linear search, and defines the JSON hooks of
 * both visitor records.
 */
#include "data/records/VisitorRecords.h"

#include "runtime/json/JsonConvert.h"

#include <algorithm>

namespace Marovia {

bool VisitorIdSaveData::Contains(int32_t id) const { return std::find(AllIds.begin(), AllIds.end(), id) != AllIds.end(); }

bool VisitorIdSaveData::Add(int32_t id) {
  if (Contains(id)) return false;
  AllIds.push_back(id);
  return true;
}

bool VisitorIdSaveData::Remove(int32_t id) {
  auto it = std::find(AllIds.begin(), AllIds.end(), id);
  if (it == AllIds.end()) return false;
  // Erases the first match only, which is enough while ids enter through Add; later ids keep their
  // order.
  AllIds.erase(it);
  return true;
}

SYS_JSON_DEFINE(VisitorInfo)
SYS_JSON_DEFINE(VisitorIdSaveData)

}  // namespace Marovia
