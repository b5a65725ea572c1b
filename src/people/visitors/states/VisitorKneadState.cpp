/*
 * Runs a timed massage. Enter stores the task, seats the visitor on the first related point of the
 * task's trigger and starts a delay; when it ends, the callback stands the visitor up and passes
 * it to the controller's pay step. The task and the value SeatOn returns are kept in members
 * because the callback needs both after the handler has returned.
 */
#include "people/visitors/states/VisitorKneadState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorKneadState::VisitorKneadState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Massage_Hydrotherapy);
}
VisitorKneadState::~VisitorKneadState() = default;

void VisitorKneadState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!_task) return;
  _visitorLocZ = SeatOn(RelatedPoint(_building->FindTrigger(_task->CustomId), 0));
  _visitor->PlayAnimation(VisitorAnimState::Front_halfrecline, false, true);
  // The delay holds only a weak reference, so a state destroyed during the wait is not touched.
  std::weak_ptr<VisitorKneadState> weak = WeakSelf<VisitorKneadState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::Massage_Hydrotherapy)),
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->StandUp(s->_building->FindTrigger(s->_task->CustomId), s->_visitorLocZ, PersonDir::RigthDown);
        s->FsmImpl->VisitorPrepareToPay(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
