/*
 * Takes a visitor through a poker round in three messages, with the controller deciding when each
 * phase begins. The ready message seats the visitor and registers a follow-up task that carries
 * the start message; that task later selects the playing animation. The end message releases the
 * visitor and tells the controller that the line may move. No timer runs here.
 */
#include "people/visitors/states/VisitorSitPlayTexasState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/YLZXFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;

namespace {
// The seat the player sits on: the trigger of the poker place's first extra object.
BITrigger* PokerSeatOf(const BITrigger* place) {
  // A place without extra objects, or with a null first one, has no seat, and the ready message
  // then stops before it changes the visitor.
  if (!place || place->ExtraObjs.empty() || !place->ExtraObjs.front()) return nullptr;
  return place->ExtraObjs.front()->GetComponent<BITrigger>();
}
}  // namespace

VisitorSitPlayTexasState::VisitorSitPlayTexasState(Visitor* visitor)
    : TouristFSMState(visitor), _ylzxfsmImpl(dynamic_cast<YLZXFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::YLZX_PlayTexasState);
}
VisitorSitPlayTexasState::~VisitorSitPlayTexasState() = default;

void VisitorSitPlayTexasState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (!_ylzxfsmImpl || !_building) return;
  // Start and ready messages bring their task as the first argument. The end message may come
  // without data, so an empty list is not an early return.
  auto task = datas.empty() ? nullptr : sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* place = task ? _building->FindTrigger(task->CustomId) : nullptr;
  switch (static_cast<M>(cmd)) {
    case M::ReadyTexasPokerMsg: {
      BITrigger* seat = PokerSeatOf(place);
      if (!seat) return;
      // With false the local position is kept as it was and now counts from the seat, so the
      // visitor lands on the seat only once that position is zeroed below.
      _visitor->transform()->SetParent(seat->transform(), false);
      _visitor->HideShadow(true);
      // Must be read before the position is zeroed below, or the saved depth would be 0 every
      // time.
      _seatLocZ = _visitor->transform()->localPosition().z;  // relative to the seat
      _visitor->Leave();
      _visitor->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
      switch (seat->StandDirA) {
        case PersonDir::LeftUp: _visitor->PlayAnimation(A::Back_sit, true, true); break;
        case PersonDir::RigthUp: _visitor->PlayAnimation(A::Back_sit, false, true); break;
        case PersonDir::LeftDown: _visitor->PlayAnimation(A::Front_sit, true, true); break;
        default: break;
      }
      // Same building, facility type and place as the current task, but with the start message as
      // its command, so the controller can deal the visitor in at the same place.
      auto play = std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::YLZX_PlayTexasState),
                                             static_cast<int32_t>(M::StartTexasPokerMsg), task->BId, task->FacilityType,
                                             task->CustomId);
      _ylzxfsmImpl->AddVisitorReadyTexasPokerList(_visitor, play);
      return;
    }
    case M::StartTexasPokerMsg:
      if (!place) return;
      // The direction comes from the place here, while the ready phase reads it from the seat.
      switch (place->StandDirA) {
        case PersonDir::LeftUp: _visitor->PlayAnimation(A::Back_sitplay, true, true); break;
        case PersonDir::RigthUp: _visitor->PlayAnimation(A::Back_sitplay, false, true); break;
        case PersonDir::LeftDown: _visitor->PlayAnimation(A::Front_sitplay, true, true); break;
        default: break;
      }
      return;
    case M::EndTexasPokerMsg: {
      // The place is taken from the front task of the visitor's own queue; with no data or an
      // empty queue it stays null.
      const auto& current = _visitor->Data && !_visitor->Data->TaskInfos.empty() ? _visitor->Data->TaskInfos.front() : nullptr;
      BITrigger* at = current ? _building->FindTrigger(current->CustomId) : nullptr;
      StandUpAt(RelatedPoint(at, 0), PersonDir::LeftUp);
      // The visitor is given its next game before the queue is notified.
      _ylzxfsmImpl->RandomSelectionGame(_visitor);
      _ylzxfsmImpl->NotiVisitorLineUp();
      return;
    }
    default: return;
  }
}

}  // namespace Marovia
