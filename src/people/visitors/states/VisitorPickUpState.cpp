/*
 * Waits out a shopper's pick-up time, sets the shelf idle and moves the visitor to its next task.
 * Enter starts the delay and Picked finishes the work; GotoPay is separate and has an effect only
 * under a gift store controller.
 */
#include "people/visitors/states/VisitorPickUpState.h"

#include "facilities/core/Building.h"
#include "facilities/kinds/GiftStoreFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using M = VisitorFSMMsg;

VisitorPickUpState::VisitorPickUpState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::PickUp);
}
VisitorPickUpState::~VisitorPickUpState() = default;

void VisitorPickUpState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (!FsmImpl) return;
  if (cmd == static_cast<int32_t>(M::GotoPay)) {
    if (auto* store = dynamic_cast<GiftStoreFsmImpl*>(FsmImpl)) store->VisitorToPay(_visitor);
    return;
  }
  if (cmd != static_cast<int32_t>(M::Enter)) return;
  // Only the id used to look up the time depends on the building type; the state's name stays
  // PickUp.
  const auto id = _bType == MaroviaCommon::BuildingType::GiftStore ? VisitorFSMState::PickGift : VisitorFSMState::PickUp;
  std::weak_ptr<VisitorPickUpState> weak = WeakSelf<VisitorPickUpState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(id)),
      [weak] {
        if (auto s = weak.lock()) s->Picked();
      },
      nullptr);
}

void VisitorPickUpState::Picked() {
  // The shelf is found through the visitor's first task, so it is released before NextTask moves
  // the visitor on.
  if (_building && !_visitor->Data->TaskInfos.empty()) {
    const auto& task = _visitor->FirstTask();
    if (auto shelf = _building->FindFacilityData(task->FacilityType, task->CustomId)) shelf->SetIdle();
  }
  _visitor->NextTask();
}

}  // namespace Marovia
