/*
 * Seats a visitor on the first related point of the task's trigger, waits for the RestChair time,
 * then stands it up and passes it to payment. The seat's StandDirA decides how it sits, while the
 * FMark of the trigger itself decides which way it faces afterwards. _task links the two halves,
 * as the chair is looked up again after the wait.
 */
#include "people/visitors/states/VisitorGymChiarState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/GymFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;

VisitorGymChiarState::VisitorGymChiarState(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<GymFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::RestChair);
}

VisitorGymChiarState::~VisitorGymChiarState() = default;

void VisitorGymChiarState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_fsmImpl || !_building) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* seat = RelatedPoint(_task ? _building->FindTrigger(_task->CustomId) : nullptr, 0);
  SeatOn(seat);
  // Both directions use Back_sit and differ only in the flag; with another direction, or no seat,
  // the current animation stays.
  if (seat && seat->StandDirA == PersonDir::LeftUp) _visitor->PlayAnimation(A::Back_sit, true, true);
  else if (seat && seat->StandDirA == PersonDir::RigthUp) _visitor->PlayAnimation(A::Back_sit, false, true);
  std::weak_ptr<VisitorGymChiarState> weak = WeakSelf<VisitorGymChiarState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::RestChair)),
      [weak] {
        if (auto s = weak.lock()) s->Rested();
      },
      nullptr);
}

void VisitorGymChiarState::Rested() {
  BITrigger* chair = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  // The whole && test is the condition: FMark 3 gives RigthUp, FMark 4 gives LeftUp, and a missing
  // chair also gives LeftUp.
  StandUpAt(chair, chair && chair->FMark <= 3 ? PersonDir::RigthUp : PersonDir::LeftUp);
  _fsmImpl->VisitorPrepareToPay(_visitor);
}

}  // namespace Marovia
