/*
 * Walks a shopper to its consult point and chooses on arrival who serves it. Enter finds the point
 * from the task and starts the walk; Arrived asks for a salesman and otherwise turns the visitor
 * over to the manual state. Without a task or a matching point no walk starts.
 */
#include "people/visitors/states/VisitorConsultState.h"

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"

namespace Marovia {

VisitorConsultState::VisitorConsultState(Visitor* visitor) : TouristFSMState(visitor) {
  Name = VisitorStateName(VisitorFSMState::Consult);
}
VisitorConsultState::~VisitorConsultState() = default;

void VisitorConsultState::OnHandleMessage(int32_t cmd, const sys::Args& datas) {
  TouristFSMState::OnHandleMessage(cmd, datas);
  if (cmd != static_cast<int32_t>(VisitorFSMMsg::Enter) || datas.empty() || !_building || !FsmImpl) return;
  auto task = sys::ArgAt<std::shared_ptr<TaskInfo>>(datas, 0);
  BITrigger* point = task ? _building->FindTrigger(task->CustomId) : nullptr;
  if (!point) return;
  std::weak_ptr<VisitorConsultState> weak = WeakSelf<VisitorConsultState>();
  _visitor->Walk(
      _building->StandALocPos(point),
      [weak] {
        if (auto s = weak.lock()) s->Arrived();
      },
      point->StandDirA, true);
}

// Staff is checked here and not at Enter, so a salesman hired or removed during the walk is taken
// into account.
void VisitorConsultState::Arrived() {
  if (FsmImpl->HadEmployee(EmployeeType::Salesman)) FsmImpl->SaleToConsult(_visitor);
  else FsmImpl->VisitorToManualState(_visitor, VisitorManualType::Consult);
}

}  // namespace Marovia
