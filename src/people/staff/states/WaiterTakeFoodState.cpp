/*
 * Collects a finished dish and turns the job into a serving task. WalkToFood stores the task and
 * calls JudgeWork, Work walks to the B side of the food point and waits a second, and PickUp
 * clears the point and queues the serving. Both callbacks hold the state weakly.
 */
#include "people/staff/states/WaiterTakeFoodState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

WaiterTakeFoodState::WaiterTakeFoodState(Marovia::Employee* employee) : EmployeeFSMState(employee) {
  Name = sys::EnumToString(WaiterFSMState::TakeFood);
}
WaiterTakeFoodState::~WaiterTakeFoodState() = default;

void WaiterTakeFoodState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  EmployeeFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(WaiterFSMMsg::WalkToFood) || datas.empty()) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  JudgeWork();
}

void WaiterTakeFoodState::Work() {
  EmployeeFSMState::Work();
  BITrigger* point = _task && Building ? Building->FindTrigger(_task->CustomId) : nullptr;
  if (!point) return;
  std::weak_ptr<WaiterTakeFoodState> weak = WeakSelf<WaiterTakeFoodState>();
  Employee->Walk(
      Building->StandBLocPos(point),
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The delay gets its own weak pointer, as the state may also end during this second.
        std::weak_ptr<WaiterTakeFoodState> again = s->WeakSelf<WaiterTakeFoodState>();
        s->PerformDelay(
            1.0f,
            [again] {
              if (auto st = again.lock()) st->PickUp();
            },
            nullptr);
      },
      point->StandDirB, true);
}

void WaiterTakeFoodState::PickUp() {
  auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(FsmImpl);
  auto* waiter = dynamic_cast<RestaurantWaiter*>(Employee);
  if (!restaurant || !waiter || !_task) return;
  // The point is set idle and its food hidden before the chef is told to accept an order, so the
  // chef finds the place free.
  if (auto slot = Building->FindFacilityData(_task->FacilityType, _task->CustomId)) slot->SetIdle();
  restaurant->HideFood(_task->CustomId);
  restaurant->ChefAcceptOrder();
  // _task names the food point, so the chair comes from its RelateInfo. Without one, the type
  // falls back to DiningChair.
  auto serve = std::make_shared<TaskInfo>(sys::EnumToString(WaiterFSMState::Serving),
                                          static_cast<int32_t>(WaiterFSMMsg::WalkToVisitor), _task->BId,
                                          _task->RelateInfo ? _task->RelateInfo->Type : FacilityType::DiningChair,
                                          _task->RelateInfo ? _task->RelateInfo->CustomId : std::string());
  // The diner's id is not among the constructor arguments and has to be copied separately.
  serve->VisitorId = _task->VisitorId;
  waiter->AddNewTask(serve);
  waiter->PerformTask();
}

}  // namespace Marovia
