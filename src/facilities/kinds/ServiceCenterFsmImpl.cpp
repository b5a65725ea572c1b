/*
 * Admits visitors up to the number of ask places and gives each a state machine of its own. When a
 * place is idle, TryToConsume queues the walk to it and the question there, then starts the
 * visitor on them.
 */
#include "facilities/kinds/ServiceCenterFsmImpl.h"

#include "facilities/core/Building.h"
#include "facilities/kinds/ServiceCenter.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorServiceAskState.h"
#include "people/visitors/states/VisitorWalkState.h"

namespace Marovia {

// The ask places are counted once, here, and CanEnter and Capacity both answer from that number.
// With 2 places a third visitor is refused, as 2 < 2 fails; a null building gives 0 and admits
// nobody.
ServiceCenterFsmImpl::ServiceCenterFsmImpl(Building* building)
    : BuildingFsmImpl(building),
      _serviceCenter(dynamic_cast<ServiceCenter*>(building)),
      _askFacilityCount(building ? building->FindFacilityCount(FacilityType::ServiceAsk) : 0) {}
ServiceCenterFsmImpl::~ServiceCenterFsmImpl() = default;

bool ServiceCenterFsmImpl::CanEnter() { return VisitorCount() < _askFacilityCount; }
int32_t ServiceCenterFsmImpl::Capacity() { return _askFacilityCount; }

void ServiceCenterFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorServiceAskState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm), true);
}

// The place is looked up before the visitor's tasks are touched, so a refused visitor keeps the
// tasks it had.
bool ServiceCenterFsmImpl::TryToConsume(Visitor* visitor, bool) {
  auto place = _building ? _building->FindIdleFacility(FacilityType::ServiceAsk, true, nullptr) : nullptr;
  if (!visitor || !place) return false;
  visitor->CompleteAllTask();
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, _bId, FacilityType::ServiceAsk, place->Id));
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::ServiceAsk), 0, _bId, FacilityType::ServiceAsk, place->Id));
  // Claimed under the visitor's id before the walk starts, not on arrival.
  place->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
  return true;
}

}  // namespace Marovia
