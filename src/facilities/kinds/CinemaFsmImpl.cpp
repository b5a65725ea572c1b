/*
 * Runs one screening after another for the visitors of a hall. An admitted visitor stands in
 * `_toWatchVisitors` until it sits, then moves to `_waitWatchVisitors`, and these two lists decide
 * when a film may start. Paying leads through `ToLiftUp` to a reserved seat, `CheckToPlayMovie`
 * collects the seated viewers, and `BeginPlayMovie` empties both lists and messages each viewer.
 * Each leaving visitor passes `VisitorToExit`, which also asks for the hall to be cleaned.
 * `_isPlayingMovie` and `IsBusy` together close the entrance between screenings.
 */
#include "facilities/kinds/CinemaFsmImpl.h"

#include <algorithm>

#include "data/records/BuildingRecords.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/Cinema.h"
#include "facilities/kinds/FsmImplParts.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Cleaner.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/staff/states/CleanerCinemaCleanState.h"
#include "people/staff/states/CleanerIdleState.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorCinemaLineUpState.h"
#include "people/visitors/states/VisitorCommonManualState.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorLiftState.h"
#include "people/visitors/states/VisitorLineUpState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorWalkState.h"
#include "people/visitors/states/VisitorWatchFilmState.h"
#include "ui/deck/ManualOperationView.h"

namespace Marovia {

namespace {
std::shared_ptr<TaskInfo> MoveTask(VisitorFSMState state, int32_t msg, engine::Vector3 to) {
  return std::make_shared<TaskInfo>(VisitorStateName(state), msg, to);
}
}  // namespace

// The cast gives null when the building is no `Cinema`, so the uses of `_cinema` below check it
// first. The exit position is worked out once here and reused for every exit task.
CinemaFsmImpl::CinemaFsmImpl(Building* building)
    : BuildingFsmImpl(building), _cinema(dynamic_cast<Cinema*>(building)) {
  _queueInsideBuilding = true;
  if (building && building->ExitTrigger) _exitLocPos = building->StandALocPos(building->ExitTrigger.Get());
}

CinemaFsmImpl::~CinemaFsmImpl() = default;

// Counts everyone in `_visitors`, seated or not, so with 4 seats a fifth visitor is refused even
// while the first four are still buying tickets.
bool CinemaFsmImpl::CanEnter() {
  if (_isPlayingMovie || IsBusy()) return false;
  return static_cast<int32_t>(_visitors.Count()) < Capacity();
}

int32_t CinemaFsmImpl::Capacity() { return _building ? _building->FindFacilityCount(FacilityType::CinemaSeat) : 0; }

// With a cleaner present its own status decides and `_isCleaning` is not looked at; the flag
// counts only while there is no cleaner.
bool CinemaFsmImpl::IsBusy() const {
  if (const Marovia::Cleaner* cleaner = _cleaner.Get()) return cleaner->Data && cleaner->Data->Status == 1;
  return _isCleaning;
}

bool CinemaFsmImpl::HadEmployee(EmployeeType type) const {
  if (type == EmployeeType::Cleaner) return static_cast<bool>(_cleaner);
  return BuildingFsmImpl::HadEmployee(type);
}

// The visitor is given every state its later tasks name, then is listed as on its way before it
// enters, so `ForcePlayMovie` waits for it from admission on. The search keeps one visitor from
// being listed twice.
void CinemaFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorCommonManualState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorCinemaLineUpState>(visitor));
  fsm->Add(std::make_shared<VisitorLineUpState>(visitor));
  fsm->Add(std::make_shared<VisitorLiftState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorWatchFilmState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  BeginVisit(visitor, std::move(fsm));
  if (!std::any_of(_toWatchVisitors.begin(), _toWatchVisitors.end(),
                   [visitor](const engine::Ref<Visitor>& v) { return v.Get() == visitor; }))
    _toWatchVisitors.emplace_back(visitor);
  EnterIntoBuilding(visitor, true);
}

// Nothing about the visitor changes until a ticket point is found, so on false it keeps its tasks
// and can try again.
bool CinemaFsmImpl::TryToConsume(Visitor* visitor, bool) {
  if (!visitor || !_building) return false;
  auto point = _building->FindIdleFacility(FacilityType::BuyTicketPoint, true, nullptr);
  if (!point) return false;
  visitor->CompleteAllTask();
  visitor->AddTask(StepTask(VisitorFSMState::PayTheBill, _bId, FacilityType::BuyTicketPoint, point->Id));
  visitor->PerformTask();
  point->VisitorUse(visitor->Data->Id);
  return true;
}

void CinemaFsmImpl::ToLiftUp(Visitor* visitor, int32_t coin, bool isManual) {
  if (!visitor || !_building) return;
  SettleAccounts(visitor, coin, isManual);
  // The front task still names the ticket point here. It has to be read before `CompleteAllTask`,
  // and the point freed before the queue is notified, so that the next in line can take it.
  if (!visitor->Data->TaskInfos.empty()) {
    const auto& task = visitor->Data->TaskInfos.front();
    if (auto point = _building->FindFacilityData(task->FacilityType, task->CustomId)) point->SetIdle();
  }
  NotiVisitorLineUp();
  auto seat = _building->FindIdleFacility(FacilityType::CinemaSeat, true, nullptr);
  if (!seat) {
    VisitorToExit(visitor);
    return;
  }
  visitor->CompleteAllTask();
  // A trigger missing from the template drops that one stop, and the route goes on with the next.
  auto walkTo = [&](const std::vector<engine::Ref<BITrigger>>& points, size_t i) {
    if (i < points.size() && points[i])
      visitor->AddTask(MoveTask(VisitorFSMState::Walk, 0, _building->StandALocPos(points[i].Get())));
  };
  // A named empty vector lets both branches below be lvalues, so the references bind without a
  // copy and stay valid to the end of the method.
  const std::vector<engine::Ref<BITrigger>> none;
  const auto& lineUp = _cinema ? _cinema->LineUpAExitTriggers : none;
  const auto& liftUp = _cinema ? _cinema->LiftUpTriggers : none;
  walkTo(lineUp, 0);
  walkTo(lineUp, 1);
  visitor->IsWatchAFilm = true;
  walkTo(liftUp, 0);
  walkTo(liftUp, 1);
  if (liftUp.size() > 2 && liftUp[2])
    visitor->AddTask(MoveTask(VisitorFSMState::Lift, static_cast<int32_t>(VisitorFSMMsg::LiftUp),
                              _building->StandALocPos(liftUp[2].Get())));
  // The seat is taken before the long walk to it begins, so another visitor paying meanwhile is
  // given a different one.
  seat->VisitorUse(visitor->Data->Id);
  visitor->AddTask(StepTask(VisitorFSMState::Walk, _bId, FacilityType::CinemaSeat, seat->Id));
  visitor->AddTask(StepTask(VisitorFSMState::WatchFilm, _bId, FacilityType::CinemaSeat, seat->Id));
  visitor->PerformTask();
}

void CinemaFsmImpl::CheckToPlayMovie(Visitor* visitor) {
  if (!visitor) return;
  // Leaving the on-the-way list comes first, even for a viewer already waiting. A repeated call
  // for that viewer then ends at the check below and does not restart the wait.
  RemoveFrom(_toWatchVisitors, visitor);
  const bool waiting = std::any_of(_waitWatchVisitors.begin(), _waitWatchVisitors.end(),
                                   [visitor](const engine::Ref<Visitor>& v) { return v.Get() == visitor; });
  if (waiting) return;
  _waitWatchVisitors.emplace_back(visitor);
  // With 4 seats the fourth viewer starts the film at once. The wait armed afterwards then finds
  // the waiting list empty and does nothing.
  if (static_cast<int32_t>(_waitWatchVisitors.size()) == Capacity()) BeginPlayMovie();
  // Every new viewer restarts the wait.
  PerformDelay(CinemaTimeOut, [this] { ForcePlayMovie(); }, nullptr);
}

void CinemaFsmImpl::ForcePlayMovie() {
  // A visitor still on its way holds the film back. When it sits down, `CheckToPlayMovie` arms the
  // wait again, so the start is only put off.
  if (_waitWatchVisitors.empty() || !_toWatchVisitors.empty() || IsBusy()) return;
  BeginPlayMovie();
}

void CinemaFsmImpl::BeginPlayMovie() {
  const float seconds = CalcBehaviorTime(static_cast<int32_t>(VisitorFSMState::WatchFilm));
  if (_cinema) _cinema->PlayMovieAnim(true);
  // The messages go out over a copy, after the flag is set and the lists are emptied, so a state
  // that calls back into the controller can't disturb the loop and already sees a film playing.
  // The length travels as a float inside `std::any`, and the receiver must read it as exactly that
  // type.
  const VisitorList viewers = _waitWatchVisitors;
  _isPlayingMovie = true;
  _waitWatchVisitors.clear();
  _toWatchVisitors.clear();
  for (const auto& ref : viewers)
    if (Visitor* v = ref.Get(); v && v->Fsm())
      v->Fsm()->HandleMessage(static_cast<int32_t>(VisitorFSMMsg::WatchMovie), sys::Args{std::any(seconds)});
}

void CinemaFsmImpl::FinishWatchMovie() {
  _isPlayingMovie = false;
  if (_cinema) _cinema->PlayMovieAnim(false);
  _waitWatchVisitors.clear();
}

// Used after a film and also when no seat was found. The walk and the lift keep the visitor's
// present depth: at z 2.5, a trigger at (4, 1, 0) becomes (4, 1, 2.5). Only the exit point keeps
// its own z.
void CinemaFsmImpl::VisitorToExit(Visitor* visitor) {
  if (!visitor || !_building) return;
  visitor->IsWatchAFilm = false;
  const float z = visitor->transform()->localPosition().z;
  auto atDepth = [z](engine::Vector3 p) { return engine::Vector3{p.x, p.y, z}; };
  visitor->CompleteAllTask();
  const std::vector<engine::Ref<BITrigger>> none;
  const auto& liftDown = _cinema ? _cinema->LiftDownTriggers : none;
  if (!liftDown.empty() && liftDown[0])
    visitor->AddTask(MoveTask(VisitorFSMState::Walk, 0, atDepth(_building->StandALocPos(liftDown[0].Get()))));
  if (liftDown.size() > 1 && liftDown[1])
    visitor->AddTask(MoveTask(VisitorFSMState::Lift, static_cast<int32_t>(VisitorFSMMsg::LiftDown),
                              atDepth(_building->StandALocPos(liftDown[1].Get()))));
  visitor->AddTask(MoveTask(VisitorFSMState::Exit, 0, _exitLocPos));
  visitor->PerformTask();
  HandleClean();
}

// Called once per leaving visitor. Without a cleaner the first call sets `_isCleaning`, and later
// calls return early until the clean view is done, so they add no second view.
void CinemaFsmImpl::HandleClean() {
  if (IsBusy()) return;
  if (Marovia::Cleaner* cleaner = _cleaner.Get()) {
    cleaner->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(CleanFSMstate::CinemaClean),
                                                   static_cast<int32_t>(CleanFSMMsg::Enter), _bId, FacilityType::CinemaSeat,
                                                   CustomId_Seat4));
    cleaner->PerformTask();
    return;
  }
  // Set before the view is made, so that a completion reported during its creation would not be
  // overwritten.
  _isCleaning = true;
  if (_cinema) _cinema->AddCleanView();
}

void CinemaFsmImpl::AddCleaner(Marovia::Cleaner* cleaner) {
  if (!cleaner) return;
  _cleaner = engine::Ref<Marovia::Cleaner>(cleaner);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<CleanerIdleState>(cleaner));
  fsm->Add(std::make_shared<CleanerCinemaCleanState>(cleaner));
  fsm->Run(sys::EnumToString(CleanFSMstate::Idle));
  cleaner->SetFSM(this, std::move(fsm));
}

// Only a clean view ends the cleaning; other manual views leave the flag as it is.
void CinemaFsmImpl::HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>&) {
  if (view && view->OperationType == OperationType::Clean) _isCleaning = false;
}

void CinemaFsmImpl::ContinueToRun() {
  BuildingFsmImpl::ContinueToRun();
  // Open clean views are completed only when a cleaner is there; otherwise they stay for the
  // player.
  if (!_cleaner || !_building) return;
  CompleteOpenViews(OperationType::Clean);
}

// Forgets the viewers and both flags but keeps the cleaner and the exit position.
void CinemaFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  _waitWatchVisitors.clear();
  _toWatchVisitors.clear();
  _isPlayingMovie = false;
  _isCleaning = false;
}

}  // namespace Marovia
