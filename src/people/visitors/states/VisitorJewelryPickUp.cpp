/*
 * Serves three kinds of stop in the jewelry store, chair, showcase and sofa, with one wait and one
 * way out. The message chooses the pose and the behaviour time, and Leave later reads the kind
 * again from the task's FsmStateMsg. A sofa stop leads downstairs, while the other two lead to a
 * free sofa or to payment. SpecialPay skips all this and goes to payment directly.
 */
#include "people/visitors/states/VisitorJewelryPickUp.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/JewelryStoreFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;

VisitorJewelryPickUp::VisitorJewelryPickUp(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<JewelryStoreFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::JewelryPickUp);
}
VisitorJewelryPickUp::~VisitorJewelryPickUp() = default;

void VisitorJewelryPickUp::OnHandleMessage(int32_t cmd, const sys::Args&) {
  if (!_fsmImpl || !_building) return;
  // Handled before the task list is looked at, so it works for a visitor without tasks.
  if (cmd == static_cast<int32_t>(M::SpecialPay)) {
    _fsmImpl->VisitorPrepareToPay(_visitor);
    return;
  }
  if (cmd != static_cast<int32_t>(M::EnterChairMsg) && cmd != static_cast<int32_t>(M::EnterShowCaseMsg) &&
      cmd != static_cast<int32_t>(M::EnterSofaMsg))
    return;
  // The task comes from the visitor's own list, not from the message's arguments, so the list must
  // hold one before FirstTask is used.
  if (_visitor->Data->TaskInfos.empty()) return;
  _task = _visitor->FirstTask();
  BITrigger* place = _building->FindTrigger(_task->CustomId);
  if (!place) return;
  BITrigger* seat = RelatedPoint(place, 0);
  // A showcase visitor stands, so _visitorLocZ is not set for it and Leave must not call StandUp
  // with it.
  if (cmd != static_cast<int32_t>(M::EnterShowCaseMsg)) _visitorLocZ = SeatOn(seat);
  _visitorState = static_cast<int32_t>(VisitorFSMState::JewelryPickUp);
  switch (static_cast<M>(cmd)) {
    case M::EnterChairMsg: _visitor->PlayAnimation(A::Back_sit, true, true); break;
    case M::EnterShowCaseMsg: _visitor->PlayAnimation(A::Front_idle, false, true); break;
    // Only EnterSofaMsg gets this far, as the test above lets three messages through; it is timed
    // as GoToRest (9060) instead of JewelryPickUp (9063).
    default:
      _visitorState = static_cast<int32_t>(VisitorFSMState::GoToRest);
      if (seat && seat->StandDirA == PersonDir::LeftDown) _visitor->PlayAnimation(A::Front_sit, true, true);
      else if (seat && seat->StandDirA == PersonDir::RigthUp) _visitor->PlayAnimation(A::Back_sit, false, true);
      break;
  }
  std::weak_ptr<VisitorJewelryPickUp> weak = WeakSelf<VisitorJewelryPickUp>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(_visitorState),
      [weak] {
        if (auto s = weak.lock()) s->Leave();
      },
      nullptr);
}

void VisitorJewelryPickUp::Leave() {
  BITrigger* place = _building->FindTrigger(_task->CustomId);
  const int32_t msg = _task->FsmStateMsg;
  // FsmStateMsg must match the message that began the stop, because it decides whether there is a
  // seating to undo. A showcase has none, so its slot is set idle directly.
  if (msg == static_cast<int32_t>(M::EnterShowCaseMsg)) {
    if (auto slot = _building->FindFacilityData(_task->FacilityType, _task->CustomId)) slot->SetIdle();
  } else {
    StandUp(place, _visitorLocZ, PersonDir::None);
  }
  // After a chair or showcase, one idle sofa point sends the visitor to rest and none sends it to
  // pay. The sofa is tested first, so a rested visitor is not sent to rest again.
  if (msg == static_cast<int32_t>(M::EnterSofaMsg)) _fsmImpl->GoDownStair(_visitor);
  else if (_building->FindIdleFacilitiesCount(FacilityType::JewelrySofaFacilityPoint) > 0) _fsmImpl->VisitorToRest(_visitor);
  else _fsmImpl->VisitorPrepareToPay(_visitor);
}

}  // namespace Marovia
