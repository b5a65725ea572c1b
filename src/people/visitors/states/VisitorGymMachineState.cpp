/*
 * Holds the whole exercise step, so a concrete machine supplies only a state, an animation and a
 * direction. Enter takes the machine's first related point and calls Resume, which starts the
 * wait; Done then frees the visitor for a rest chair.
 */
#include "people/visitors/states/VisitorGymMachineState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/GymFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"

namespace Marovia {

// The state serves twice, as the name and as the behaviour-time id: Spinning gives the text
// "Spinning" and the time of 9041.
VisitorGymMachineState::VisitorGymMachineState(Visitor* visitor, VisitorFSMState state, VisitorAnimState anim,
                                               PersonDir idleDir)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<GymFsmImpl*>(FsmImpl)), _state(state), _anim(anim), _idleDir(idleDir) {
  Name = VisitorStateName(state);
}

VisitorGymMachineState::~VisitorGymMachineState() = default;

void VisitorGymMachineState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_fsmImpl || !_building) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* machine = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  SeatOn(RelatedPoint(machine, 0));
  _visitor->PlayAnimation(_anim, true, true);
  Resume();
}

void VisitorGymMachineState::Resume() {
  // As an override of the base's Resume, this may be entered without Enter's guards, so the
  // controller is tested here too.
  if (!_fsmImpl) return;
  std::weak_ptr<VisitorGymMachineState> weak = WeakSelf<VisitorGymMachineState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(_state)),
      [weak] {
        if (auto s = weak.lock()) s->Done();
      },
      nullptr);
}

void VisitorGymMachineState::Done() {
  // The direction comes from the subclass and not from the trigger, so it is the same at each
  // machine of a kind.
  StandUpAt(_task ? _building->FindTrigger(_task->CustomId) : nullptr, _idleDir);
  _fsmImpl->ToRestChiar(_visitor);
}

}  // namespace Marovia
