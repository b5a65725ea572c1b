/*
 * Turns an OrderFood message into a cook task. The message stores the task and calls JudgeWork,
 * Work walks to the chair named by the task's CustomId, and Order waits, then queues the dish and
 * frees the waiter. The callbacks hold the state weakly, so they do nothing once it is gone.
 */
#include "people/staff/states/WaiterOrderState.h"

#include "data/save/MaroviaSaveModel.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

WaiterOrderState::WaiterOrderState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(WaiterFSMState::OrderFood);
}
WaiterOrderState::~WaiterOrderState() = default;

void WaiterOrderState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(WaiterFSMMsg::OrderFood) || datas.empty()) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  JudgeWork();
}

void WaiterOrderState::Work() {
  EmployeeFSMState::Work();
  BITrigger* chair = _task && Building ? Building->FindTrigger(_task->CustomId) : nullptr;
  if (!chair) return;
  std::weak_ptr<WaiterOrderState> weak = WeakSelf<WaiterOrderState>();
  Employee->Walk(
      Building->StandALocPos(chair),
      [weak] {
        if (auto s = weak.lock()) s->Order();
      },
      chair->StandDirA, true);
}

void WaiterOrderState::Order() {
  auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(FsmImpl);
  if (!restaurant) return;
  // Without a save model this is false, and the normal order time is used.
  const bool tutorial = SaveModel && !SaveModel->IsManualOperationComplete();
  // During the tutorial the order takes a fixed second, whatever the restaurant's order time or
  // the employee's work speed.
  const float seconds = tutorial ? 1.0f : Employee->CalcBehaviorTimeByWorkTime(restaurant->CalcOrderTime());
  std::weak_ptr<WaiterOrderState> weak = WeakSelf<WaiterOrderState>();
  PerformDelay(
      seconds,
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The restaurant and waiter are looked up again, because the pointers from before the wait
        // may no longer hold.
        auto* r = dynamic_cast<RestaurantFsmImpl*>(s->FsmImpl);
        auto* waiter = dynamic_cast<RestaurantWaiter*>(s->Employee);
        if (!r || !waiter) return;
        waiter->HideProgress(true);
        std::shared_ptr<TaskInfo> task = s->_task;
        r->AddChefCookTask(task->VisitorId, task->FacilityType, task->CustomId, false);
        // The cook task goes in first, then the waiter's own task is closed, and only then is the
        // next action asked for.
        waiter->CompleteTask();
        r->WaiterNextAction(waiter);
      },
      [weak](float progress) {
        if (auto s = weak.lock(); s && s->Employee->WorkProgressView) s->Employee->SetWorkProgress(progress);
      });
}

}  // namespace Marovia
