/*
 * Tracks which building a person is in and what it has done there; EnterBuilding and ExitBuilding
 * bracket a visit, while the set of visited types outlives it.
 */
#include "people/persons/PersonData.h"

namespace Marovia {

PersonData::PersonData(int32_t type, int32_t buildingID, int32_t employeeMark)
    : BuildingType(type), BuildingID(buildingID), EmployeeMark(employeeMark) {}

// PathID starts as the floor id: (12, 3) gives Id 12, Floor 3 and PathID 3.
PersonData::PersonData(int32_t personID, int32_t floor) : Floor(floor), Id(personID), PathID(floor) {}

void PersonData::EnterBuilding(MaroviaCommon::BuildingType type, int32_t bId) {
  EnterBuildingHistory.insert(type);
  BuildingType = static_cast<int32_t>(type);
  BuildingID = bId;
}

void PersonData::ExitBuilding() {
  BuildingType = -1;
  BuildingID = -1;
  PayLineUpMark = -1;
  GameCount = 0;
  AtCount = 0;
  ReserveCustomId.clear();
  TaskInfos.clear();
  // Cleared so that HadDone starts out false for the steps of the next building.
  _fsmDoneSet.clear();
}

bool PersonData::HadEnterBuilding(MaroviaCommon::BuildingType buildingType) const {
  return EnterBuildingHistory.count(buildingType) > 0;
}

void PersonData::CleanBuildingHistory() {
  ConsumeCount = 0;
  EnterBuildingHistory.clear();
}

}  // namespace Marovia
