/*
 * Keeps a person's building record: entering appends to a history that leaving does not touch, and
 * leaving drops the tasks and both queue places.
 */
#include "people/person/PersonData.h"

#include <algorithm>

namespace Marovia {

void PersonData::EnterBuilding(MaroviaCommon::BuildingType type, int32_t id) {
  BuildingType = type;
  BuildingId = id;
  BuildingHistory.push_back(type);
}

void PersonData::ExitBuilding() {
  // BuildingType keeps the last building's type; it is BuildingId -1 that marks the person as
  // outside.
  BuildingId = -1;
  TaskInfos.clear();
  FinishStates.clear();
  LineUpMark = -1;
  PayLineUpMark = -1;
}

bool PersonData::HadEnterBuilding(MaroviaCommon::BuildingType type) const {
  return std::find(BuildingHistory.begin(), BuildingHistory.end(), type) != BuildingHistory.end();
}

}  // namespace Marovia
