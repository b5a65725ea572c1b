/*
 * Runs a visitor's stay in the gift store as a chain of states: consult, pick up, pay, exit.
 * AddVisitor builds the chain, TryToConsume admits a visitor to a consult point, ConsultComplete
 * queues the shelf steps, and VisitorToPay ends the shopping. The shared _shoppingVisitorCount
 * rises in ConsultComplete and falls once per visitor, either there or in VisitorToPay, so the
 * admission bound depends on those calls staying paired.
 */
#include "facilities/kinds/GiftStoreFsmImpl.h"

#include <algorithm>

#include "data/records/BuildingRecords.h"
#include "facilities/core/Building.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorConsultState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorPickUpState.h"

namespace Marovia {

namespace {
using F = FacilityType;
using S = VisitorFSMState;

}  // namespace

GiftStoreFsmImpl::GiftStoreFsmImpl(Building* building) : BuildingFsmImpl(building) {}
GiftStoreFsmImpl::~GiftStoreFsmImpl() = default;

// The limit here is the line-up length; the bound on shoppers applies later, in TryToConsume.
bool GiftStoreFsmImpl::CanEnter() { return _building && VisitorCount() < _building->EnterLineUpCount(); }

void GiftStoreFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  if (_building && _building->Data) visitor->Data->EnterBuilding(_building->Data->Type, _bId);
  auto fsm = VisitMachine(visitor);
  fsm->Add(std::make_shared<VisitorConsultState>(visitor));
  fsm->Add(std::make_shared<VisitorPickUpState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

bool GiftStoreFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return false;
  // Those still consulting will shop next: counting them too keeps the bound when the shop has
  // more than one consult point.
  if (_shoppingVisitorCount + ConsultingVisitorCount() > MaxShoppingVisitorCount - 1) return false;
  if (_building->FindIdleFacilitiesCount(F::GiftStoreGoodsShelf) == 0 || !CanConsult()) return false;
  HandleConsult(visitor, isLineUp);
  return true;
}

int32_t GiftStoreFsmImpl::ConsultingVisitorCount() const {
  return _building ? _building->FindFacilityCount(F::ConsultPoint) - _building->FindIdleFacilitiesCount(F::ConsultPoint) : 0;
}

// Moves the visitor from the consulting count to the shopping count, then plans the shelves. The
// consult point is set idle before NotiVisitorLineUp, so an admission check run from there already
// finds it free.
void GiftStoreFsmImpl::ConsultComplete(Visitor* visitor) {
  if (!visitor || !_building) return;
  ++_shoppingVisitorCount;
  if (!visitor->Data->TaskInfos.empty()) {
    // The first task names the consult point to free, so it is read before CompleteAllTask.
    const auto& task = visitor->FirstTask();
    if (auto slot = _building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  }
  NotiVisitorLineUp();
  visitor->CompleteAllTask();
  for (int32_t stop = 0; stop < 2; ++stop) {
    auto shelf = _building->FindIdleFacility(F::GiftStoreGoodsShelf, true, nullptr);
    if (!shelf) {
      // With one shelf already planned, a missing second one just shortens the visit. With none,
      // the count taken above is given back and the visitor goes straight to pay.
      if (stop > 0) break;
      _shoppingVisitorCount = std::max(0, _shoppingVisitorCount - 1);
      VisitorPrepareToPay(visitor);
      return;
    }
    shelf->VisitorUse(visitor->Data->Id);
    visitor->AddTask(Step(S::Walk, VisitorFSMMsg::Enter, _bId, shelf->Type, shelf->Id));
    visitor->AddTask(Step(S::PickUp, VisitorFSMMsg::Enter, _bId, shelf->Type, shelf->Id));
  }
  visitor->AddTask(Step(S::PickUp, VisitorFSMMsg::GotoPay, _bId, F::None, ""));
  visitor->PerformTask();
}

void GiftStoreFsmImpl::VisitorToPay(Visitor* visitor) {
  // ResetStatus may have zeroed the count during a visit. At -1, three more shoppers would still
  // give 2 and let a fourth in.
  _shoppingVisitorCount = std::max(0, _shoppingVisitorCount - 1);
  VisitorPrepareToPay(visitor);
}

void GiftStoreFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  _shoppingVisitorCount = 0;
}

}  // namespace Marovia
