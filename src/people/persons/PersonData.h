#pragma once
// The run-time record of a person (visitor or staff member): where it is, its task queue and the
// marks the facility controllers keep on it. Never saved.
#include <cstdint>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>

#include "common/enums/GameEnums.h"
#include "people/persons/TaskInfo.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(PersonMarkValue, int32_t, None = 0, ClothingShopPickUp = 1)

class PersonData {
 public:
  // A staff member of a building's slot.
  PersonData(int32_t type, int32_t buildingID, int32_t employeeMark);
  // A visitor on a deck.
  PersonData(int32_t personID, int32_t floor);

  int32_t BuildingType = -1;  // -1 on the open deck
  int32_t BuildingID = -1;
  int32_t Floor = 0;
  int32_t Id = 0;
  int32_t EmployeeMark = 0;
  int32_t PathID = 0;  // a floor id on the decks, a building id inside a building
  bool IsFollowing = false;
  // The first task is the step being performed; each holds its own record.
  std::deque<std::shared_ptr<TaskInfo>> TaskInfos;
  std::unordered_set<std::string> _fsmDoneSet;
  std::set<MaroviaCommon::BuildingType> EnterBuildingHistory;
  // Steps of the current guest-room visit already taken, by state name (not saved).
  std::set<std::string> RoomDoneStates;
  int32_t ConsumeCount = 0;
  int32_t StrollCount = 0;
  int32_t Status = 0;  // staff: 0 idle, 1 busy
  PersonMarkValue MarkValue = PersonMarkValue::None;
  bool HadConsume = false;
  int32_t LineUpMark = -1;
  int32_t PayLineUpMark = -1;
  int32_t GameCount = 0;
  int32_t AtCount = 0;
  std::string ReserveCustomId;
  std::string UsingFacilityId;
  bool IsActivityFake = false;

  void EnterBuilding(MaroviaCommon::BuildingType type, int32_t bId);
  // Leaves the enter-queue place, the mark, the slot in use and the history as they are.
  void ExitBuilding();
  bool HadEnterBuilding(MaroviaCommon::BuildingType buildingType) const;
  void CleanBuildingHistory();
  void AddDone(const std::string& fsmName) { _fsmDoneSet.insert(fsmName); }
  bool HadDone(const std::string& fsmName) const { return _fsmDoneSet.count(fsmName) > 0; }
};

}  // namespace Marovia
