/*
 * Runs a visit to the deck. AddVisitor gives the visitor the states for using a place, paying and
 * leaving; TryToConsume picks an idle seat or telescope, queues a walk and a use task for it, and
 * holds the place before the tasks run. The capacity is counted once at construction, while idle
 * places are looked up afresh on each try.
 */
#include "facilities/kinds/ObservationDeckFsmImpl.h"

#include "data/records/BuildingRecords.h"
#include "engine/random/Random.h"
#include "facilities/kinds/ObservationDeck.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/ObservationDeckSitState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorPayState.h"

namespace Marovia {

namespace {
using F = FacilityType;
using S = VisitorFSMState;
using M = VisitorFSMMsg;

// Both tasks carry the same place, so the visitor uses the one walked to. Seats and telescopes
// share one state, and the message tells it which use is meant.
void Queue(Visitor* v, int32_t bId, const FacilityData& place, M msg) {
  v->AddTask(std::make_shared<TaskInfo>(VisitorStateName(S::Walk), 0, bId, place.Type, place.Id));
  v->AddTask(std::make_shared<TaskInfo>(VisitorStateName(S::ObservationDeckSitState), static_cast<int32_t>(msg), bId,
                                        place.Type, place.Id));
}
}  // namespace

ObservationDeckFsmImpl::ObservationDeckFsmImpl(Building* building)
    : BuildingFsmImpl(building), _observationDeck(dynamic_cast<ObservationDeck*>(building)) {
  // Places are counted whether idle or not: with 6 seats and 2 telescopes, CanEnter admits while
  // fewer than 8 visitors are counted.
  if (_building)
    _capacity = _building->FindFacilityCount(F::ObservationDickSit) + _building->FindFacilityCount(F::ObservationDickTelescope);
}
ObservationDeckFsmImpl::~ObservationDeckFsmImpl() = default;

int32_t ObservationDeckFsmImpl::GetIdleFacilityInBuildCount() const {
  return _building ? _building->FindIdleFacilitiesCount(F::ObservationDickSit) +
                         _building->FindIdleFacilitiesCount(F::ObservationDickTelescope)
                   : 0;
}

void ObservationDeckFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  if (_building && _building->Data) visitor->Data->EnterBuilding(_building->Data->Type, _bId);
  auto fsm = VisitMachine(visitor);
  fsm->Add(std::make_shared<ObservationDeckSitState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

bool ObservationDeckFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return false;
  auto seat = _building->FindIdleFacility(F::ObservationDickSit, true, nullptr);
  auto telescope = _building->FindIdleFacility(F::ObservationDickTelescope, true, nullptr);
  if (!seat && !telescope) return false;
  // The old tasks are dropped only once a place is known to be free, so a false return leaves the
  // visitor's tasks as they were.
  visitor->CompleteAllTask();
  if (isLineUp) {
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  // The draw happens only when both kinds are free: 37 is odd and gives the telescope, 38 the
  // seat. With one kind free, that one is taken.
  const bool toTelescope = seat && telescope ? engine::Random::Range(1, 101) % 2 == 1 : static_cast<bool>(telescope);
  if (toTelescope) GotoTelescope(visitor, telescope);
  else GotoSit(visitor, seat);
  visitor->PerformTask();
  return true;
}

// The seat must not be null. TryToConsume keeps to this, since without a seat its choice falls on
// the telescope.
void ObservationDeckFsmImpl::GotoSit(Visitor* visitor, const std::shared_ptr<FacilityData>& seat) {
  Queue(visitor, _bId, *seat, M::ObservationDeckSitMsg);
  seat->VisitorUse(visitor->Data->Id);
}

void ObservationDeckFsmImpl::GotoTelescope(Visitor* visitor, const std::shared_ptr<FacilityData>& telescope) {
  if (!visitor || !telescope) return;
  Queue(visitor, _bId, *telescope, M::ObservationDeckTelescopeMsg);
  telescope->VisitorUse(visitor->Data->Id);
}

void ObservationDeckFsmImpl::VisitorToExit(Visitor* visitor) {
  NotiVisitorLineUp();
  BuildingFsmImpl::VisitorToExit(visitor);
}

}  // namespace Marovia
