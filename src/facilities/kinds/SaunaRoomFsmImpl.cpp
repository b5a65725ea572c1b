/*
 * Plans a sauna visit as a queue of tasks and matches each massage to the visitor on the bed.
 * AddVisitor gives the visitor its states, and TryToConsume reserves places and queues the walk
 * and use steps. AddChiropracticWorkTask then starts the massage and records the visitor under the
 * bed's FMark. OnChiropractorComplete finds the visitor again through that entry, because the
 * massage task names only the bed. VisitorExit and ResetStatus remove entries that no longer
 * apply.
 */
#include "facilities/kinds/SaunaRoomFsmImpl.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "facilities/core/BITrigger.h"
#include "data/records/BuildingRecords.h"
#include "facilities/kinds/SaunaRoom.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/TaskInfo.h"
#include "people/staff/Chiropractor.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/staff/states/ChiropractorWorkState.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/SaunaRoomState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMMsg.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "ui/deck/ManualOperationView.h"

namespace Marovia {

namespace {
using F = FacilityType;

}  // namespace

SaunaRoomFsmImpl::SaunaRoomFsmImpl(Building* building)
    : BuildingFsmImpl(building), _saunaRoom(dynamic_cast<SaunaRoom*>(building)) {}
SaunaRoomFsmImpl::~SaunaRoomFsmImpl() = default;

// The result is also null when the first extra object carries no BITrigger, and callers treat that
// as a bed without staff.
const BITrigger* SaunaRoomFsmImpl::StaffTriggerOf(const BITrigger* bed) {
  if (!bed || bed->ExtraObjs.empty() || !bed->ExtraObjs.front()) return nullptr;
  return bed->ExtraObjs.front()->GetComponent<BITrigger>();
}

// With 3 beds and 2 line-up places, a visitor may enter while 4 are held but not while 5 are.
// Seats and changing places do not raise the limit.
bool SaunaRoomFsmImpl::CanEnter() {
  return _building &&
         VisitorCount() < _building->FindFacilityCount(F::SaunaRoomBedFacilityPoint) + _building->EnterLineUpCount();
}

bool SaunaRoomFsmImpl::HadEmployee(EmployeeType type) const {
  if (type == EmployeeType::Chiropractor) return _chiropractorDic.Count() > 0;
  return BuildingFsmImpl::HadEmployee(type);
}

void SaunaRoomFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  if (_building && _building->Data) visitor->Data->EnterBuilding(_building->Data->Type, _bId);
  // All three states must be added before BeginVisit, because the machine is moved into that call.
  auto fsm = VisitMachine(visitor);
  fsm->Add(std::make_shared<SaunaRoomState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  // Only the first queued step is dropped.
  BeginVisit(visitor, std::move(fsm), OldTasks::First);
  EnterIntoBuilding(visitor, false);
}

// Returns false before touching the visitor's tasks when neither a seat nor a bed is idle, so a
// failed attempt leaves the present queue intact. Once a place is known to exist, the old tasks
// are completed and the new queue is built in walking order.
bool SaunaRoomFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return false;
  const bool seat = _building->FindIdleFacilitiesCount(F::SaunaRoomSeatFacilityPoint) > 0;
  if (!seat && _building->FindIdleFacilitiesCount(F::SaunaRoomBedFacilityPoint) == 0) return false;
  visitor->CompleteAllTask();
  if (isLineUp) {
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    // A visitor who was not lining up still has to come in, so the entrance step goes ahead of the
    // steps queued below.
    visitor->AddTask(EntranceTask(visitor));
  }
  // A seat wins over a bed when both are idle; the bed is the direct route only when there is no
  // seat.
  if (seat) GotoSeat(visitor);
  else GotoWaitChiropractic(visitor);
  // Started only after the whole route is queued, so the first task performed is the first step of
  // the new plan.
  visitor->PerformTask();
  return true;
}

// Changing is optional: with no idle place nothing is queued, and the visitor goes on to the seat
// or bed that the caller found.
void SaunaRoomFsmImpl::GotoChange(Visitor* visitor) {
  auto place = _building->FindIdleFacility(F::SaunaRoomChangeFacilityPoint, true, nullptr);
  if (!place) return;
  visitor->AddTask(Step(VisitorFSMState::Walk, VisitorFSMMsg::Enter, _bId, place->Type, place->Id));
  visitor->AddTask(Step(VisitorFSMState::SaunaRoomState, VisitorFSMMsg::SaunaRoomChangeMsg, _bId, place->Type, place->Id));
  // Use is registered at planning time, before the visitor has walked there, so the place is
  // already assigned to this visitor's id while it is on its way.
  place->VisitorUse(visitor->Data->Id);
}

void SaunaRoomFsmImpl::GotoSeat(Visitor* visitor) {
  // The seat is looked up before GotoChange runs, so a visitor without a seat does not take up a
  // changing place for nothing.
  auto seat = _building->FindIdleFacility(F::SaunaRoomSeatFacilityPoint, true, nullptr);
  if (!seat) return;
  GotoChange(visitor);
  visitor->AddTask(Step(VisitorFSMState::Walk, VisitorFSMMsg::Enter, _bId, seat->Type, seat->Id));
  visitor->AddTask(Step(VisitorFSMState::SaunaRoomState, VisitorFSMMsg::SaunaRoomSeatMsg, _bId, seat->Type, seat->Id));
  seat->VisitorUse(visitor->Data->Id);
}

void SaunaRoomFsmImpl::GotoWaitChiropractic(Visitor* visitor) {
  // Same order as in GotoSeat: find the bed, queue the change, then queue the walk and the wait.
  // The last step only waits; the massage itself is started by AddChiropracticWorkTask.
  auto bed = _building->FindIdleFacility(F::SaunaRoomBedFacilityPoint, true, nullptr);
  if (!bed) return;
  GotoChange(visitor);
  visitor->AddTask(Step(VisitorFSMState::Walk, VisitorFSMMsg::Enter, _bId, bed->Type, bed->Id));
  visitor->AddTask(
      Step(VisitorFSMState::SaunaRoomState, VisitorFSMMsg::SaunaRoomWaitChiropracticMsg, _bId, bed->Type, bed->Id));
  bed->VisitorUse(visitor->Data->Id);
}

void SaunaRoomFsmImpl::AddChiropractor(Chiropractor* chiropractor) {
  if (!chiropractor || !chiropractor->EData) return;
  const int32_t eId = chiropractor->EData->EId;
  // A second activation of the same employee id returns here, which keeps the first chiropractor's
  // state machine and its current work undisturbed.
  if (_chiropractorDic.ContainsKey(eId)) return;
  _chiropractorDic.Add(eId, engine::Ref<Chiropractor>(chiropractor));
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<ChiropractorWorkState>(chiropractor));
  fsm->Run(sys::EnumToString(ChiropractorFSMState::Idle));
  chiropractor->SetFSM(this, std::move(fsm));
}

// The bed is taken from the visitor's first task, so this must be called while the bed step is at
// the front of the queue. A hired chiropractor receives a new task and starts on it; otherwise the
// building opens the manual view with a task naming the same bed. Either way the bed's CustomId is
// what leads back to the visitor on completion.
void SaunaRoomFsmImpl::AddChiropracticWorkTask(Visitor* visitor) {
  if (!visitor || !_building || visitor->Data->TaskInfos.empty()) return;
  const std::shared_ptr<TaskInfo> current = visitor->FirstTask();
  BITrigger* bed = _building->FindTrigger(current->CustomId);
  if (!bed) return;
  const BITrigger* staff = StaffTriggerOf(bed);
  // The bed's staff trigger gives the employee id, which is the key AddChiropractor registered. A
  // hired chiropractor of another bed therefore does not serve this one.
  const engine::Ref<Chiropractor>* hired = staff ? _chiropractorDic.Find(staff->EmployeeID) : nullptr;
  if (hired && hired->Get()) {
    Chiropractor* c = hired->Get();
    c->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(ChiropractorFSMState::Idle),
                                             static_cast<int32_t>(ChiropractorFSMMsg::service), _bId,
                                             bed->FacilityType, bed->CustomId));
    c->PerformTask();
  } else if (_saunaRoom) {
    _saunaRoom->AddChiropracticView(
        bed->FMark, std::make_shared<TaskInfo>(sys::EnumToString(ChiropractorFSMState::Massaging),
                                               static_cast<int32_t>(ChiropractorFSMMsg::service), _bId,
                                               bed->FacilityType, bed->CustomId));
  }
  // An entry left by a visitor who went another way gives the bed to this one.
  if (!StillLying(bed->FMark, bed)) _lyingVisitorDic.Set(bed->FMark, engine::Ref<Visitor>(visitor));
}

// An entry counts only if the visitor object is alive, is still held by this building and has this
// bed in its first task. A visitor who has moved on to another place fails the last test even
// though it is still inside.
bool SaunaRoomFsmImpl::StillLying(int32_t fMark, const BITrigger* bed) const {
  const engine::Ref<Visitor>* entry = _lyingVisitorDic.Find(fMark);
  Visitor* v = entry ? entry->Get() : nullptr;
  if (!v || !v->Data || !HoldsVisitor(v->Data->Id) || v->Data->TaskInfos.empty()) return false;
  return v->FirstTask()->CustomId == bed->CustomId;
}

void SaunaRoomFsmImpl::VisitorExit(Visitor* visitor) {
  if (visitor) {
    // The keys are collected first so that the dictionary is not changed while it is being walked.
    // Entries whose visitor object is gone are dropped in the same pass.
    std::vector<int32_t> beds;
    for (const auto& [fMark, lying] : _lyingVisitorDic) {
      if (!lying || lying.Get() == visitor) beds.push_back(fMark);
    }
    for (int32_t fMark : beds) _lyingVisitorDic.Remove(fMark);
  }
  BuildingFsmImpl::VisitorExit(visitor);
}

void SaunaRoomFsmImpl::OnChiropractorComplete(const std::shared_ptr<TaskInfo>& task) {
  if (!task || !_building) return;
  BITrigger* bed = _building->FindTrigger(task->CustomId);
  if (!bed) return;
  const engine::Ref<Visitor>* lying = _lyingVisitorDic.Find(bed->FMark);
  Visitor* visitor = lying ? lying->Get() : nullptr;
  // Removed before the visitor is checked, so the entry goes even when its visitor no longer
  // exists, and a repeated completion for this bed finds nothing to move on.
  _lyingVisitorDic.Remove(bed->FMark);
  if (!visitor) return;
  visitor->AddNewTask(Step(VisitorFSMState::SaunaRoomState, VisitorFSMMsg::SaunaRoomEndChiropracticMsg, _bId,
                           bed->FacilityType, bed->CustomId));
  visitor->PerformTask();
}

void SaunaRoomFsmImpl::HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) {
  if (view && view->OperationType == OperationType::Chiropractic) OnChiropractorComplete(task);
}

// Finishes open massage views whose bed has a chiropractor by now. A view is matched by comparing
// the FMark of its task's bed with the EmployeeMark of the chiropractor's trigger; views of beds
// without a match stay open for the player.
void SaunaRoomFsmImpl::ContinueToRun() {
  BuildingFsmImpl::ContinueToRun();
  if (!_building || _chiropractorDic.Count() == 0) return;
  const auto* list = _building->ManualOperationViews.Find(OperationType::Chiropractic);
  if (!list) return;
  // A copy is walked, so the loop does not depend on the building's own list staying unchanged
  // while operations are completed.
  const auto views = *list;
  for (const auto& v : views) {
    ManualOperationView* view = v.Get();
    if (!view || !view->Task) continue;
    BITrigger* bed = _building->FindTrigger(view->Task->CustomId);
    if (!bed) continue;
    for (const auto& [eId, c] : _chiropractorDic) {
      BITrigger* home = c ? c->Trigger() : nullptr;
      if (home && home->EmployeeMark == bed->FMark) {
        OnOperationComplete(view, true);
        break;
      }
    }
  }
}

void SaunaRoomFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  // Only the bed entries are cleared; the chiropractors registered here stay, so hired staff need
  // not be added again.
  _lyingVisitorDic.Clear();
}

}  // namespace Marovia
