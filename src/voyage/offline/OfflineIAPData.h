#pragma once
// Saved under "OfflineIAPSaveData": the offline assistants the player owns. A record read from a
// file holds exactly what was saved; a new game's record is made by NewGame().
#include <memory>
#include <vector>

#include "data/config/records/KeyEnums.h"
#include "runtime/json/JsonFields.h"
#include "runtime/json/JsonRecord.h"

namespace Marovia {

struct OfflineIAPData {
  static constexpr const char* SaveKey = "OfflineIAPSaveData";

  std::vector<OfflineRoleType> Id;

  // The first assistant is owned from the start.
  static std::shared_ptr<OfflineIAPData> NewGame();

  SYS_JSON_FIELDS(OfflineIAPData, Id)
  SYS_JSON_HOOKS(OfflineIAPData)
};

}  // namespace Marovia
