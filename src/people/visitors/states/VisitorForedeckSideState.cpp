/*
 * Runs one timed sit. Enter finds the trigger by the task's CustomId, seats the visitor and starts
 * the wait, whose end calls Resume. Resume undoes the seating with the value saved in _oriLocZ,
 * then lets the controller pick the next step.
 */
#include "people/visitors/states/VisitorForedeckSideState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/ForedeckFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;

VisitorForedeckSideState::VisitorForedeckSideState(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ForedeckFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::ForedeckSide);
}
VisitorForedeckSideState::~VisitorForedeckSideState() = default;

void VisitorForedeckSideState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_fsmImpl || !_building) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* side = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  if (!side) return;
  _oriLocZ = SeatOn(side);
  _visitor->PlayAnimation(A::Front_sit, true, true);
  std::weak_ptr<VisitorForedeckSideState> weak = WeakSelf<VisitorForedeckSideState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::ForedeckSide)),
      [weak] {
        if (auto s = weak.lock()) s->Resume();
      },
      nullptr);
}

// Relies on an Enter that passed its guards, since _task, _building and _fsmImpl are used
// unchecked here.
void VisitorForedeckSideState::Resume() {
  StandUp(_building->FindTrigger(_task->CustomId), _oriLocZ, PersonDir::None);
  _visitor->PlayAnimation(A::Front_idle, false, true);
  // The sit's task is closed before CheckActivity may begin another step; in the other order, a
  // task given there would be completed along with the old one.
  _visitor->CompleteAllTask();
  if (!_fsmImpl->CheckActivity(_visitor)) _fsmImpl->VisitorToExit(_visitor);
}

}  // namespace Marovia
