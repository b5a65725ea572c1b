/*
 * Handles a cubicle visit as a chain of tasks, one message each. The first two messages complete
 * their task, wait, and then call PerformTask to move the chain along; the last has no wait and
 * passes the visitor to the controller for washing. The task's id selects the door and the cubicle
 * trigger in each step.
 */
#include "people/visitors/states/VisitorToiletState.h"

#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/ToiletFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorToiletState::VisitorToiletState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Toilet);
}
VisitorToiletState::~VisitorToiletState() = default;

void VisitorToiletState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  // Looked up again for each message, so the pointer matches the visitor's present controller.
  _fsmImpl = dynamic_cast<ToiletFsmImpl*>(_visitor->FsmImpl());
  if (!_fsmImpl || !_building || datas.empty()) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  BITrigger* cubicle = _building->FindTrigger(task->CustomId);
  engine::Transform* tr = _visitor->transform();
  std::weak_ptr<VisitorToiletState> weak = WeakSelf<VisitorToiletState>();
  // Shared by both waits; it does nothing if the state has gone by then.
  auto next = [weak] {
    if (auto s = weak.lock()) s->_visitor->PerformTask();
  };
  switch (static_cast<VisitorFSMMsg>(cmd)) {
    case VisitorFSMMsg::Enter:
      _fsmImpl->ShowToiletDoor(task->CustomId, false, true);
      // Completed before the wait, so the finished task is not what PerformTask is meant to run
      // afterwards.
      _visitor->CompleteTask();
      PerformDelay(1.0f, next, nullptr);
      break;
    case VisitorFSMMsg::Toilet: {
      _fsmImpl->ShowToiletDoor(task->CustomId, true, true);
      _visitor->CompleteTask();
      if (cubicle) {
        engine::Vector3 at = _building->TriggerLocPos(cubicle);
        // Only x and y come from the cubicle: a cubicle at (2, 3, 5) and a visitor at depth 1 give
        // (2, 3, 1).
        at.z = tr->localPosition().z;
        tr->SetLocalPosition(at);
      }
      _visitor->ShowPlayer(false);
      _visitor->StopAnimation(PersonDir::RigthDown);
      PerformDelay(_fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::Toilet)), next, nullptr);
      break;
    }
    case VisitorFSMMsg::Exit:
      if (cubicle) {
        // Moved to the stand point while still hidden, so the visitor reappears outside the
        // cubicle and not in it.
        engine::Vector3 at = _building->StandALocPos(cubicle);
        at.z = tr->localPosition().z;
        tr->SetLocalPosition(at);
      }
      _fsmImpl->ShowToiletDoor(task->CustomId, true, false);
      _visitor->ShowPlayer(true);
      _fsmImpl->VisitorToWash(_visitor, task->FacilityType, task->CustomId);
      break;
    default: break;
  }
}

}  // namespace Marovia
