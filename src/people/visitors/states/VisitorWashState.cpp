/*
 * Plays the hand-washing animation for a time set by the building's controller, then releases the
 * basin and sends the visitor out. The task travels inside the callback instead of being stored in
 * the state.
 */
#include "people/visitors/states/VisitorWashState.h"

#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorWashState::VisitorWashState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Wash);
}
VisitorWashState::~VisitorWashState() = default;

void VisitorWashState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !FsmImpl || !_building) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  _visitor->PlayAnimation(VisitorAnimState::Back_washhand, false, true);
  std::weak_ptr<VisitorWashState> weak = WeakSelf<VisitorWashState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::Wash)),
      [weak, task] {
        auto s = weak.lock();
        // Building and controller are checked again, because the check made on Enter may no longer
        // hold after the wait.
        if (!s || !s->_building || !s->FsmImpl) return;
        // A basin that is not found is skipped, and the visitor still leaves. Otherwise it is
        // freed before the exit.
        if (auto basin = s->_building->FindFacilityData(task->FacilityType, task->CustomId)) basin->SetIdle();
        s->FsmImpl->VisitorToExit(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
