/*
 * Keeps a visitor asking at a service centre for a time that depends on the building type, then
 * frees the place and sends the visitor to the exit. Enter starts the animation and a single
 * delay, and the delayed callback does the rest.
 */
#include "people/visitors/states/VisitorServiceAskState.h"

#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorServiceAskState::VisitorServiceAskState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::ServiceAsk);
}
VisitorServiceAskState::~VisitorServiceAskState() = default;

void VisitorServiceAskState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !FsmImpl || !_building) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  if (!task) return;
  _visitor->PlayAnimation(VisitorAnimState::Back_ask, false, true);
  // Building types other than ServiceCenter_3F get the F2 time.
  const VisitorFSMState timeId = _bType == MaroviaCommon::BuildingType::ServiceCenter_3F ? VisitorFSMState::ServiceAsk_F3
                                                                                       : VisitorFSMState::ServiceAsk_F2;
  std::weak_ptr<VisitorServiceAskState> weak = WeakSelf<VisitorServiceAskState>();
  PerformDelay(
      FsmImpl->CalcBehaviorTime(static_cast<int32_t>(timeId)),
      [weak, task] {
        auto s = weak.lock();
        if (!s || !s->_building || !s->FsmImpl) return;
        if (auto place = s->_building->FindFacilityData(task->FacilityType, task->CustomId)) place->SetIdle();
        s->FsmImpl->VisitorToExit(s->_visitor);
      },
      nullptr);
}

}  // namespace Marovia
