/*
 * Seats a diner and gets its order started. Enter finds the chair from the task, attaches the
 * visitor to the chair's first related point, picks a sitting pose and calls Resume, which chooses
 * between a waiter task and the manual order step. Resume takes the chair from the visitor's first
 * task, so it does not depend on the arguments of Enter.
 */
#include "people/visitors/states/VisitorOrderState.h"

#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/RestaurantFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using A = VisitorAnimState;

VisitorOrderState::VisitorOrderState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::OrderFood);
}
VisitorOrderState::~VisitorOrderState() = default;

void VisitorOrderState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* chair = task ? _building->FindTrigger(task->CustomId) : nullptr;
  if (!chair) return;
  _visitor->Leave();
  _visitor->HideShadow(true);
  // A chair without a related point leaves the visitor where it is, but the order still goes
  // ahead.
  BITrigger* seat = !chair->Relates.empty() ? chair->Relates.front().Get() : nullptr;
  if (seat) {
    _visitor->transform()->SetParent(seat->transform(), false);
    _visitor->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    switch (seat->StandDirA) {
      case PersonDir::LeftUp: _visitor->PlayAnimation(A::Back_sit, true, true); break;
      case PersonDir::RigthUp: _visitor->PlayAnimation(A::Back_sit, false, true); break;
      case PersonDir::LeftDown: _visitor->PlayAnimation(A::Front_sit, true, true); break;
      case PersonDir::RigthDown:
      case PersonDir::Left: _visitor->PlayAnimation(A::Front_sit, false, true); break;
      default: break;
    }
  }
  // For this building type the chair's FMark replaces the pose chosen from the seat's direction: 1
  // shows the back, any other value the front.
  if (_bType == mc::BuildingType::WestrnRestaurant) {
    if (chair->FMark == 1) _visitor->PlayAnimation(A::Back_sit, false, true);
    else _visitor->PlayAnimation(A::Front_sit, true, true);
  }
  Resume();
}

void VisitorOrderState::Resume() {
  auto* restaurant = dynamic_cast<RestaurantFsmImpl*>(FsmImpl);
  // FirstTask is called below only once the task list is known to hold an entry.
  if (!restaurant || !_visitor->Data || _visitor->Data->TaskInfos.empty()) return;
  BITrigger* chair = _building->FindTrigger(_visitor->FirstTask()->CustomId);
  if (!chair) return;
  if (restaurant->HadEmployee(EmployeeType::Waiter)) restaurant->AddWaiterOrderTask(_visitor, chair->FacilityType, chair->CustomId);
  else restaurant->VisitorToManualState(_visitor, VisitorManualType::Order);
}

}  // namespace Marovia
