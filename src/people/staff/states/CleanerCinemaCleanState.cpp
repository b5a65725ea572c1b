/*
 * Sends a cleaner to one point of the hall, scrubs there and brings it home. Enter marks it busy
 * and waits StartDelay, WalkToPoint makes the trip, and the arrival sends CleanAnim back into the
 * handler, which leads to Work and then Cleaned. Each delayed step holds the state weakly, so it
 * ends quietly once the state is gone.
 */
#include "people/staff/states/CleanerCinemaCleanState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/Cleaner.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {


CleanerCinemaCleanState::CleanerCinemaCleanState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(CleanFSMstate::CinemaClean);
}
CleanerCinemaCleanState::~CleanerCinemaCleanState() = default;

void CleanerCinemaCleanState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (!Employee) return;
  if (cmd == static_cast<int32_t>(CleanFSMMsg::CleanAnim)) {
    JudgeWork();
    return;
  }
  if (cmd != static_cast<int32_t>(CleanFSMMsg::Enter) || datas.empty()) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  // Busy from before the delay, so the cleaner does not count as free while it still stands at
  // home.
  if (Employee->Data) Employee->Data->Status = 1;
  std::weak_ptr<CleanerCinemaCleanState> weak = WeakSelf<CleanerCinemaCleanState>();
  PerformDelay(
      StartDelay,
      [weak, task] {
        // The task travels in the callback instead of a field, so the walk goes to the point this
        // message named.
        if (auto s = weak.lock()) s->WalkToPoint(task);
      },
      nullptr);
}

void CleanerCinemaCleanState::WalkToPoint(const std::shared_ptr<TaskInfo>& task) {
  BITrigger* point = Building ? Building->FindTrigger(task->CustomId) : nullptr;
  if (!point) return;
  std::weak_ptr<CleanerCinemaCleanState> weak = WeakSelf<CleanerCinemaCleanState>();
  Employee->Walk(
      Building->StandALocPos(point),
      [weak, task] {
        auto s = weak.lock();
        // The arrival counts only while the same task object is still first in the list; after a
        // reset or a newer task it does nothing.
        if (!s || !s->Employee || !s->Employee->Data || s->Employee->Data->TaskInfos.empty() ||
            s->Employee->Data->TaskInfos.front() != task)
          return;
        s->OnHandleMessage(static_cast<int32_t>(CleanFSMMsg::CleanAnim), {});
        // Work needs nothing from the task, so the list can be cleared as soon as the scrubbing is
        // asked for.
        s->Employee->CompleteAllTask();
      },
      point->StandDirA, true);
}

void CleanerCinemaCleanState::Work() {
  EmployeeFSMState::Work();
  if (auto* cleaner = dynamic_cast<Cleaner*>(Employee)) cleaner->PlayAnimation(CleanerAnimState::Side_floor, true, true);
  std::weak_ptr<CleanerCinemaCleanState> weak = WeakSelf<CleanerCinemaCleanState>();
  PerformDelay(
      Employee->CalcBehaviorTime(static_cast<int32_t>(CleanFSMstate::CinemaClean)),
      [weak] {
        if (auto s = weak.lock()) s->Cleaned();
      },
      [weak](float progress) {
        if (auto s = weak.lock(); s && s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
      });
}

void CleanerCinemaCleanState::Cleaned() {
  Marovia::Employee* cleaner = Employee;
  cleaner->HideProgress(true);
  // Status is left at 1 for the walk home; CleanerIdleState sets it to 0 when the Idle message
  // arrives. The reference is checked on arrival because the cleaner may be gone by then.
  engine::Ref<Marovia::Employee> self(cleaner);
  auto toIdle = [self] {
    if (Marovia::Employee* e = self.Get())
      e->SwitchFsmState(sys::EnumToString(CleanFSMstate::Idle), static_cast<int32_t>(CleanFSMMsg::Idle), {});
  };
  BITrigger* home = cleaner->Trigger();
  // With no home trigger there is nowhere to walk, so the cleaner idles where it stands.
  if (!home) {
    toIdle();
    return;
  }
  cleaner->Walk(home->EmployeeOriLocPos, toIdle, home->EmployeeOriDir, true);
}

}  // namespace Marovia
