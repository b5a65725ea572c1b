/*
 * Times a diner's stop at a food counter and then releases the counter to the queue. Enter starts
 * the delay and picks the pose; EndTaking advances the visitor before it runs the task's callback,
 * frees the slot and notifies the line. The delay holds the state weakly but the task strongly, so
 * the task outlives the visitor's move to its next step.
 */
#include "people/visitors/states/VisitorBuffetFoodState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;

VisitorBuffetFoodState::VisitorBuffetFoodState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::BuffetTake);
}
VisitorBuffetFoodState::~VisitorBuffetFoodState() = default;

void VisitorBuffetFoodState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  std::weak_ptr<VisitorBuffetFoodState> weak = WeakSelf<VisitorBuffetFoodState>();
  // The delay starts before the counter is looked up, so a counter that is not found costs the
  // pose but not the end of the step.
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::BuffetTake)),
      [weak, task] {
        if (auto s = weak.lock()) s->EndTaking(task);
      },
      nullptr);
  if (BITrigger* counter = _building->FindTrigger(task->CustomId)) {
    switch (counter->StandDirA) {
      case PersonDir::LeftUp: _visitor->PlayAnimation(A::Back_take, true, true); break;
      case PersonDir::RigthUp: _visitor->PlayAnimation(A::Back_take, false, true); break;
      case PersonDir::LeftDown: _visitor->PlayAnimation(A::Front_take, true, true); break;
      case PersonDir::RigthDown: _visitor->PlayAnimation(A::Front_take, false, true); break;
      default: break;
    }
  }
}

void VisitorBuffetFoodState::EndTaking(const std::shared_ptr<TaskInfo>& task) {
  // Copied before NextTask, which may move the visitor on; the later lines then do not depend on
  // this state's members.
  BuildingFsmImpl* impl = FsmImpl;
  Building* building = _building;
  _visitor->NextTask();
  if (task->CompleteCb) task->CompleteCb();
  // Idle must come before the notification, so that the queue finds this counter free.
  if (auto slot = building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  impl->NotiVisitorLineUp();
}

}  // namespace Marovia
