/*
 * Runs a pub drink in two messages. PubSitDownMsg seats the visitor and places the order;
 * PubOderDrinkMsg plays the drinking pose and starts a delay, after which EndDrinking undoes the
 * seating and leads to payment. Sitting has to come first, because SitDown saves the z that
 * EndDrinking restores. Each of the two messages replaces _task, which is read again when the
 * delay ends.
 */
#include "people/visitors/states/VisitorPubDrinkState.h"

#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "data/records/BuildingRecords.h"
#include "facilities/kinds/PubFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;
using M = VisitorFSMMsg;

VisitorPubDrinkState::VisitorPubDrinkState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Drink_Pub);
}
VisitorPubDrinkState::~VisitorPubDrinkState() = default;

void VisitorPubDrinkState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (datas.empty() || !_building) return;
  // Other messages stop here, before _task is overwritten, so the task of a running drink stays in
  // place.
  if (cmd != static_cast<int32_t>(M::PubSitDownMsg) && cmd != static_cast<int32_t>(M::PubOderDrinkMsg)) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!_task) return;
  if (cmd == static_cast<int32_t>(M::PubSitDownMsg)) SitDown();
  else Drink();
}

void VisitorPubDrinkState::SitDown() {
  BITrigger* place = _building->FindTrigger(_task->CustomId);
  if (!place) return;
  // Read before the visitor is put under the seat, where its local z becomes 0.
  _visitorLocZ = _visitor->transform()->localPosition().z;
  _visitor->Leave();
  _visitor->HideShadow(true);
  if (BITrigger* seat = RelatedPoint(place, 0)) {
    _visitor->transform()->SetParent(seat->transform(), false);
    _visitor->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    switch (seat->StandDirA) {
      case PersonDir::LeftUp: _visitor->PlayAnimation(A::Back_sit, true, true); break;
      case PersonDir::RigthUp: _visitor->PlayAnimation(A::Back_sit, false, true); break;
      case PersonDir::LeftDown: _visitor->PlayAnimation(A::Front_sit, true, true); break;
      default: break;
    }
  }
  // The order needs the place and a pub controller but not the seat, so it goes ahead even when no
  // seat was found.
  auto* pub = dynamic_cast<PubFsmImpl*>(FsmImpl);
  if (!pub) return;
  if (pub->HadEmployee(EmployeeType::Waiter)) pub->AddWaiterOrderTask(_visitor, place->FacilityType, place->CustomId);
  else pub->VisitorToManualState(_visitor, VisitorManualType::OrderPubDrink);
}

// Changes only the pose and starts the timer; it does not move the visitor and relies on SitDown
// having seated it.
void VisitorPubDrinkState::Drink() {
  BITrigger* seat = RelatedPoint(_building->FindTrigger(_task->CustomId), 0);
  if (seat) {
    switch (seat->StandDirA) {
      case PersonDir::LeftUp: _visitor->PlayAnimation(A::Back_juice, true, true); break;
      case PersonDir::RigthUp: _visitor->PlayAnimation(A::Back_juice, false, true); break;
      case PersonDir::LeftDown: _visitor->PlayAnimation(A::Front_juice, true, true); break;
      default: break;
    }
  }
  if (!FsmImpl) return;
  std::weak_ptr<VisitorPubDrinkState> weak = WeakSelf<VisitorPubDrinkState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::Drink_Pub)),
      [weak] {
        if (auto s = weak.lock()) s->EndDrinking();
      },
      nullptr);
}

void VisitorPubDrinkState::EndDrinking() {
  BITrigger* place = _building->FindTrigger(_task->CustomId);
  if (place) {
    if (auto slot = _building->FindFacilityData(place)) slot->SetIdle();
  }
  _visitor->HideShadow(false);
  // Pairs with the Leave in SitDown; bId is used when the building has no data record.
  _visitor->Join(_building->Data ? _building->Data->Id : _building->bId);
  _visitor->transform()->SetParent(_building->transform(), false);
  if (place) {
    // The stand point gives x and y, the saved value gives z: a stand point of (2, 3, 9) with a
    // saved z of 4 puts the visitor at (2, 3, 4).
    engine::Vector3 at = _building->StandALocPos(place);
    at.z = _visitorLocZ;
    _visitor->transform()->SetLocalPosition(at);
  }
  FsmImpl->VisitorPrepareToPay(_visitor);
}

}  // namespace Marovia
