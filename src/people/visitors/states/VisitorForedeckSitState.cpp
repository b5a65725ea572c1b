/*
 * Lays the visitor on the chair named by the task, waits for the ForedeckSit time and then stands
 * it up. The chair's FMark sets the pose on the way in, and its StandDirA sets the idle animation
 * on the way out. _oriLocZ carries SeatOn's result across the wait to StandUp.
 */
#include "people/visitors/states/VisitorForedeckSitState.h"

#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/ForedeckFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;

VisitorForedeckSitState::VisitorForedeckSitState(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ForedeckFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::ForedeckSit);
}
VisitorForedeckSitState::~VisitorForedeckSitState() = default;

void VisitorForedeckSitState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_fsmImpl || !_building) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* chair = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  if (!chair) return;
  _oriLocZ = SeatOn(chair);
  // With FMark 0 the animation flag is true and the offset is (-0.171, 0.178); with FMark 1 the
  // flag is false and the offset is (-0.17, 0.2). Flag and offset belong together and are chosen
  // by the same test.
  const bool marked = chair->FMark != 0;
  _visitor->PlayAnimation(A::Front_lie, !marked, true);
  // Set after SeatOn, so that this offset is the last position given.
  _visitor->transform()->SetLocalPosition(marked ? engine::Vector3{-0.17f, 0.2f, -0.00002f}
                                                 : engine::Vector3{-0.171f, 0.178f, -0.00002f});
  std::weak_ptr<VisitorForedeckSitState> weak = WeakSelf<VisitorForedeckSitState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::ForedeckSit)),
      [weak] {
        if (auto s = weak.lock()) s->Resume();
      },
      nullptr);
}

void VisitorForedeckSitState::Resume() {
  BITrigger* chair = _building->FindTrigger(_task->CustomId);
  StandUp(chair, _oriLocZ, PersonDir::None);
  // StandUp gets no direction, so the idle animation is picked here: LeftUp shows the back,
  // RigthUp the front. For another direction, or a missing chair, no animation is started.
  if (chair && chair->StandDirA == PersonDir::LeftUp) _visitor->PlayAnimation(A::Back_idle, true, true);
  else if (chair && chair->StandDirA == PersonDir::RigthUp) _visitor->PlayAnimation(A::Front_idle, false, true);
  _visitor->CompleteAllTask();
  if (!_fsmImpl->CheckActivity(_visitor)) _fsmImpl->VisitorToExit(_visitor);
}

}  // namespace Marovia
