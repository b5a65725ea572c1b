/*
 * Handles both halves of an engineer's visit to a console, the walk and the check. Each half
 * arrives as its own message and finds the console through the first task in the list, so the task
 * for the check must name the console too. When the check time is over, Checked frees the console
 * and may ask the room for another.
 */
#include "people/staff/states/EngineerState.h"

#include "data/records/BuildingRecords.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/DynamicRoomFsmImpl.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/Engineer.h"

namespace Marovia {


EngineerState::EngineerState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(EngineerFSMState::EngineerFSMState);
}
EngineerState::~EngineerState() = default;

void EngineerState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  auto* engineer = dynamic_cast<Engineer*>(Employee);
  if (!engineer || !Building || engineer->Data->TaskInfos.empty()) return;
  // Other commands leave here, so past the console lookup there is only the walk or the check.
  if (cmd != static_cast<int32_t>(EngineerFSMMsg::WalkMsg) && cmd != static_cast<int32_t>(EngineerFSMMsg::BackCheckMsg)) return;
  BITrigger* console = Building->FindTrigger(engineer->FirstTask()->CustomId);
  if (!console) return;
  if (cmd == static_cast<int32_t>(EngineerFSMMsg::WalkMsg)) {
    engine::Ref<Marovia::Employee> self(engineer);
    engineer->Walk(
        Building->StandALocPos(console),
        [self] {
          // Arrival only moves the engineer on to its next task; the check does not start from
          // this callback.
          if (Marovia::Employee* e = self.Get()) e->NextTask();
        },
        console->StandDirA, false);
    return;
  }
  const PersonDir dir = console->StandDirA;
  // One back view serves both upward directions: LeftUp passes true as the second argument and
  // RigthUp passes false. A console facing elsewhere gets the front idle pose.
  if (dir == PersonDir::LeftUp || dir == PersonDir::RigthUp) engineer->PlayAnimation(EngineerAnimState::Back_check, dir == PersonDir::LeftUp, true);
  else engineer->PlayAnimation(EngineerAnimState::Front_idle, false, true);
  // The time comes from the room, not from the engineer as in the other staff states, and is 0
  // when there is no room logic.
  const float seconds = FsmImpl ? FsmImpl->CalcBehaviorTime(static_cast<int32_t>(EngineerFSMState::BackCheckState)) : 0.0f;
  std::weak_ptr<EngineerState> weak = WeakSelf<EngineerState>();
  PerformDelay(
      seconds,
      [weak] {
        if (auto s = weak.lock()) s->Checked();
      },
      nullptr);
}

void EngineerState::Checked() {
  // The list may have been emptied during the delay; then there is no console to free.
  if (Employee->Data->TaskInfos.empty()) return;
  // Holding its own pointer keeps the task readable below even if the calls change the list.
  const std::shared_ptr<TaskInfo> task = Employee->FirstTask();
  if (auto slot = Building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  const auto type = Building->Data ? Building->Data->Type : MaroviaCommon::BuildingType::None;
  // Only these three building types go on to pick another console; elsewhere the work ends with
  // the console freed.
  if (type != MaroviaCommon::BuildingType::LH_WaterRoom && type != MaroviaCommon::BuildingType::LH_PowerRoom &&
      type != MaroviaCommon::BuildingType::LH_DynamicRoom)
    return;
  if (auto* room = dynamic_cast<DynamicRoomFsmImpl*>(FsmImpl)) room->GoToRandomToDo(Engineer::TaskTypeOf(task->FacilityType));
}

}  // namespace Marovia
