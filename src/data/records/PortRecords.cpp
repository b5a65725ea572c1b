/*
 * Answers and extends the per-port building lists, and holds the JSON definitions of the port
 * records.
 */
#include "data/records/PortRecords.h"

#include "runtime/json/JsonConvert.h"

#include <algorithm>

namespace Marovia {

bool PortBuildingData::ContainsBuilding(PortType portType, int32_t id) const {
  const std::vector<int32_t>* ids = UnLockPortLevelDic.Find(portType);
  return ids && std::find(ids->begin(), ids->end(), id) != ids->end();
}

bool PortBuildingData::AddBuilding(PortType portType, int32_t id) {
  // The new list already holds 1, so adding id 1 to a port without a list returns false, while
  // adding 3 gives [1, 3] and true.
  if (!UnLockPortLevelDic.ContainsKey(portType)) UnLockPortLevelDic.Set(portType, std::vector<int32_t>{1});
  std::vector<int32_t>& ids = UnLockPortLevelDic.At(portType);
  if (std::find(ids.begin(), ids.end(), id) != ids.end()) return false;
  ids.push_back(id);
  return true;
}

SYS_JSON_DEFINE(UnLockPortRawardInfo)
SYS_JSON_DEFINE(PortBuildLevelData)
SYS_JSON_DEFINE(PortBuildInfo)
SYS_JSON_DEFINE(PortInvestDate)
SYS_JSON_DEFINE(PortBuildingData)

}  // namespace Marovia
