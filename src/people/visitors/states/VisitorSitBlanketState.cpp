/*
 * Seats a visitor on a rest chair for a set time, then stands it up and sends it to pay. Enter
 * stores the task and the value SeatOn returns, and the delayed callback gives StandUp that value
 * and the trigger found from the task.
 */
#include "people/visitors/states/VisitorSitBlanketState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;

VisitorSitBlanketState::VisitorSitBlanketState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Chiar_Hydrotherapy);
}
VisitorSitBlanketState::~VisitorSitBlanketState() = default;

void VisitorSitBlanketState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!_task) return;
  BITrigger* seat = RelatedPoint(_building->FindTrigger(_task->CustomId), 0);
  _visitorLocZ = SeatOn(seat);
  // The two directions below have a side-sitting pose; another direction, or no seat, keeps the
  // current animation, and the wait still runs.
  if (seat) {
    if (seat->StandDirA == PersonDir::LeftDown) _visitor->PlayAnimation(A::Front_sidesit, true, true);
    else if (seat->StandDirA == PersonDir::RigthUp) _visitor->PlayAnimation(A::Back_sidesit, false, true);
  }
  std::weak_ptr<VisitorSitBlanketState> weak = WeakSelf<VisitorSitBlanketState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::Chiar_Hydrotherapy)),
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The trigger is looked up again by CustomId, so no raw pointer is held during the wait.
        s->StandUp(s->_building->FindTrigger(s->_task->CustomId), s->_visitorLocZ, PersonDir::RigthDown);
        s->FsmImpl->VisitorPrepareToPay(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
