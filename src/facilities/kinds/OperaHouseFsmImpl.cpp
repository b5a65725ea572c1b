/*
 * Takes an audience through tickets, seating, a shared show and the cleaning after it. AddVisitor
 * puts a visitor on the to-watch list; sitting down moves the visitor to the waiting list, and
 * BeginPlayMusic empties both lists and messages the waiting viewers. CanEnter reads the show
 * state and the cleaning status, so whatever changes these also opens or closes the house. Exits
 * order the cleaning and end the piano play, after which the state returns to WaitToPlay.
 */
#include "facilities/kinds/OperaHouseFsmImpl.h"

#include <algorithm>

#include "data/records/BuildingRecords.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/FsmImplParts.h"
#include "facilities/kinds/OperaHouse.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Cleaner.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/staff/states/CleanerCinemaCleanState.h"
#include "people/staff/states/CleanerIdleState.h"
#include "people/staff/Performer.h"
#include "people/staff/states/PerformerPianoState.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/OperaHouseVisitorState.h"
#include "people/visitors/states/VisitorCommonManualState.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorLiftState.h"
#include "people/visitors/states/VisitorLineUpState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorWalkState.h"
#include "ui/deck/ManualOperationView.h"

namespace Marovia {

namespace {
using M = VisitorFSMMsg;
std::shared_ptr<TaskInfo> StepTask(VisitorFSMState state, M msg, int32_t bId, FacilityType type, const std::string& id) {
  return std::make_shared<TaskInfo>(VisitorStateName(state), static_cast<int32_t>(msg), bId, type, id);
}
}  // namespace

OperaHouseFsmImpl::OperaHouseFsmImpl(Building* building)
    : BuildingFsmImpl(building), _operaHouse(dynamic_cast<OperaHouse*>(building)) {
  _queueInsideBuilding = true;
}

OperaHouseFsmImpl::~OperaHouseFsmImpl() = default;

bool OperaHouseFsmImpl::CanEnter() {
  if (CurOperaHouseState == OperaHouseState::Playing || IsCleanerBusy() || !_building) return false;
  // Everyone inside counts, including those still buying tickets, so that admitted visitors can
  // expect a seat. With 20 seats, a visitor enters at a count of 19 and is refused at 20.
  return static_cast<int32_t>(_visitors.Count()) < _building->FindFacilityCount(FacilityType::OperaHouseSeatFacilityPoint);
}

bool OperaHouseFsmImpl::IsCleanerBusy() const {
  // With a cleaner hired, only the cleaner's own status counts, and one without data is not busy.
  // The flag speaks for cleaning by hand, when there is no cleaner.
  if (const Marovia::Cleaner* cleaner = _cleaner.Get()) return cleaner->Data && cleaner->Data->Status == 1;
  return _isCleaning;
}

bool OperaHouseFsmImpl::HadEmployee(EmployeeType type) const {
  if (type == EmployeeType::Performer) return static_cast<bool>(_performer);
  if (type == EmployeeType::Cleaner) return static_cast<bool>(_cleaner);
  return BuildingFsmImpl::HadEmployee(type);
}

void OperaHouseFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorCommonManualState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorLineUpState>(visitor));
  fsm->Add(std::make_shared<VisitorLiftState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  fsm->Add(std::make_shared<OperaHouseVisitorState>(visitor));
  BeginVisit(visitor, std::move(fsm));
  // While this entry stands, ForcePlayMusic will not start the show; ToCheckCanStartShow removes
  // it when the visitor sits down.
  if (!Contains(_toWatchVisitors, visitor)) _toWatchVisitors.emplace_back(visitor);
  EnterIntoBuilding(visitor, true);
}

bool OperaHouseFsmImpl::TryToConsume(Visitor* visitor, bool) {
  if (!visitor || !_building) return false;
  auto point = _building->FindIdleFacility(FacilityType::BuyTicketPoint, true, nullptr);
  if (!point) return false;
  // Tasks are cleared only after an idle ticket point is found, so a false return leaves the
  // visitor's tasks alone. The point is taken before the pay task runs.
  visitor->CompleteAllTask();
  visitor->AddTask(StepTask(VisitorFSMState::PayTheBill, M::Enter, _bId, FacilityType::BuyTicketPoint, point->Id));
  point->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
  return true;
}

void OperaHouseFsmImpl::ToTicketMachine(Visitor* visitor, int32_t coin, bool isManual) {
  if (!visitor || !_building) return;
  SettleAccounts(visitor, coin, isManual);
  // The front task is read before NextTask moves on, because its type and id name the ticket point
  // to free. The point must be idle before the line is notified, or the next visitor could not
  // find it.
  if (!visitor->Data->TaskInfos.empty()) {
    const auto& task = visitor->Data->TaskInfos.front();
    if (auto point = _building->FindFacilityData(task->FacilityType, task->CustomId)) point->SetIdle();
  }
  NotiVisitorLineUp();
  auto machine = _building->FindIdleFacility(FacilityType::OperaHouseTicketMachineFacilityPoint, true, nullptr);
  auto seat = _building->FindIdleFacility(FacilityType::OperaHouseSeatFacilityPoint, true, nullptr);
  if (!seat) {
    // Admission keeps the viewers below the seats; a seat taken otherwise sends the payer home.
    VisitorToExit(visitor);
    return;
  }
  // The machine is optional: with none idle the visitor goes straight to the seat. Otherwise the
  // queue is walk, ticket, walk, sit, and the seat is already held while the ticket is collected.
  if (machine) {
    visitor->AddTask(StepTask(VisitorFSMState::Walk, M::Enter, _bId, machine->Type, machine->Id));
    visitor->AddTask(StepTask(VisitorFSMState::OperaHouseVisitorState, M::OperaHouseTicketMsg, _bId, machine->Type, machine->Id));
    machine->VisitorUse(visitor->Data->Id);
  }
  ToFindWatchSeat(visitor, seat);
  visitor->NextTask();
}

// Only queues the tasks and holds the seat, so that the next payer is not given it; the caller has
// to move the visitor on, as ToTicketMachine does with NextTask.
void OperaHouseFsmImpl::ToFindWatchSeat(Visitor* visitor, const std::shared_ptr<FacilityData>& idleSeatData) {
  if (!visitor || !idleSeatData) return;
  visitor->AddTask(StepTask(VisitorFSMState::Walk, M::Enter, _bId, idleSeatData->Type, idleSeatData->Id));
  visitor->AddTask(
      StepTask(VisitorFSMState::OperaHouseVisitorState, M::OperaHouseFindSeatMsg, _bId, idleSeatData->Type, idleSeatData->Id));
  idleSeatData->VisitorUse(visitor->Data->Id);
}

void OperaHouseFsmImpl::ToCheckCanStartShow(Visitor* visitor) {
  if (!visitor || !_building) return;
  RemoveFrom(_toWatchVisitors, visitor);
  // A viewer must not be listed twice, since the size of this list is compared with the number of
  // seats: with 20 seats, the 20th entry starts the show.
  if (Contains(_waitWatchVisitors, visitor)) return;
  _waitWatchVisitors.emplace_back(visitor);
  if (static_cast<int32_t>(_waitWatchVisitors.size()) ==
      _building->FindFacilityCount(FacilityType::OperaHouseSeatFacilityPoint))
    BeginPlayMusic();
  // The delay is also set after a full house has started the show; ForcePlayMusic then returns if
  // it finds nobody waiting.
  PerformDelay(PianoTimeOut, [this] { ForcePlayMusic(); }, nullptr);
}

void OperaHouseFsmImpl::ForcePlayMusic() {
  // Giving up while someone is on the way does not strand the waiting viewers, because that
  // visitor sets a new delay on sitting down.
  if (_waitWatchVisitors.empty() || !_toWatchVisitors.empty() || IsCleanerBusy()) return;
  BeginPlayMusic();
}

void OperaHouseFsmImpl::BeginPlayMusic() {
  // The viewers are copied and both lists emptied before any message goes out, so a handler that
  // changes the lists cannot disturb this loop. References that no longer resolve are skipped.
  const VisitorList viewers = _waitWatchVisitors;
  _waitWatchVisitors.clear();
  _toWatchVisitors.clear();
  for (const auto& ref : viewers)
    if (Visitor* v = ref.Get(); v && v->Fsm()) v->Fsm()->HandleMessage(static_cast<int32_t>(M::OperaHouseToWatchMsg), {});
  // The state becomes Playing even when this call returns early for want of a performer or an idle
  // piano, so the show goes on without one.
  HandlePerformerPlay();
  CurOperaHouseState = OperaHouseState::Playing;
}

void OperaHouseFsmImpl::HandlePerformerPlay() {
  Performer* performer = _performer.Get();
  if (!performer || !performer->Data || performer->Data->Status == 1 || !_building) return;
  auto piano = _building->FindIdleFacility(FacilityType::OperaHousePianoFacilityPoint, true, nullptr);
  if (!piano) return;
  // Status 1 keeps a second start out and lets HandlePerformerEndPlay pass its own check, which
  // returns on 0.
  performer->Data->Status = 1;
  performer->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(PerformerFsmState::PerformerPlayPiano),
                                                   static_cast<int32_t>(PerformerFsmMsg::StarPlayPiano), _bId, piano->Type,
                                                   piano->Id));
  performer->PerformTask();
}

void OperaHouseFsmImpl::HandlePerformerEndPlay() {
  Performer* performer = _performer.Get();
  // Without a performer, or with one at status 0, the show state is left alone; the cleaner branch
  // in VisitorToExit or a finished clean view then resets it.
  if (!performer || !performer->Data || performer->Data->Status == 0) return;
  CurOperaHouseState = OperaHouseState::WaitToPlay;
  performer->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(PerformerFsmState::PerformerPlayPiano),
                                                   static_cast<int32_t>(PerformerFsmMsg::EndPlayPiano)));
  performer->PerformTask();
}

// Called on each exit, so the busy check keeps later leavers from ordering the same cleaning
// again. A hired cleaner gets a task that uses the cinema's cleaning state; without one the flag
// closes the house until the clean view is completed or the status is reset.
void OperaHouseFsmImpl::HandleClean() {
  if (IsCleanerBusy()) return;
  if (Marovia::Cleaner* cleaner = _cleaner.Get()) {
    cleaner->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(CleanFSMstate::CinemaClean),
                                                   static_cast<int32_t>(CleanFSMMsg::Enter), _bId, FacilityType::CinemaSeat,
                                                   CustomId_Clean));
    cleaner->PerformTask();
    return;
  }
  _isCleaning = true;
  if (_operaHouse) _operaHouse->AddCleanView();
}

void OperaHouseFsmImpl::AddPerformer(Performer* performer) {
  if (!performer) return;
  _performer = engine::Ref<Marovia::Performer>(performer);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<PerformerPianoState>(performer));
  // One state receives both the start and the end message, so the machine is started in it.
  fsm->Run(sys::EnumToString(PerformerFsmState::PerformerPlayPiano));
  performer->SetFSM(this, std::move(fsm));
}

void OperaHouseFsmImpl::AddCleaner(Marovia::Cleaner* cleaner) {
  if (!cleaner) return;
  _cleaner = engine::Ref<Marovia::Cleaner>(cleaner);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<CleanerIdleState>(cleaner));
  fsm->Add(std::make_shared<CleanerCinemaCleanState>(cleaner));
  fsm->Run(sys::EnumToString(CleanFSMstate::Idle));
  cleaner->SetFSM(this, std::move(fsm));
}

// Also reached by a payer whom ToTicketMachine sends home for want of a seat, not only by viewers
// after a show.
void OperaHouseFsmImpl::VisitorToExit(Visitor* visitor) {
  BuildingFsmImpl::VisitorToExit(visitor);
  HandleClean();
  HandlePerformerEndPlay();
  // With a cleaner no clean view reopens the house: the show is over once its viewers leave, and
  // the cleaner's work alone keeps the house closed.
  if (_cleaner) CurOperaHouseState = OperaHouseState::WaitToPlay;
}

void OperaHouseFsmImpl::HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>&) {
  // Views of other operation types must not reopen the house. A finished clean view clears both
  // things CanEnter tests, the flag and the show state.
  if (!view || view->OperationType != OperationType::Clean) return;
  _isCleaning = false;
  CurOperaHouseState = OperaHouseState::WaitToPlay;
}

void OperaHouseFsmImpl::ContinueToRun() {
  BuildingFsmImpl::ContinueToRun();
  if (!_cleaner || !_building) return;
  // Clean views still open are completed only when a cleaner is hired; otherwise they are left as
  // they are.
  CompleteOpenViews(OperationType::Clean);
}

// Puts the show, the cleaning flag and both viewer lists back to their starting values; the
// performer and cleaner references are not touched here.
void OperaHouseFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  CurOperaHouseState = OperaHouseState::WaitToPlay;
  _isCleaning = false;
  _waitWatchVisitors.clear();
  _toWatchVisitors.clear();
}

}  // namespace Marovia
