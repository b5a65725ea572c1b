/*
 * Moves a diner from the building's floor onto the chair's seat for the meal and back again before
 * payment. Enter saves the depth, leaves the walk grid and reparents the visitor; EndEating
 * reverses those steps, so a change to one side needs its counterpart in the other. Between them
 * the state keeps the task, from which the chair is found again.
 */
#include "people/visitors/states/VisitorBuffetEatState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "data/records/BuildingRecords.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/BuffetFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;

VisitorBuffetEatState::VisitorBuffetEatState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::BuffetEat);
}
VisitorBuffetEatState::~VisitorBuffetEatState() = default;

void VisitorBuffetEatState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* chair = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  if (!chair) return;
  BITrigger* seat = !chair->Relates.empty() ? chair->Relates.front().Get() : nullptr;
  // Read the depth before SetParent: a local position is relative to the parent, and under the
  // seat it is set to zero.
  _visitorLocZ = _visitor->transform()->localPosition().z;
  _visitor->Leave();
  _visitor->HideShadow(true);
  if (seat) {
    _visitor->transform()->SetParent(seat->transform(), false);
    _visitor->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    // Both Up directions use the back view and both Down directions the front view; the first flag
    // is true for the left-hand ones.
    switch (seat->StandDirA) {
      case PersonDir::LeftUp: _visitor->PlayAnimation(A::Back_food, true, true); break;
      case PersonDir::RigthUp: _visitor->PlayAnimation(A::Back_food, false, true); break;
      case PersonDir::LeftDown: _visitor->PlayAnimation(A::Front_food, true, true); break;
      case PersonDir::RigthDown: _visitor->PlayAnimation(A::Front_food, false, true); break;
      default: break;
    }
  }
  std::weak_ptr<VisitorBuffetEatState> weak = WeakSelf<VisitorBuffetEatState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::BuffetEat)),
      [weak] {
        if (auto s = weak.lock()) s->EndEating();
      },
      nullptr);
  if (!chair->ExtraObjs.empty() && chair->ExtraObjs[0]) chair->ExtraObjs[0]->SetActive(true);
}

void VisitorBuffetEatState::EndEating() {
  BITrigger* chair = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  auto* buffet = dynamic_cast<BuffetFsmImpl*>(FsmImpl);
  // The cleaner gets the task here, and the slot is not set idle in this method, unlike a plain
  // meal in VisitorEatState.
  if (buffet) buffet->SetCleanerTask(_task);
  _visitor->HideShadow(false);
  if (chair && !chair->ExtraObjs.empty() && chair->ExtraObjs[0]) chair->ExtraObjs[0]->SetActive(false);
  _visitor->Join(_building->Data ? _building->Data->Id : _building->bId);
  // The building must be the parent again before the standing position is set, because that
  // position is local to it. The saved depth then replaces the z from StandALocPos.
  _visitor->transform()->SetParent(_building->transform(), false);
  if (chair) {
    engine::Vector3 at = _building->StandALocPos(chair);
    at.z = _visitorLocZ;
    _visitor->transform()->SetLocalPosition(at);
    _visitor->PlayIdleAnimation(chair->StandDirA);
  }
  // A machine that is not a BuffetFsmImpl still gets its payment, through the general route.
  if (buffet) buffet->VisitorToPay(_visitor, false);
  else FsmImpl->VisitorPrepareToPay(_visitor);
}

}  // namespace Marovia
