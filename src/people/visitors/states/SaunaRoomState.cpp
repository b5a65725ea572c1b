/*
 * Runs the sauna visit as a chain of steps. Each of the four messages puts the visitor at its
 * first task's place and sets its sauna look. Changing and sitting then start a timed wait, lying
 * down asks the building for the massage, and the massage's end goes on at once. `NextStep` stands
 * the visitor up and chooses what follows from the stored task: the next queued task, a newly
 * booked bed, or payment.
 */
#include "people/visitors/states/SaunaRoomState.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/SaunaRoomFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;

SaunaRoomState::SaunaRoomState(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<SaunaRoomFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::SaunaRoomState);
}
SaunaRoomState::~SaunaRoomState() = default;

void SaunaRoomState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  // A range test on the enum: the sauna messages have to stay next to each other, from changing to
  // the end of the massage.
  if (cmd < static_cast<int32_t>(M::SaunaRoomChangeMsg) || cmd > static_cast<int32_t>(M::SaunaRoomEndChiropracticMsg))
    return;
  if (!_building || !FsmImpl || _visitor->Data->TaskInfos.empty()) return;
  _task = _visitor->FirstTask();
  BITrigger* seat = RelatedPoint(_building->FindTrigger(_task->CustomId), 0);
  // Without a related point the visitor keeps waiting where it is.
  if (!seat) return;
  _visitorLocZ = SeatOn(seat);
  std::weak_ptr<SaunaRoomState> weak = WeakSelf<SaunaRoomState>();
  // `wait` is called within this method, so it may hold `this`; the inner callback runs later and
  // holds a weak reference instead. `_visitorCurFsmState` has to be set before the call, as it
  // picks the waiting time.
  auto wait = [this, weak] {
    PerformDelay(
        FsmImpl->CalcBehaviorTime(_visitorCurFsmState),
        [weak] {
          if (auto s = weak.lock()) s->NextStep();
        },
        nullptr);
  };
  switch (static_cast<M>(cmd)) {
    case M::SaunaRoomChangeMsg:
      _visitorCurFsmState = static_cast<int32_t>(VisitorFSMState::SaunaRoomChangeState);
      _visitor->PlayAnimation(A::Front_idle, false, true);
      _visitor->SetVisitorSaunaState(VisitorSaunaSate::idle);
      wait();
      break;
    case M::SaunaRoomSeatMsg:
      _visitorCurFsmState = static_cast<int32_t>(VisitorFSMState::SaunaRoomSeatState);
      _visitor->SetVisitorSaunaState(VisitorSaunaSate::Seat);
      switch (seat->StandDirA) {
        case PersonDir::LeftUp: _visitor->PlayAnimation(A::Back_sit, true, true); break;
        case PersonDir::RigthUp: _visitor->PlayAnimation(A::Back_sit, false, true); break;
        case PersonDir::LeftDown: _visitor->PlayAnimation(A::Front_sit, true, true); break;
        case PersonDir::RigthDown: _visitor->PlayAnimation(A::Front_sit, false, true); break;
        default: break;
      }
      wait();
      break;
    case M::SaunaRoomWaitChiropracticMsg:
      _visitor->SetVisitorSaunaState(VisitorSaunaSate::None);
      _visitor->PlayAnimation(A::Front_idle, false, true);
      // Turned by 120 degrees for the bed; `NextStep` sets it back to 0 at the end of the massage.
      if (engine::Transform* anim = _visitor->animCon.Get()) anim->SetLocalEulerAngles({0.0f, 0.0f, 120.0f});
      if (_fsmImpl) _fsmImpl->AddChiropracticWorkTask(_visitor);
      break;
    case M::SaunaRoomEndChiropracticMsg:
      _visitor->SetVisitorSaunaState(VisitorSaunaSate::None);
      NextStep();
      break;
    default: break;
  }
}

void SaunaRoomState::NextStep() {
  if (!_task || !_building || !FsmImpl) return;
  // The case follows the stored task's message, not the message just handled.
  const auto msg = static_cast<M>(_task->FsmStateMsg);
  BITrigger* place = _building->FindTrigger(_task->CustomId);
  // The bed stays taken while the massage is pending.
  if (msg == M::SaunaRoomWaitChiropracticMsg) {
    // Status and user are read before `StandUp` and written back after it, so whatever that call
    // does to the slot, a bed held by visitor 12 is still held by visitor 12.
    auto slot = place ? _building->FindFacilityData(place) : nullptr;
    const auto status = slot ? slot->Status : FacilityStatus::Idle;
    const int32_t user = slot ? slot->VisitorID : -1;
    StandUp(place, _visitorLocZ, PersonDir::LeftDown);
    if (slot) {
      slot->Status = status;
      slot->VisitorID = user;
    }
  } else {
    StandUp(place, _visitorLocZ, PersonDir::LeftDown);
  }
  switch (msg) {
    case M::SaunaRoomChangeMsg: _visitor->NextTask(); break;
    case M::SaunaRoomSeatMsg: {
      _visitor->SetVisitorSaunaState(VisitorSaunaSate::None);
      auto bed = _building->FindIdleFacility(FacilityType::SaunaRoomBedFacilityPoint, true, nullptr);
      if (!bed) {
        FsmImpl->VisitorPrepareToPay(_visitor);
        break;
      }
      const int32_t bId = _building->Data ? _building->Data->Id : _building->bId;
      // The order matters: first the walk to the bed, then the massage request there.
      _visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, bId, bed->Type, bed->Id));
      _visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::SaunaRoomState),
                                                   static_cast<int32_t>(M::SaunaRoomWaitChiropracticMsg), bId,
                                                   bed->Type, bed->Id));
      // The bed is booked before the walk begins, so that another visitor looking for an idle bed
      // does not get it meanwhile.
      bed->VisitorUse(_visitor->Data->Id);
      _visitor->NextTask();
      break;
    }
    case M::SaunaRoomEndChiropracticMsg:
      if (engine::Transform* anim = _visitor->animCon.Get()) anim->SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
      FsmImpl->VisitorPrepareToPay(_visitor);
      break;
    default: break;
  }
}

}  // namespace Marovia
