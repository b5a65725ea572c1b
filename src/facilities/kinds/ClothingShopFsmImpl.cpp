/*
 * Leads each visitor through consultation, shelves, fitting room and payment by queueing tasks at
 * the end of each stage. The fitting room is reserved in `TryToConsume` and remembered in
 * `ReserveCustomId`, which `ConsultComplete` uses to find it again. Each place a visitor uses must
 * be set idle when the visitor moves on or its route is cut short, or later visitors can't get it.
 */
#include "facilities/kinds/ClothingShopFsmImpl.h"

#include <memory>
#include <vector>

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
#include "people/visitors/states/VisitorWearState.h"

namespace Marovia {

namespace {
using F = FacilityType;
using S = VisitorFSMState;


// Frees the consult point of the visitor's current task.
void FreeCurrentSlot(Building* b, Visitor* v) {
  // The place is found through the front task, so this has to run before the visitor's tasks are
  // completed.
  if (!b || v->Data->TaskInfos.empty()) return;
  const auto& task = v->FirstTask();
  if (auto slot = b->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
}
}  // namespace

ClothingShopFsmImpl::ClothingShopFsmImpl(Building* building) : BuildingFsmImpl(building) {}
ClothingShopFsmImpl::~ClothingShopFsmImpl() = default;

// The queue counts as well as the rooms: with 5 queue places and 2 fitting rooms, a visitor is
// admitted while 6 are inside and refused at 7.
bool ClothingShopFsmImpl::CanEnter() { return _building && VisitorCount() < _building->EnterLineUpCount() + Capacity(); }

int32_t ClothingShopFsmImpl::Capacity() { return _building ? _building->FindFacilityCount(F::ClothingFittingRoom) : 0; }

void ClothingShopFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = VisitMachine(visitor);
  fsm->Add(std::make_shared<VisitorPickUpState>(visitor));
  fsm->Add(std::make_shared<VisitorWearState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorConsultState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

// Both the room and the consult point are checked before anything is changed, so on false nothing
// stays reserved.
bool ClothingShopFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return false;
  auto room = _building->FindIdleFacility(F::ClothingFittingRoom, true, nullptr);
  if (!room || !CanConsult()) return false;
  HandleConsult(visitor, isLineUp);
  room->VisitorUse(visitor->Data->Id);
  visitor->Data->ReserveCustomId = room->Id;
  return true;
}

void ClothingShopFsmImpl::ConsultComplete(Visitor* visitor) {
  if (!visitor || !_building) return;
  FreeCurrentSlot(_building, visitor);
  NotiVisitorLineUp();
  visitor->CompleteAllTask();
  // A shelf that is not free is skipped: waiting for it could hold the fitting room for ever.
  std::vector<std::shared_ptr<FacilityData>> shelves;
  // Each shelf is marked as used at once, so the second search can't return the first shelf again.
  // With one free shelf there is one stop, and with none the visitor goes straight to the fitting
  // room.
  for (int32_t stop = 0; stop < 2; ++stop) {
    auto shelf = _building->FindIdleFacility(F::ClothingPickUp, true, nullptr);
    if (!shelf) break;
    shelf->VisitorUse(visitor->Data->Id);
    shelves.push_back(shelf);
    visitor->AddTask(Step(S::Walk, VisitorFSMMsg::Enter, _bId, shelf->Type, shelf->Id));
    visitor->AddTask(Step(S::PickUp, VisitorFSMMsg::Enter, _bId, shelf->Type, shelf->Id));
  }
  auto room = _building->FindFacilityData(F::ClothingFittingRoom, visitor->Data->ReserveCustomId);
  if (!room || !_building->FindTrigger(room->Id)) {
    // Without its fitting room the visitor still pays for what it picked; the shelf stops it
    // will not walk are given back, so the next visitors can use them.
    for (const auto& shelf : shelves) shelf->SetIdle();
    // The room is given back only if it still carries this visitor's id, so that another visitor's
    // room is not freed.
    if (room && room->VisitorID == visitor->Data->Id) room->SetIdle();
    visitor->CompleteAllTask();
    VisitorPrepareToPay(visitor);
    return;
  }
  room->VisitorUse(visitor->Data->Id);
  visitor->AddTask(Step(S::Walk, VisitorFSMMsg::Enter, _bId, room->Type, room->Id));
  visitor->AddTask(Step(S::Wear, VisitorFSMMsg::Enter, _bId, room->Type, room->Id));
  // This mark is how `BuildingUpgrade` recognises visitors whose route may be cut short.
  visitor->Data->MarkValue = PersonMarkValue::ClothingShopPickUp;
  visitor->PerformTask();
}

void ClothingShopFsmImpl::VisitorToPay(Visitor* visitor) {
  if (!visitor) return;
  // At this stage the current task names the fitting room, so the same helper that freed the
  // consult point now frees the room.
  FreeCurrentSlot(_building, visitor);
  VisitorPrepareToPay(visitor);
}

void ClothingShopFsmImpl::BuildingUpgrade() {
  BuildingFsmImpl::BuildingUpgrade();
  if (!_building || !_building->Data || _building->Data->Level != 3 || VisitorCount() == 0) return;
  std::vector<engine::Ref<Visitor>> held;
  // The loop below makes visitors leave and join again, so it runs over a copy of the references
  // and not over `_visitors` itself.
  for (const auto& [id, v] : _visitors) held.push_back(v);
  for (const auto& ref : held) {
    Visitor* v = ref.Get();
    if (!v || v->Data->MarkValue != PersonMarkValue::ClothingShopPickUp || v->Data->TaskInfos.empty()) continue;
    // Held by its own shared pointer, because it is still needed for the new task after the
    // visitor has left and its old tasks may be gone.
    const std::shared_ptr<TaskInfo> last = v->Data->TaskInfos.back();
    // Only a route that ends in the fitting room is shortened; its last task supplies the room the
    // visitor already holds.
    if (last->FsmStateName != VisitorStateName(S::Wear)) continue;
    // The shelves it will no longer reach (and the one it stands at) are free again.
    for (const auto& task : v->Data->TaskInfos)
      if (task->FsmStateName == VisitorStateName(S::PickUp))
        if (auto shelf = _building->FindFacilityData(task->FacilityType, task->CustomId)) shelf->SetIdle();
    // The running walk is stopped before the visitor leaves and joins again, and only then does it
    // get the single wear task, with no shelf stops and no walk before it.
    v->CancelWalk();
    v->Leave();
    v->Join(_bId);
    v->AddNewTask(Step(S::Wear, VisitorFSMMsg::Enter, _bId, last->FacilityType, last->CustomId));
    v->PerformTask();
  }
}

}  // namespace Marovia
