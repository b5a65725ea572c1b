#pragma once
// One queued step of a person: the state that performs it, its target and what runs when it is
// done. A new task belongs to no building and no slot.
#include <cstdint>
#include <functional>
#include <string>

#include "data/records/FacilityRecords.h"
#include "engine/math/Vector3.h"
#include "facilities/core/BuildingEnums.h"

namespace Marovia {

struct TaskInfo {
  std::string FsmStateName;  // the text of a state value ("Walk")
  int32_t FsmStateMsg = 0;
  int32_t BId = -1;
  Marovia::FacilityType FacilityType = Marovia::FacilityType::None;
  std::string CustomId;
  bool UseDeckCoord = false;
  bool EnterBuilding = false;
  engine::Vector3 TarPos;
  int32_t TarFloorId = 0;
  PersonDir Dir = PersonDir::None;
  std::function<void()> CompleteCb;
  bool WalkStopAnim = true;
  int32_t VisitorId = -1;
  int32_t Coin = 0;
};

}  // namespace Marovia
