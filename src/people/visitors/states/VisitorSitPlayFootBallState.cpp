/*
 * Times one turn at a football table and passes the visitor on. Enter stores the task, picks an
 * animation by the table's mark and starts a wait; when it ends, the callback frees the table and
 * asks the controller for another game.
 */
#include "people/visitors/states/VisitorSitPlayFootBallState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/YLZXFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;

// The cast gives null when the building's controller is of another kind, and OnHandleMessage then
// ignores Enter.
VisitorSitPlayFootBallState::VisitorSitPlayFootBallState(Visitor* visitor) : TouristFSMState(visitor), _ylzxfsmImpl(dynamic_cast<YLZXFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::YLZX_PlayFootBall);
}
VisitorSitPlayFootBallState::~VisitorSitPlayFootBallState() = default;

void VisitorSitPlayFootBallState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_ylzxfsmImpl || !_building) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* table = _building->FindTrigger(_task ? _task->CustomId : std::string());
  // FMark 3 leaves remainder 1 and plays the front view; FMark 2, or a table that is not found,
  // plays the back view.
  if (table && table->FMark % 2 != 0) _visitor->PlayAnimation(A::Front_tablesoccer, true, true);
  else _visitor->PlayAnimation(A::Back_tablesoccer, false, true);
  std::weak_ptr<VisitorSitPlayFootBallState> weak = WeakSelf<VisitorSitPlayFootBallState>();
  PerformDelay(
      _ylzxfsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::YLZX_PlayFootBall)),
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        // The table goes idle before the next game is chosen, so that choice already sees it as
        // free.
        if (s->_task)
          if (auto slot = s->_building->FindFacilityData(s->_task->FacilityType, s->_task->CustomId)) slot->SetIdle();
        s->_ylzxfsmImpl->RandomSelectionGame(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
