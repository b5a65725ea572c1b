/*
 * Runs both activity steps in one class, with _pray choosing the state name, the skip message, the
 * behaviour time and the activity credited. Enter seats the visitor and starts the wait; the end
 * of the wait, the end of the prayer animation or a skip then leads to Finish. _running is true
 * from a successful Enter until Finish, so the step is closed once whichever of them comes first.
 */
#include "people/visitors/states/VisitorForedeckActivityState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/Foredeck.h"
#include "facilities/kinds/ForedeckFsmImpl.h"
#include "game/state/MaroviaManager.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;
using AId = MaroviaCommon::ActivityId;

// The cast gives null when the controller is not a ForedeckFsmImpl, and OnHandleMessage then stops
// after the base class's handling.
VisitorForedeckActivityState::VisitorForedeckActivityState(Visitor* visitor, bool pray)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ForedeckFsmImpl*>(FsmImpl)), _pray(pray) {
  Name = VisitorStateName(pray ? VisitorFSMState::ForedeckPray : VisitorFSMState::ForedeckDraw);
}
VisitorForedeckActivityState::~VisitorForedeckActivityState() = default;

VisitorForedeckDrawState::VisitorForedeckDrawState(Visitor* visitor) : VisitorForedeckActivityState(visitor, false) {}
VisitorForedeckDrawState::~VisitorForedeckDrawState() = default;
VisitorForedeckPrayState::VisitorForedeckPrayState(Visitor* visitor) : VisitorForedeckActivityState(visitor, true) {}
VisitorForedeckPrayState::~VisitorForedeckPrayState() = default;

void VisitorForedeckActivityState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (!_fsmImpl || !_building) return;
  if (cmd == static_cast<int32_t>(_pray ? M::SkipForedeckPray : M::SkipForedeckDraw)) {
    // A skip that arrives before a place was taken, or after the step has ended, has nothing to
    // close.
    if (!_running) return;
    CancelPerformDelay();
    Finish();
    return;
  }
  if (cmd != static_cast<int32_t>(M::Enter) || datas.empty()) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* place = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  if (!place) return;
  // Set only once the task and its place are known, because Finish uses _task without a check.
  _running = true;
  _visitorLocZ = SeatOn(RelatedPoint(place, 0));
  _visitor->PlayAnimation(A::Back_sit, true, true);
  // The callbacks hold the state weakly, so a pending wait or animation neither keeps it alive nor
  // reaches it after it is destroyed.
  std::weak_ptr<VisitorForedeckActivityState> weak = WeakSelf<VisitorForedeckActivityState>();
  auto progress = [weak](float p) {
    if (auto s = weak.lock()) s->_fsmImpl->PropCollectProgress(p);
  };
  const auto id = static_cast<int32_t>(_pray ? VisitorFSMState::ForedeckPray : VisitorFSMState::ForedeckDraw);
  if (!_pray) {
    PerformDelay(
        _fsmImpl->CalcBehaviorTime(id),
        [weak] {
          if (auto s = weak.lock()) s->Finish();
        },
        progress);
    return;
  }
  if (auto* deck = dynamic_cast<Foredeck*>(_building)) {
    deck->PlayPrayAnim([weak] {
      if (auto s = weak.lock()) s->Finish();
    });
  }
  PerformDelay(_fsmImpl->CalcBehaviorTime(id), nullptr, progress);
}

void VisitorForedeckActivityState::Finish() {
  // When a skip has ended the step, a prayer callback still to come returns here; otherwise the
  // visitor would be sent out and the prop credited twice.
  if (!_running) return;
  _running = false;
  BITrigger* place = _building->FindTrigger(_task->CustomId);
  if (auto slot = _building->FindFacilityData(_task->FacilityType, _task->CustomId)) slot->SetIdle();
  _visitor->HideProgress(false);
  StandUp(place, _visitorLocZ, PersonDir::None);
  _visitor->PlayAnimation(A::Front_idle, false, true);
  _fsmImpl->VisitorToExit(_visitor);
  _visitor->ShowQiPao_kaixinExpression();
  _fsmImpl->AddPropCollect(_pray ? AId::GridBasedGame : AId::PuzzleMatch, _visitor);
}

}  // namespace Marovia
