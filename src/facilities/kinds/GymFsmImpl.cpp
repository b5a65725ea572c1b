/*
 * Runs the yoga class as a hand-over between two lists: _toYogaVisitors holds visitors sent to a
 * place, _waitReadyYogaVisitors those who have arrived there. TryToConsume books the place,
 * AddVisitorToYogaList records the arrival, BeginYoga starts the class, and EndYoga empties the
 * waiting list before it messages the visitors. AfterYogaPushNextSport then picks the next
 * machine. _idleStates is scratch space, cleared and refilled before each choice, so nothing in it
 * outlives a decision.
 */
#include "facilities/kinds/GymFsmImpl.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "data/records/BuildingRecords.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/FsmImplParts.h"
#include "facilities/kinds/Gym.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/GymnasiumCoach.h"
#include "people/staff/states/CoachIdleState.h"
#include "people/staff/states/CoachTalkState.h"
#include "people/staff/states/CoachYogaState.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorGymChiarState.h"
#include "people/visitors/states/VisitorGymRunningState.h"
#include "people/visitors/states/VisitorGymSpinningState.h"
#include "people/visitors/states/VisitorGymWeightliftingState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorYogaState.h"
#include "ui/deck/ManualOperationView.h"

namespace Marovia {

namespace {
using M = VisitorFSMMsg;
}  // namespace

// The cast gives null when the building is not a Gym; AddYogaView checks for that before it uses
// _gym.
GymFsmImpl::GymFsmImpl(Building* building) : BuildingFsmImpl(building), _gym(dynamic_cast<Gym*>(building)) {}
GymFsmImpl::~GymFsmImpl() = default;

// Only yoga places count, because yoga is the first step of a visit. With 6 places and an
// EnterLineUpCount of 4, a tenth visitor gets in (9 < 10) and an eleventh does not. A running
// class plays no part here; TryToConsume turns visitors down for that.
bool GymFsmImpl::CanEnter() {
  if (!_building) return false;
  return static_cast<int32_t>(_visitors.Count()) < GetFacilityCount() + _building->EnterLineUpCount();
}

int32_t GymFsmImpl::Capacity() { return GetFacilityCount(); }

int32_t GymFsmImpl::GetFacilityCount() const {
  return _building ? _building->FindFacilityCount(FacilityType::GymYoga) : 0;
}

// While a coach is set, the coach's Status alone decides and _isBusying is not read; a coach
// without Data counts as not busy. The flag matters only for classes without a coach.
bool GymFsmImpl::IsBusy() const {
  if (const GymnasiumCoach* coach = _coach.Get()) return coach->Data && coach->Data->Status == 1;
  return _isBusying;
}

bool GymFsmImpl::HadEmployee(EmployeeType type) const {
  if (type == EmployeeType::GymCoach) return static_cast<bool>(_coach);
  return BuildingFsmImpl::HadEmployee(type);
}

void GymFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = VisitMachine(visitor);
  // FSM states are looked up by name when a task runs, so a sport that WillToDo can pick needs its
  // state in this machine.
  fsm->Add(std::make_shared<VisitorYogaState>(visitor));
  fsm->Add(std::make_shared<VisitorGymRunningState>(visitor));
  fsm->Add(std::make_shared<VisitorGymWeightliftingState>(visitor));
  fsm->Add(std::make_shared<VisitorGymSpinningState>(visitor));
  fsm->Add(std::make_shared<VisitorGymChiarState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

bool GymFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  // These checks come before CompleteAllTask, so a refused visitor keeps the tasks it had.
  if (!visitor || !_building || IsBusy()) return false;
  _idleStates.clear();
  AddState(FacilityType::GymYoga, VisitorFSMState::Yoga);
  if (_idleStates.empty()) return false;
  visitor->CompleteAllTask();
  // A visitor from the queue leaves it and joins the building; one from outside gets the entrance
  // task ahead of the walk that WillToDo adds.
  if (isLineUp) {
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  WillToDo(visitor);
  return true;
}

// Adds a sport only when a facility of its type is free, so an empty _idleStates means that
// nothing can be offered.
void GymFsmImpl::AddState(FacilityType fType, VisitorFSMState state) {
  if (_building && _building->FindIdleFacilitiesCount(fType) > 0) _idleStates.push_back(state);
}

// Takes the front entry only; a caller that wants a random choice has to shuffle the list first.
void GymFsmImpl::WillToDo(Visitor* visitor) {
  if (_idleStates.empty()) return;
  switch (_idleStates.front()) {
    case VisitorFSMState::Yoga: ToYoga(visitor); break;
    case VisitorFSMState::Weightlifting: ToWeightlifting(visitor); break;
    case VisitorFSMState_RunningMachine: ToRunningMachine(visitor); break;
    case VisitorFSMState::Spinning: ToSpinning(visitor); break;
    default: break;
  }
}

void GymFsmImpl::ToFacility(Visitor* visitor, FacilityType type, VisitorFSMState state) {
  if (!visitor || !_building) return;
  auto slot = _building->FindIdleFacility(type, true, nullptr);
  if (!slot) return;
  // The place is claimed before the walk starts, so another visitor looking for an idle place is
  // not sent to the same one.
  slot->VisitorUse(visitor->Data->Id);
  visitor->AddTask(StepTask(VisitorFSMState::Walk, _bId, type, slot->Id));
  visitor->AddTask(StepTask(state, _bId, type, slot->Id));
  visitor->PerformTask();
}

void GymFsmImpl::ToYoga(Visitor* visitor) {
  ToFacility(visitor, FacilityType::GymYoga, VisitorFSMState::Yoga);
  // This entry makes ForceBeginTexas wait for the visitor; AddVisitorToYogaList takes it out on
  // arrival.
  if (visitor && !Contains(_toYogaVisitors, visitor)) _toYogaVisitors.emplace_back(visitor);
}

void GymFsmImpl::ToRunningMachine(Visitor* visitor) {
  ToFacility(visitor, FacilityType::GymRunningMachine, VisitorFSMState_RunningMachine);
}

void GymFsmImpl::ToWeightlifting(Visitor* visitor) {
  ToFacility(visitor, FacilityType::GymWeightlifting, VisitorFSMState::Weightlifting);
}

void GymFsmImpl::ToSpinning(Visitor* visitor) { ToFacility(visitor, FacilityType::GymSpinning, VisitorFSMState::Spinning); }

void GymFsmImpl::ToRestChiar(Visitor* visitor) {
  if (!visitor || !_building) return;
  auto chair = _building->FindIdleFacility(FacilityType::GymRestChair, true, nullptr);
  if (!chair) {
    VisitorPrepareToPay(visitor);
    return;
  }
  // Old tasks are ended before the two new ones are added, so the walk to the chair is the next
  // thing done.
  visitor->CompleteAllTask();
  chair->VisitorUse(visitor->Data->Id);
  visitor->AddTask(StepTask(VisitorFSMState::Walk, _bId, chair->Type, chair->Id));
  visitor->AddTask(StepTask(VisitorFSMState::RestChair, _bId, chair->Type, chair->Id));
  visitor->PerformTask();
}

void GymFsmImpl::AfterYogaPushNextSport(Visitor* visitor) {
  if (!visitor) return;
  _idleStates.clear();
  AddState(FacilityType::GymRunningMachine, VisitorFSMState_RunningMachine);
  AddState(FacilityType::GymWeightlifting, VisitorFSMState::Weightlifting);
  AddState(FacilityType::GymSpinning, VisitorFSMState::Spinning);
  if (_idleStates.empty()) {
    ToRestChiar(visitor);
  } else {
    // WillToDo reads the front, so the shuffle is the draw. With the running machines full and the
    // others free, the list holds Weightlifting and Spinning, and either may come first.
    Utils::ListRandom(_idleStates);
    WillToDo(visitor);
  }
  NotiVisitorLineUp();
}

// ---- the class ----

void GymFsmImpl::AddCymCoach(GymnasiumCoach* gymnasiumCoach) {
  if (!gymnasiumCoach) return;
  _coach = engine::Ref<GymnasiumCoach>(gymnasiumCoach);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<CoachIdleState>(gymnasiumCoach));
  fsm->Add(std::make_shared<CoachYogaState>(gymnasiumCoach));
  fsm->Add(std::make_shared<CoachTalkState>(gymnasiumCoach));
  // The machine starts by state name, so Idle has to be added before this call.
  fsm->Run(sys::EnumToString(CoachFSMstate::Idle));
  gymnasiumCoach->SetFSM(this, std::move(fsm));
}

void GymFsmImpl::AddVisitorToYogaList(Visitor* visitor) {
  if (!visitor) return;
  RemoveFrom(_toYogaVisitors, visitor);
  // A repeated arrival stops here. A second entry would make the list reach the place count with
  // too few visitors, and would also start another delay.
  if (Contains(_waitReadyYogaVisitors, visitor)) return;
  _waitReadyYogaVisitors.emplace_back(visitor);
  // ForceBeginTexas checks the lists and the busy state again when the delay ends, so a delay that
  // outlasts its class finds an empty list and does nothing.
  PerformDelay(YogaTimeOut, [this] { ForceBeginTexas(); }, nullptr);
  // With a coach, an arrival only makes the coach talk; whether the class starts is decided in
  // CheckYogaStart.
  if (GymnasiumCoach* coach = _coach.Get()) {
    coach->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(CoachFSMstate::Talk),
                                                 static_cast<int32_t>(CoachFSMMsg::Talk)));
    coach->PerformTask();
    return;
  }
  const bool full = static_cast<int32_t>(_waitReadyYogaVisitors.size()) == GetFacilityCount();
  const auto* views = _building ? _building->ManualOperationViews.Find(OperationType::Yoga) : nullptr;
  // The view is added only when no yoga view is open, so one class is not offered twice.
  if (full && (!views || views->empty())) AddYogaView();
}

// The gym counts as busy from the moment the view appears, before the player taps it, so
// TryToConsume sends nobody else to yoga meanwhile.
void GymFsmImpl::AddYogaView() {
  _isBusying = true;
  if (_gym) _gym->AddYogaView();
}

// With 4 places, 3 waiting visitors send the coach back to idle and the fourth starts the class.
void GymFsmImpl::CheckYogaStart() {
  if (static_cast<int32_t>(_waitReadyYogaVisitors.size()) == GetFacilityCount()) BeginYoga();
  else ResetCoachIdle();
}

void GymFsmImpl::ForceBeginTexas() {
  // Starts a class that is not full. If somebody is still on the way it gives up, and that
  // visitor's own arrival starts a new delay.
  if (_waitReadyYogaVisitors.empty() || !_toYogaVisitors.empty() || IsBusy()) return;
  if (_coach) BeginYoga();
  else AddYogaView();
}

void GymFsmImpl::BeginYoga() {
  _isBusying = true;
  GymnasiumCoach* coach = _coach.Get();
  // Without a coach only the busy flag is set, since the player's yoga view carries the class.
  if (!coach) return;
  coach->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(CoachFSMstate::Yoga),
                                               static_cast<int32_t>(CoachFSMMsg::Yoga)));
  coach->PerformTask();
}

void GymFsmImpl::VisitorPlayYoga() {
  _toYogaVisitors.clear();
  // Loops over a copy, so a visitor's reaction to the message may change the member list without
  // breaking the loop.
  for (const auto& ref : VisitorList(_waitReadyYogaVisitors))
    if (Visitor* v = ref.Get(); v && v->Fsm()) v->Fsm()->HandleMessage(static_cast<int32_t>(M::StartYoga), {});
}

void GymFsmImpl::EndYoga() {
  ResetCoachIdle();
  const VisitorList done = _waitReadyYogaVisitors;
  // The list is emptied before the messages go out, so whatever the visitors trigger already sees
  // room for the next class.
  _waitReadyYogaVisitors.clear();
  for (const auto& ref : done)
    if (Visitor* v = ref.Get(); v && v->Fsm()) v->Fsm()->HandleMessage(static_cast<int32_t>(M::EndYoga), {});
}

void GymFsmImpl::ResetCoachIdle() {
  GymnasiumCoach* coach = _coach.Get();
  if (!coach) return;
  // Ends a pending talk or yoga task first, so it cannot pull the coach out of idle again.
  coach->CompleteAllTask();
  coach->SwitchFsmState(sys::EnumToString(CoachFSMstate::Idle), static_cast<int32_t>(CoachFSMMsg::Idle), {});
}

// ---- the yoga view ----

void GymFsmImpl::StartOperation(ManualOperationView* view) {
  if (view && view->OperationType == OperationType::Yoga) BeginYoga();
}

void GymFsmImpl::HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>&) {
  if (!view || view->OperationType != OperationType::Yoga) return;
  EndYoga();
  _isBusying = false;
}

void GymFsmImpl::ContinueToRun() {
  BuildingFsmImpl::ContinueToRun();
  // Only a gym with a coach completes its open yoga views here; without one they stay for the
  // player.
  if (!_coach || !_building) return;
  CompleteOpenViews(OperationType::Yoga);
}

// The coach is kept; only the visitor lists and the flag belong to the day's run.
void GymFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  _waitReadyYogaVisitors.clear();
  _toYogaVisitors.clear();
  _isBusying = false;
}

}  // namespace Marovia
