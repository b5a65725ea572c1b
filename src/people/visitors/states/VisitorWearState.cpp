/*
 * Moves a visitor into the fitting room named by its task on the Enter message, hides it and
 * starts a delay. When the delay runs out, Worn looks the room up again, stands the visitor up,
 * shows it and sends it to pay. The task and the depth saved on entry link the two steps.
 */
#include "people/visitors/states/VisitorWearState.h"

#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/ClothingShopFsmImpl.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorWearState::VisitorWearState(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ClothingShopFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::Wear);
}
VisitorWearState::~VisitorWearState() = default;

void VisitorWearState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_fsmImpl || !_building) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* room = _task ? _building->FindTrigger(_task->CustomId) : nullptr;
  if (!room) return;
  _visitor->Data->MarkValue = PersonMarkValue::None;
  // Read before the new parent and local position overwrite it; Worn passes it to StandUp.
  _visitorZ = _visitor->transform()->localPosition().z;
  _visitor->Leave();
  _visitor->transform()->SetParent(room->transform()->parent(), false);
  _visitor->transform()->SetLocalPosition(room->transform()->localPosition());
  _visitor->ShowPlayer(false);
  // The delay holds a weak reference, so a state destroyed during the try-on is not kept alive and
  // its callback does nothing.
  std::weak_ptr<VisitorWearState> weak = WeakSelf<VisitorWearState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::Wear)),
      [weak] {
        if (auto s = weak.lock()) s->Worn();
      },
      nullptr);
}

// Scheduled only after OnHandleMessage has checked _fsmImpl, _building and _task, hence no null
// checks here.
void VisitorWearState::Worn() {
  BITrigger* room = _building->FindTrigger(_task->CustomId);
  StandUp(room, _visitorZ, PersonDir::None);
  _visitor->ShowPlayer(true);
  _fsmImpl->VisitorToPay(_visitor);
}

}  // namespace Marovia
