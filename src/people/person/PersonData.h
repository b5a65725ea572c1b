#pragma once
// Run-time record of a person: where it is, its task queue, its queue places and what it has
// visited since the history was last cleared.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "people/person/TaskInfo.h"

namespace Marovia {

struct PersonData {
  int32_t Id = 0;
  int32_t Floor = 1;
  int32_t PathID = 0;  // the walk grid joined: a floor id on deck, a building id inside
  std::vector<std::shared_ptr<TaskInfo>> TaskInfos;
  int32_t LineUpMark = -1;
  int32_t PayLineUpMark = -1;
  int32_t ConsumeCount = 0;
  int32_t StrollCount = 0;
  bool HadConsume = false;
  std::string UsingFacilityId;
  std::string ReserveCustomId;
  bool IsActivityFake = false;
  MaroviaCommon::BuildingType BuildingType = MaroviaCommon::BuildingType::None;
  int32_t BuildingId = -1;
  std::vector<MaroviaCommon::BuildingType> BuildingHistory;
  std::vector<std::string> FinishStates;

  void EnterBuilding(MaroviaCommon::BuildingType type, int32_t id);
  void ExitBuilding();
  bool HadEnterBuilding(MaroviaCommon::BuildingType type) const;
  void CleanBuildingHistory() { BuildingHistory.clear(); }
};

}  // namespace Marovia
