#pragma once
// One queued step of a person: which state performs it, with which message, where to walk and
// what to run afterwards. Built by the facility controllers; the person's machine performs it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/records/FacilityRecords.h"
#include "engine/math/Vector3.h"
#include "facilities/core/BuildingEnums.h"

namespace Marovia {

struct TaskInfo {
  std::string FsmStateName;
  int32_t FsmStateMsg = 0;
  int32_t BId = 0;
  ::Marovia::FacilityType FacilityType = ::Marovia::FacilityType::None;
  // The trigger point to walk to; empty: the walk goes to TarPos.
  std::string CustomId;
  // TarPos is in deck coordinates of TarFloorId rather than the building's own.
  bool UseDeckCoord = false;
  // On arrival the person leaves the deck's walk grid and joins the building's.
  bool EnterBuilding = false;
  engine::Vector3 TarPos;
  int32_t TarFloorId = 0;
  PersonDir Dir = PersonDir::None;  // facing of a tweened stair or lift move
  float TweenCostTime = 0.0f;
  std::shared_ptr<FacilityInfo> RelateInfo;
  // Run by the walking state after the walk, once the next step has started.
  std::function<void()> CompleteCb;
  bool WalkStopAnim = true;
  int32_t VisitorId = 0;
  int32_t Coin = 0;

  TaskInfo() = default;
  TaskInfo(std::string fsmStateName, int32_t fsmStateMsg)
      : FsmStateName(std::move(fsmStateName)), FsmStateMsg(fsmStateMsg), BId(-1) {}
  TaskInfo(std::string fsmStateName, int32_t fsmStateMsg, engine::Vector3 tarPos)
      : TaskInfo(std::move(fsmStateName), fsmStateMsg) {
    TarPos = tarPos;
  }
  TaskInfo(std::string fsmStateName, int32_t fsmStateMsg, bool useDeckCoord, engine::Vector3 tarPos,
           bool enterBuilding, PersonDir dir)
      : TaskInfo(std::move(fsmStateName), fsmStateMsg) {
    Dir = dir;
    UseDeckCoord = useDeckCoord;
    TarPos = tarPos;
    EnterBuilding = enterBuilding;
  }
  TaskInfo(std::string fsmStateName, int32_t fsmStateMsg, int32_t bId, ::Marovia::FacilityType type,
           std::string customId)
      : FsmStateName(std::move(fsmStateName)),
        FsmStateMsg(fsmStateMsg),
        BId(bId),
        FacilityType(type),
        CustomId(std::move(customId)) {}
};

}  // namespace Marovia
