/*
 * Seats a visitor at a slot machine for a timed game. Enter finds the seat through the machine's
 * trigger and starts the wait; its callback looks the trigger up again from the stored task,
 * stands the visitor up and asks the controller for another game.
 */
#include "people/visitors/states/VisitorSitPlaySlotState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/YLZXFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;

VisitorSitPlaySlotState::VisitorSitPlaySlotState(Visitor* visitor)
    : TouristFSMState(visitor), _ylzxfsmImpl(dynamic_cast<YLZXFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::YLZX_PlaySlot);
}
VisitorSitPlaySlotState::~VisitorSitPlaySlotState() = default;

void VisitorSitPlaySlotState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_ylzxfsmImpl || !_building) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  // The task names the machine, not the seat: the seat is the machine trigger's related point 0.
  // Without a task the lookup starts from null.
  BITrigger* seat = RelatedPoint(_task ? _building->FindTrigger(_task->CustomId) : nullptr, 0);
  SeatOn(seat);
  // Just these two seat directions start a playing animation; with another direction, or no seat,
  // this handler starts none.
  if (seat && seat->StandDirA == PersonDir::RigthDown) _visitor->PlayAnimation(A::Front_sitplay, false, true);
  else if (seat && seat->StandDirA == PersonDir::LeftUp) _visitor->PlayAnimation(A::Back_sitplay, true, true);
  std::weak_ptr<VisitorSitPlaySlotState> weak = WeakSelf<VisitorSitPlaySlotState>();
  PerformDelay(
      _ylzxfsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::YLZX_PlaySlot)),
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->StandUpAt(s->_task ? s->_building->FindTrigger(s->_task->CustomId) : nullptr, PersonDir::LeftUp);
        s->_ylzxfsmImpl->RandomSelectionGame(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
