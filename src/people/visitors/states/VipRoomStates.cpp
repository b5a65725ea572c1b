/*
 * Runs the suite's steps on one shared frame. The base seat state checks the message, seats the
 * visitor, plays the pose, waits for the step's time, stands the visitor up and starts its next
 * task. The derived seat states supply the state, the message and the pose, and the toilet adds a
 * mosaic through the two hooks. The sink state stands apart: it has no seat, and its wait ends
 * with the exit instead of a next task.
 */
#include "people/visitors/states/VipRoomStates.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"

namespace Marovia {

using A = VisitorAnimState;

VipRoomSeatState::VipRoomSeatState(Visitor* visitor, VisitorFSMState state, VisitorFSMMsg msg)
    : TouristFSMState(visitor), state_(state), msg_(msg) {
  Name = VisitorStateName(state);
}
VipRoomSeatState::~VipRoomSeatState() = default;

void VipRoomSeatState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  // A state that declines the common messages still answers its own below.
  if (TakesCommonMessages()) TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(msg_) || datas.empty() || !_building || !FsmImpl) return;
  if (auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0)) Seat(task);
}

// Keeps the task and the depth for `Stand`. With no seat point the facing is None and the wait
// still runs, so the visitor is not stuck at this step.
void VipRoomSeatState::Seat(const std::shared_ptr<TaskInfo>& task) {
  task_ = task;
  BITrigger* seat = RelatedPoint(_building->FindTrigger(task->CustomId), 0);
  _visitorLocZ = SeatOn(seat);
  PlaySeated(seat ? seat->StandDirA : PersonDir::None);
  OnSeated();
  std::weak_ptr<VipRoomSeatState> weak = WeakSelf<VipRoomSeatState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(state_)),
      [weak] {
        if (auto s = weak.lock()) s->Stand();
      },
      nullptr);
}

void VipRoomSeatState::Stand() {
  if (!_building || !task_) return;
  // The hook runs while the visitor is still seated, so the mosaic is gone before it stands up.
  OnStanding();
  StandUp(_building->FindTrigger(task_->CustomId), _visitorLocZ, PersonDir::LeftDown);
  _visitor->NextTask();
}

VipRoomSofaState::VipRoomSofaState(Visitor* visitor)
    : VipRoomSeatState(visitor, VisitorFSMState::VipRoomSofaState, VisitorFSMMsg::VipGotoSofaMsg) {}
void VipRoomSofaState::PlaySeated(PersonDir seatDir) { PlayByFacing(seatDir, A::Back_sit, A::Front_sit); }

VipRoomSleepState::VipRoomSleepState(Visitor* visitor)
    : VipRoomSeatState(visitor, VisitorFSMState::VipRoomSleepState, VisitorFSMMsg::VipSleepMsg) {}
// A lying visitor has one pose, whatever way the bed faces.
void VipRoomSleepState::PlaySeated(PersonDir) { _visitor->PlayAnimation(A::Front_lie, true, true); }

VipRoomYangTaiChairState::VipRoomYangTaiChairState(Visitor* visitor)
    : VipRoomSeatState(visitor, VisitorFSMState::VipYangTaiSitState, VisitorFSMMsg::VipYangTaiChairMsg) {}
// A chair facing RigthDown leaves the animation unchanged.
void VipRoomYangTaiChairState::PlaySeated(PersonDir seatDir) {
  switch (seatDir) {
    case PersonDir::LeftUp: _visitor->PlayAnimation(A::Back_sit, true, true); break;
    case PersonDir::LeftDown: _visitor->PlayAnimation(A::Front_sit, true, true); break;
    case PersonDir::RigthUp: _visitor->PlayAnimation(A::Back_sit, false, true); break;
    default: break;
  }
}

VipMaTongState::VipMaTongState(Visitor* visitor)
    : VipRoomSeatState(visitor, VisitorFSMState::VipMaTongState, VisitorFSMMsg::VipMaTongMsg) {}
void VipMaTongState::PlaySeated(PersonDir seatDir) { PlayByFacing(seatDir, A::Back_sit, A::Front_sit); }
// Paired with `OnStanding`, which hides the mosaic when the time is up.
void VipMaTongState::OnSeated() { _visitor->ShowMosaic(true, Visitor::DefaultMosaicPos, 0.54f); }
void VipMaTongState::OnStanding() { _visitor->ShowMosaic(false, {}, 0.0f); }

VipRoomSinkState::VipRoomSinkState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::VipWashState);
}
VipRoomSinkState::~VipRoomSinkState() = default;

void VipRoomSinkState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::VipSinkWashMsg) || datas.empty() || !_building || !FsmImpl) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  _visitor->PlayAnimation(A::Back_washhand, false, true);
  std::weak_ptr<VipRoomSinkState> weak = WeakSelf<VipRoomSinkState>();
  // The callback holds the task itself, as this state has no field for it, and looks the sink up
  // again when the time is up.
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::VipWashState)),
      [weak, task] {
        auto s = weak.lock();
        if (!s || !s->_building || !s->FsmImpl) return;
        if (auto sink = s->_building->FindFacilityData(task->FacilityType, task->CustomId)) sink->SetIdle();
        s->FsmImpl->VisitorToExit(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
