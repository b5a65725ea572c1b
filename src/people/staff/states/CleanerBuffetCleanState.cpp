/*
 * Takes a buffet cleaner through one dirty seat and on to the next one or home. Enter records
 * which seat it is and starts the walk, the arrival sends CleanAnim back into the same handler,
 * and Work scrubs on a timer that ends in Cleaned. The seat's type and id live in fields because
 * the task is already completed by the time the seat is freed.
 */
#include "people/staff/states/CleanerBuffetCleanState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/BuffetFsmImpl.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/Cleaner.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {


// The cast gives null when FsmImpl is of another kind; Cleaned then stops after freeing the seat.
CleanerBuffetCleanState::CleanerBuffetCleanState(Marovia::Employee* employee)
    : EmployeeFSMState(employee), _buffet(dynamic_cast<BuffetFsmImpl*>(FsmImpl)) {
  Name = sys::EnumToString(CleanFSMstate::BuffetClean);
}
CleanerBuffetCleanState::~CleanerBuffetCleanState() = default;

void CleanerBuffetCleanState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (!Employee || !Building) return;
  if (cmd == static_cast<int32_t>(CleanFSMMsg::CleanAnim)) {
    JudgeWork();
    return;
  }
  if (cmd != static_cast<int32_t>(CleanFSMMsg::Enter) || datas.empty()) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  _facilityType = task->FacilityType;
  _customId = task->CustomId;
  BITrigger* seat = Building->FindTrigger(_customId);
  if (!seat) return;
  // The flag picks position and direction together: a seat with SecondStand uses StandBLocPos and
  // StandDirB, another uses StandALocPos and StandDirA.
  IsSeatTrigger = seat->SecondStand;
  _dir = IsSeatTrigger ? seat->StandDirB : seat->StandDirA;
  const engine::Vector3 at = IsSeatTrigger ? Building->StandBLocPos(seat) : Building->StandALocPos(seat);
  std::weak_ptr<CleanerBuffetCleanState> weak = WeakSelf<CleanerBuffetCleanState>();
  Employee->Walk(
      at,
      [weak, task] {
        auto s = weak.lock();
        // A reset or a newer task meanwhile: this arrival is stale.
        if (!s || !s->Employee || !s->Employee->Data || s->Employee->Data->TaskInfos.empty() ||
            s->Employee->Data->TaskInfos.front() != task)
          return;
        s->OnHandleMessage(static_cast<int32_t>(CleanFSMMsg::CleanAnim), {});
        // The task list can be emptied while the scrubbing goes on, since Cleaned works from
        // _facilityType and _customId.
        s->Employee->CompleteAllTask();
      },
      _dir, true);
}

void CleanerBuffetCleanState::Work() {
  EmployeeFSMState::Work();
  auto* cleaner = dynamic_cast<Cleaner*>(Employee);
  if (cleaner) cleaner->SetCleanerFloor(_dir);
  std::weak_ptr<CleanerBuffetCleanState> weak = WeakSelf<CleanerBuffetCleanState>();
  PerformDelay(
      Employee->CalcBehaviorTime(static_cast<int32_t>(CleanFSMstate::BuffetClean)),
      [weak] {
        if (auto s = weak.lock()) s->Cleaned();
      },
      [weak](float progress) {
        if (auto s = weak.lock(); s && s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
      });
}

void CleanerBuffetCleanState::Cleaned() {
  Marovia::Employee* cleaner = Employee;
  cleaner->HideProgress(true);
  // The cleaner is made free and its tasks are cleared before the buffet is asked for more work,
  // so a seat handed out below is not wiped by this cleanup.
  if (cleaner->Data) cleaner->Data->Status = 0;
  cleaner->CompleteAllTask();
  if (auto slot = Building->FindFacilityData(_facilityType, _customId)) slot->SetIdle();
  if (!_buffet) return;
  // Comes after SetIdle, so the queue is told to move only when the seat is free.
  _buffet->NotiVisitorLineUp();
  // With two seats cached, for instance, the cleaner skips the walk home and goes on from this
  // seat.
  if (_buffet->CleanerCacheTaskCount() > 0) {
    _buffet->CleanerTaskPlay();
    return;
  }
  BITrigger* home = cleaner->Trigger();
  // The walk home can outlast the cleaner, so the callback goes through a reference that it checks
  // on arrival.
  engine::Ref<Marovia::Employee> self(cleaner);
  auto toIdle = [self] {
    Marovia::Employee* e = self.Get();
    // A seat given meanwhile keeps the cleaner busy.
    if (!e || (e->Data && e->Data->Status == 1)) return;
    e->SwitchFsmState(sys::EnumToString(CleanFSMstate::Idle), static_cast<int32_t>(CleanFSMMsg::Idle), {});
  };
  if (!home) {
    toIdle();
    return;
  }
  cleaner->Walk(home->EmployeeOriLocPos, toIdle, home->EmployeeOriDir, true);
}

}  // namespace Marovia
