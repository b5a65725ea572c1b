#include "ReportLowerHold.h"

#include <cstdio>

#include "FrameGuard.h"
#include "common/enums/GameEnums.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/DynamicRoomFsmImpl.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/Engineer.h"

namespace runner {

namespace {

using B = MaroviaCommon::BuildingType;

const char* RoomName(B type) {
  switch (type) {
    case B::LH_DynamicRoom: return "engine room";
    case B::LH_PowerRoom: return "power room";
    default: return "water room";
  }
}

}  // namespace

void LowerHoldReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  const bool shown = Marovia::FloorManager::IsLowerHoldNow();
  if (shown != shown_) {
    shown_ = shown;
    std::printf("marovia: %.2f s lower hold %s\n", t, shown ? "shown" : "left");
  }
  // A type's room is the first of its kind the registry holds, which stays first until the game
  // scope goes (the registry is cleared with it): it is looked up until found, then held.
  save_.Get();
  const bool newScope = save_.drops() != drops_;
  drops_ = save_.drops();
  for (size_t i = 0; i < Types.size(); ++i) {
    const B type = Types[i];
    Held& held = held_[i];
    if (newScope || !held.room) {
      Marovia::Building* found = Marovia::BuildingManager::I().GetBuildingByType(type);
      held.room = found;
    }
    Marovia::Building* room = held.room.Get();
    if (!room || !room->Data) continue;
    // The controller is cast again only when the room's state machine is another object.
    if (room->FsmImpl.get() != held.fsm) {
      held.fsm = room->FsmImpl.get();
      held.controller = dynamic_cast<Marovia::DynamicRoomFsmImpl*>(room->FsmImpl.get());
    }
    auto* controller = held.controller;
    Marovia::Engineer* engineer = controller ? controller->GetEngineer() : nullptr;
    const bool busy = engineer && engineer->Data && !engineer->Data->TaskInfos.empty();
    // The step's text is built only when the engineer, its first task or that task's state changed.
    const Marovia::TaskInfo* first = busy ? engineer->FirstTask().get() : nullptr;
    Seen& seen = held.seen;
    if (seen.id != room->Data->Id) {
      seen = Seen();
      seen.id = room->Data->Id;
    }
    if (seen.valid && seen.engineer == engineer && seen.task == first &&
        (!first || (seen.message == first->FsmStateMsg && seen.customId == first->CustomId)))
      continue;
    seen.valid = true;
    seen.engineer = engineer;
    seen.task = first;
    seen.message = first ? first->FsmStateMsg : 0;
    seen.customId = first ? first->CustomId : std::string();
    std::string step = "no engineer";
    if (busy) {
      const auto& task = engineer->FirstTask();
      const bool walking = task->FsmStateMsg == static_cast<int32_t>(Marovia::EngineerFSMMsg::WalkMsg);
      step = std::string(walking ? "walks to " : "checks ") + task->CustomId;
    } else if (engineer) {
      step = "idle";
    }
    std::string& last = steps_[room->Data->Id];
    if (step == last) continue;
    last = step;
    std::printf("marovia: %.2f s lower hold: %s %d engineer %s\n", t, RoomName(type), room->Data->Id, step.c_str());
  }
}

}  // namespace runner
