/*
 * Times one turn at a game machine: Enter keeps the task and starts a standing animation and a
 * wait, and the end of the wait releases the machine and requests another game. The stored task
 * links the two halves, since it names the machine to release.
 */
#include "people/visitors/states/VisitorSitPlayGameState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/kinds/YLZXFsmImpl.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

using A = VisitorAnimState;

VisitorSitPlayGameState::VisitorSitPlayGameState(Visitor* visitor) : TouristFSMState(visitor), _ylzxfsmImpl(dynamic_cast<YLZXFsmImpl*>(FsmImpl)) {
  Name = VisitorStateName(VisitorFSMState::YLZX_PlayGame);
}
VisitorSitPlayGameState::~VisitorSitPlayGameState() = default;

void VisitorSitPlayGameState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_ylzxfsmImpl || !_building) return;
  _task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  _visitor->PlayAnimation(A::Back_standplay, true, true);
  // The callback holds only a weak pointer, so a pending wait does not keep a discarded state
  // alive.
  std::weak_ptr<VisitorSitPlayGameState> weak = WeakSelf<VisitorSitPlayGameState>();
  PerformDelay(
      _ylzxfsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::YLZX_PlayGame)),
      [weak] {
        auto s = weak.lock();
        if (!s) return;
        // Without a task there is no machine to release, yet the visitor still gets its next game.
        if (s->_task)
          if (auto slot = s->_building->FindFacilityData(s->_task->FacilityType, s->_task->CustomId)) slot->SetIdle();
        s->_ylzxfsmImpl->RandomSelectionGame(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
