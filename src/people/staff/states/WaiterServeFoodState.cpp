/*
 * Handles both halves of serving directly in the message handler, without JudgeWork or Work.
 * WalkToVisitor walks to the chair with the dish shown and, on arrival, queues a Check task for
 * this same state. Check then waits a second and asks the restaurant for the waiter's next action.
 */
#include "people/staff/states/WaiterServeFoodState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

WaiterServeFoodState::WaiterServeFoodState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(WaiterFSMState::Serving);
}
WaiterServeFoodState::~WaiterServeFoodState() = default;

void WaiterServeFoodState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  auto* waiter = dynamic_cast<RestaurantWaiter*>(Employee);
  auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(FsmImpl);
  if (!waiter || !restaurant) return;
  if (cmd == static_cast<int32_t>(WaiterFSMMsg::WalkToVisitor) && !datas.empty()) {
    auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
    BITrigger* chair = task && Building ? Building->FindTrigger(task->CustomId) : nullptr;
    if (!chair) return;
    waiter->ShowFood(true);
    // The callback follows the waiter rather than this state, and the Ref yields null once the
    // waiter is gone.
    engine::Ref<RestaurantWaiter> self(waiter);
    Marovia::Building* building = Building;
    waiter->Walk(
        Building->StandALocPos(chair),
        [self, restaurant, building, task] {
          RestaurantWaiter* w = self.Get();
          if (!w) return;
          w->ShowFood(false);
          // The chair is read on arrival, not at departure, so a diner who left during the walk is
          // not sent to eat. An id of 0 is valid; a negative one means an empty chair.
          if (auto slot = building->FindFacilityData(task->FacilityType, task->CustomId); slot && slot->VisitorID >= 0)
            restaurant->VisitorToEat(slot->VisitorID, task);
          auto check = std::make_shared<TaskInfo>(sys::EnumToString(WaiterFSMState::Serving),
                                                  static_cast<int32_t>(WaiterFSMMsg::Check));
          // AddNewTask must precede PerformTask, so that Check is in the queue when the waiter
          // looks for work.
          w->AddNewTask(check);
          w->PerformTask();
        },
        chair->StandDirA, true);
    return;
  }
  if (cmd == static_cast<int32_t>(WaiterFSMMsg::Check)) {
    engine::Ref<RestaurantWaiter> self(waiter);
    PerformDelay(
        1.0f,
        [self, restaurant] {
          if (RestaurantWaiter* w = self.Get()) restaurant->WaiterNextAction(w);
        },
        nullptr);
  }
}

}  // namespace Marovia
