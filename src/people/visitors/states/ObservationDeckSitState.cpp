/*
 * Runs a visitor's stay on the observation deck for two messages, the seat and the telescope.
 * Either one picks a pose and starts a timed wait, whose end calls `Leave`. `Leave` gives the
 * place back and sends the visitor from a seat to a free telescope, or else to the exit. The task,
 * the seat depth and the state number are kept in fields from the message until then.
 */
#include "people/visitors/states/ObservationDeckSitState.h"

#include "engine/random/Random.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/ObservationDeckFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;

// The cast gives null when the building's logic is of another kind, and then both messages go no
// further than the base handler.
ObservationDeckSitState::ObservationDeckSitState(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ObservationDeckFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::ObservationDeckSitState);
}
ObservationDeckSitState::~ObservationDeckSitState() = default;

void ObservationDeckSitState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(M::ObservationDeckSitMsg) && cmd != static_cast<int32_t>(M::ObservationDeckTelescopeMsg))
    return;
  if (!_fsmImpl || !_building || _visitor->Data->TaskInfos.empty()) return;
  _task = _visitor->FirstTask();
  BITrigger* place = _building->FindTrigger(_task->CustomId);
  if (!place) return;
  if (cmd == static_cast<int32_t>(M::ObservationDeckSitMsg)) {
    BITrigger* seat = RelatedPoint(place, 0);
    _visitorLocZ = SeatOn(seat);
    _visitorCurFsmState = static_cast<int32_t>(VisitorFSMState::ObservationDeckSitState);
    const bool lie = place->FMark != 0;
    // A seat facing RigthUp, or no seat point at all, leaves the animation as it is, yet the wait
    // below still runs.
    switch (seat ? seat->StandDirA : PersonDir::None) {
      case PersonDir::LeftUp:
        if (lie) {
          _visitor->RotateAnimCon(-61.0f);
          _visitor->PlayAnimation(A::Front_lie, true, true);
        } else {
          _visitor->PlayAnimation(A::Back_sit, true, true);
        }
        break;
      case PersonDir::RigthDown: _visitor->PlayAnimation(lie ? A::Front_lie : A::Front_sit, false, true); break;
      case PersonDir::LeftDown: _visitor->PlayAnimation(lie ? A::Front_lie : A::Front_sit, true, true); break;
      default: break;
    }
  } else {
    _visitorCurFsmState = static_cast<int32_t>(VisitorFSMState::ObservationDeckTelescopeState);
    _visitor->PlayAnimation(A::Front_idle, true, true);
  }
  // The wait holds a weak reference, so a state destroyed before the time is up is not called.
  std::weak_ptr<ObservationDeckSitState> weak = WeakSelf<ObservationDeckSitState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(_visitorCurFsmState),
      [weak] {
        if (auto s = weak.lock()) s->Leave();
      },
      nullptr);
}

void ObservationDeckSitState::Leave() {
  BITrigger* place = _building->FindTrigger(_task->CustomId);
  const bool seated = _task->FsmStateMsg == static_cast<int32_t>(M::ObservationDeckSitMsg);
  if (seated) {
    // Set back to 0 for any seat, which undoes the -61 of a visitor lying LeftUp.
    _visitor->RotateAnimCon(0.0f);
    StandUp(place, _visitorLocZ, PersonDir::None);
  } else if (auto slot = _building->FindFacilityData(_task->FacilityType, _task->CustomId)) {
    slot->SetIdle();
  }
  if (seated) {
    const auto telescopes = _building->FindIdleFacilities(FacilityType::ObservationDickTelescope, nullptr);
    if (!telescopes.empty()) {
      const auto& telescope = telescopes[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(telescopes.size())))];
      // The telescope step is arranged before `NextTask` moves the queue on. The return keeps the
      // visitor from being sent to the exit as well.
      _fsmImpl->GotoTelescope(_visitor, telescope);
      _visitor->NextTask();
      return;
    }
  }
  _fsmImpl->VisitorToExit(_visitor);
}

}  // namespace Marovia
