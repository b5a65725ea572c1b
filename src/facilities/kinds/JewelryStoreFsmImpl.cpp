/*
 * Plans a visit as a chain of queued tasks and moves along it with NextTask. TryToConsume queues
 * the consultation and the walk to a chair or show case, ConsultComplete frees the consulting
 * place and moves on, VisitorToRest adds the way up to a sofa, and GoDownStair the way back and
 * the payment step. Each place is claimed when its tasks are queued, not when the visitor gets
 * there.
 */
#include "facilities/kinds/JewelryStoreFsmImpl.h"

#include "data/records/BuildingRecords.h"
#include "engine/random/Random.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/JewelryStore.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorConsultState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorJewelryPickUp.h"
#include "people/visitors/states/VisitorLiftState.h"
#include "people/visitors/states/VisitorPayState.h"

namespace Marovia {

namespace {
using F = FacilityType;
using S = VisitorFSMState;
using M = VisitorFSMMsg;

}  // namespace

JewelryStoreFsmImpl::JewelryStoreFsmImpl(Building* building)
    : BuildingFsmImpl(building), _jewelryStore(dynamic_cast<JewelryStore*>(building)) {}
JewelryStoreFsmImpl::~JewelryStoreFsmImpl() = default;

int32_t JewelryStoreFsmImpl::Capacity() {
  return _building ? _building->FindFacilityCount(F::JewelryChairFacilityPoint) +
                         _building->FindFacilityCount(F::JewelryShowFacilityPoint)
                   : 0;
}

bool JewelryStoreFsmImpl::CanEnter() { return _building && VisitorCount() < _building->EnterLineUpCount() + Capacity(); }

void JewelryStoreFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  // Needs the building's Data for the type, so the entry is noted only when that is present.
  if (_building && _building->Data) visitor->Data->EnterBuilding(_building->Data->Type, _bId);
  auto fsm = VisitMachine(visitor);
  fsm->Add(std::make_shared<VisitorConsultState>(visitor));
  fsm->Add(std::make_shared<VisitorJewelryPickUp>(visitor));
  fsm->Add(std::make_shared<VisitorLiftState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

bool JewelryStoreFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building || !CanConsult()) return false;
  auto chair = _building->FindIdleFacility(F::JewelryChairFacilityPoint, true, nullptr);
  auto show = _building->FindIdleFacility(F::JewelryShowFacilityPoint, true, nullptr);
  // Nothing has been queued or claimed up to here, so a refused visitor is unchanged.
  if (!chair && !show) return false;
  // Has to come before the tasks below, so that the consultation precedes the walk to the chosen
  // place.
  HandleConsult(visitor, isLineUp);
  // The draw happens only when both are free: an odd number such as 37 picks the show case, an
  // even one such as 38 the chair. With one kind free, that kind is taken.
  const bool toShow = chair && show ? engine::Random::Range(1, 101) % 2 == 1 : static_cast<bool>(show);
  auto place = toShow ? show : chair;
  visitor->AddTask(Step(S::Walk, M::Enter, _bId, place->Type, place->Id));
  visitor->AddTask(Step(S::JewelryPickUp, toShow ? M::EnterShowCaseMsg : M::EnterChairMsg, _bId, place->Type, place->Id));
  // Claimed already now, so the place is still there for this visitor when the consultation ends.
  place->VisitorUse(visitor->Data->Id);
  return true;
}

void JewelryStoreFsmImpl::ConsultComplete(Visitor* visitor) {
  if (!visitor || !_building) return;
  if (!visitor->Data->TaskInfos.empty()) {
    const auto& task = visitor->FirstTask();
    // The first task is still the consultation and names its place. It has to be read before
    // NextTask moves on, and the place freed before the queue is called.
    if (auto slot = _building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  }
  NotiVisitorLineUp();
  visitor->NextTask();
}

namespace {
// A tweened stair step to the point's stand point A.
std::shared_ptr<TaskInfo> Stair(const Building& b, const BITrigger* point, PersonDir dir, float seconds) {
  auto task = std::make_shared<TaskInfo>(VisitorStateName(S::Lift), static_cast<int32_t>(M::ClimbStairsMsg),
                                         b.StandALocPos(point));
  task->Dir = dir;
  task->TweenCostTime = seconds;
  return task;
}
// An ordinary walk, used to reach the first stair point; the flights themselves use Stair, which
// sets a direction and a duration.
std::shared_ptr<TaskInfo> WalkTo(const Building& b, const BITrigger* point) {
  return std::make_shared<TaskInfo>(VisitorStateName(S::Walk), static_cast<int32_t>(M::Enter), b.StandALocPos(point));
}
}  // namespace

void JewelryStoreFsmImpl::VisitorToRest(Visitor* visitor) {
  if (!visitor || !_building) return;
  auto sofa = _building->FindIdleFacility(F::JewelrySofaFacilityPoint, true, nullptr);
  const auto* up = _jewelryStore ? &_jewelryStore->StairUpTriggers : nullptr;
  // The sofa and all three stair points are checked before any task is added, so a visitor is not
  // left with half a route.
  if (!sofa || !up || up->size() < 3 || !(*up)[0] || !(*up)[1] || !(*up)[2]) {
    // No way up: the visitor pays instead.
    VisitorPrepareToPay(visitor);
    return;
  }
  visitor->AddTask(WalkTo(*_building, (*up)[0].Get()));
  // The first flight takes 1.6 s and the second 1.0 s; GoDownStair runs the same times in reverse
  // order, 1.0 s and then 1.6 s.
  visitor->AddTask(Stair(*_building, (*up)[1].Get(), PersonDir::RigthUp, 1.6f));
  visitor->AddTask(Stair(*_building, (*up)[2].Get(), PersonDir::LeftUp, 1.0f));
  visitor->AddTask(Step(S::Walk, M::Enter, _bId, sofa->Type, sofa->Id));
  visitor->AddTask(Step(S::JewelryPickUp, M::EnterSofaMsg, _bId, sofa->Type, sofa->Id));
  sofa->VisitorUse(visitor->Data->Id);
  visitor->NextTask();
}

void JewelryStoreFsmImpl::GoDownStair(Visitor* visitor) {
  if (!visitor || !_building) return;
  const auto* down = _jewelryStore ? &_jewelryStore->StairDownTriggers : nullptr;
  // Without a full set of points the stairs are left out and the payment step follows directly.
  if (down && down->size() >= 3 && (*down)[0] && (*down)[1] && (*down)[2]) {
    visitor->AddTask(WalkTo(*_building, (*down)[0].Get()));
    visitor->AddTask(Stair(*_building, (*down)[1].Get(), PersonDir::RigthDown, 1.0f));
    visitor->AddTask(Stair(*_building, (*down)[2].Get(), PersonDir::LeftDown, 1.6f));
  }
  // This step is tied to no facility, hence type None and an empty id; the SpecialPay message
  // tells the pick-up state what to do.
  visitor->AddTask(Step(S::JewelryPickUp, M::SpecialPay, _bId, F::None, ""));
  visitor->NextTask();
}

}  // namespace Marovia
