/*
 * Carries one drink order, kept in _task, through a chain of steps in which the end of one starts
 * the next. OrderDrink stores the task and calls JudgeWork, Work walks to the drink place, Order
 * runs the timed wait, and Delivered hands out the drink and turns to the pub for more. The walk
 * and delay callbacks hold the state weakly, so one that ends after the state is gone does
 * nothing.
 */
#include "people/staff/states/WaiterOrderDrinkPubState.h"

#include <algorithm>

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/PubFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/visitors/Visitor.h"

namespace Marovia {


WaiterOrderDrinkPubState::WaiterOrderDrinkPubState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(WaiterFSMState::OrderDrinkPub);
}
WaiterOrderDrinkPubState::~WaiterOrderDrinkPubState() = default;

void WaiterOrderDrinkPubState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (!Employee) return;
  auto* pub = dynamic_cast<PubFsmImpl*>(FsmImpl);
  auto* waiter = dynamic_cast<RestaurantWaiter*>(Employee);
  switch (static_cast<WaiterFSMMsg>(cmd)) {
    case WaiterFSMMsg::OrderDrink:
      if (datas.empty()) return;
      // Store the task before JudgeWork, because Work finds its place through _task->CustomId.
      _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
      JudgeWork();
      break;
    case WaiterFSMMsg::BackToOri: {
      BITrigger* home = Employee->Trigger();
      std::weak_ptr<WaiterOrderDrinkPubState> weak = WeakSelf<WaiterOrderDrinkPubState>();
      // Both ways home end here: at once when the employee has no trigger, otherwise when the walk
      // arrives.
      auto toIdle = [weak] {
        if (auto s = weak.lock(); s && s->Employee)
          s->Employee->SwitchFsmState(sys::EnumToString(WaiterFSMState::Idle), static_cast<int32_t>(WaiterFSMMsg::Idle), {});
      };
      if (!home) {
        toIdle();
        return;
      }
      Employee->Walk(home->EmployeeOriLocPos, toIdle, home->EmployeeOriDir, true);
      break;
    }
    case WaiterFSMMsg::Idle:
      // The finished task is closed before the pub chooses the next action.
      Employee->CompleteTask();
      if (pub && waiter) pub->WaiterNextAction(waiter);
      break;
    default: break;
  }
}

void WaiterOrderDrinkPubState::Work() {
  EmployeeFSMState::Work();
  BITrigger* place = _task && Building ? Building->FindTrigger(_task->CustomId) : nullptr;
  if (!place) return;
  std::weak_ptr<WaiterOrderDrinkPubState> weak = WeakSelf<WaiterOrderDrinkPubState>();
  Employee->Walk(
      Building->StandALocPos(place),
      [weak] {
        if (auto s = weak.lock()) s->Order();
      },
      place->StandDirA, true);
}

void WaiterOrderDrinkPubState::Order() {
  auto* pub = dynamic_cast<PubFsmImpl*>(FsmImpl);
  if (!pub) return;
  std::weak_ptr<WaiterOrderDrinkPubState> weak = WeakSelf<WaiterOrderDrinkPubState>();
  PerformDelay(
      Employee->CalcBehaviorTimeByWorkTime(pub->CalcOrderTime()),
      [weak] {
        if (auto s = weak.lock()) s->Delivered();
      },
      [weak](float progress) {
        // Progress is written only while the employee has a progress view.
        if (auto s = weak.lock(); s && s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
      });
}

void WaiterOrderDrinkPubState::Delivered() {
  auto* pub = dynamic_cast<PubFsmImpl*>(FsmImpl);
  auto* waiter = dynamic_cast<RestaurantWaiter*>(Employee);
  if (!pub || !waiter || !waiter->Data) return;
  // A task dropped meanwhile (a reset) is not served.
  const auto& queue = waiter->Data->TaskInfos;
  // This compares pointers, not contents, so a new task for the same place does not count as this
  // one.
  if (std::find(queue.begin(), queue.end(), _task) == queue.end()) return;
  waiter->HideProgress(true);
  waiter->Data->Status = 0;
  // The local copy keeps the task alive even if _task is replaced during the pub calls below.
  std::shared_ptr<TaskInfo> task = _task;
  std::shared_ptr<FacilityData> slot = Building ? Building->FindFacilityData(task->FacilityType, task->CustomId) : nullptr;
  // A negative VisitorID means nobody is on the place, while 0 is a valid id. The place is read
  // now, after the wait, so a drinker who has left gets nothing.
  Visitor* drinker = slot && slot->VisitorID >= 0 ? pub->FindVisitor(slot->VisitorID) : nullptr;
  if (drinker) pub->AddVisitorDrink(drinker, task->FacilityType, task->CustomId);
  // The waiter moves on whether or not a drinker was found.
  pub->CheckAcceptNextTask(waiter);
}

}  // namespace Marovia
