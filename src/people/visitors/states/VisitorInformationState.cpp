/*
 * Plays the asking animation on Enter, waits for the Information time and then calls VisitorToExit
 * on the controller. The visitor is not seated, so nothing has to be undone afterwards and the
 * task is not kept beyond Enter.
 */
#include "people/visitors/states/VisitorInformationState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorInformationState::VisitorInformationState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Information);
}
VisitorInformationState::~VisitorInformationState() = default;

void VisitorInformationState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !FsmImpl || !_building) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  const BITrigger* place = _building->FindTrigger(task->CustomId);
  // FMark 0 sets the flag to true; another mark, or a place that is not found, sets it to false.
  _visitor->PlayAnimation(VisitorAnimState::Back_ask, place && place->FMark == 0, true);
  std::weak_ptr<VisitorInformationState> weak = WeakSelf<VisitorInformationState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::Information)),
      [weak] {
        // The controller is tested again because Enter's check is a whole wait old by now.
        if (auto s = weak.lock(); s && s->FsmImpl) s->FsmImpl->VisitorToExit(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
