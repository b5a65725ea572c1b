/*
 * Defines the record's JSON support and builds the starting record, with one assistant already in
 * its list.
 */
#include "voyage/offline/OfflineIAPData.h"

#include "runtime/json/JsonConvert.h"

namespace Marovia {

SYS_JSON_DEFINE(OfflineIAPData)

std::shared_ptr<OfflineIAPData> OfflineIAPData::NewGame() {
  auto data = std::make_shared<OfflineIAPData>();
  data->Id.push_back(OfflineRoleType::VisitorName_400046);
  return data;
}

}  // namespace Marovia
