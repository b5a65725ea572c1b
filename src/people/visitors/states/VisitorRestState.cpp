/*
 * Seats a visitor for a timed rest in an arena building, then stands it up and sends it to pay.
 * The constructor narrows the controller to ArenaBuildingFsmImpl; with a controller of another
 * type the pointer is null and the handler returns at once.
 */
#include "people/visitors/states/VisitorRestState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/ArenaBuildingFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorRestState::VisitorRestState(Visitor* visitor)
    : TouristFSMState(visitor), _fsmImpl(dynamic_cast<ArenaBuildingFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::GoToRest);
}
VisitorRestState::~VisitorRestState() = default;

void VisitorRestState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::GotoRestMsg) || datas.empty() || !_fsmImpl || !_building) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  // A null task is tolerated here and in the callback: the trigger lookup is skipped and null is
  // passed on instead.
  SeatOn(RelatedPoint(_task ? _building->FindTrigger(_task->CustomId) : nullptr, 0));
  _visitor->PlayAnimation(VisitorAnimState::Front_sit, false, true);
  std::weak_ptr<VisitorRestState> weak = WeakSelf<VisitorRestState>();
  PerformDelay(
      _fsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::GoToRest)),
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        s->StandUpAt(s->_task ? s->_building->FindTrigger(s->_task->CustomId) : nullptr, PersonDir::None);
        s->_fsmImpl->VisitorPrepareToPay(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
