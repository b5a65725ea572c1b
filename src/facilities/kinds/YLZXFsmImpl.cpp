/*
 * Runs a visit as a poker round first, then side games, then payment. TryToConsume sends a visitor
 * to a poker chair; those seated gather in _waitReadyTexasVisitors until the table is full or a
 * timeout forces the start. The round is run by the dealer or, without one, by the deal view, and
 * TexasEnd messages the players when it is over. RandomSelectionGame then chooses a free side game
 * or sends the visitor to pay. While a round is marked busy, no new visitor is seated.
 */
#include "facilities/kinds/YLZXFsmImpl.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "data/records/BuildingRecords.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/FsmImplParts.h"
#include "facilities/kinds/YLZX.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Dealer.h"
#include "people/staff/states/DealerIdleState.h"
#include "people/staff/states/DealerLicensingState.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorSitPlayFootBallState.h"
#include "people/visitors/states/VisitorSitPlayGameState.h"
#include "people/visitors/states/VisitorSitPlaySlotState.h"
#include "people/visitors/states/VisitorSitPlayTexasState.h"
#include "ui/deck/ManualOperationView.h"

namespace Marovia {

namespace {
using M = VisitorFSMMsg;
}  // namespace

YLZXFsmImpl::YLZXFsmImpl(Building* building) : BuildingFsmImpl(building), _ylzx(dynamic_cast<YLZX*>(building)) {}
YLZXFsmImpl::~YLZXFsmImpl() = default;

// Only poker chairs and queue places count here, since poker is the one way into a visit; Capacity
// counts the side games as well. With 6 chairs and 4 queue places a visitor is admitted while
// fewer than 10 are held.
bool YLZXFsmImpl::CanEnter() {
  if (!_building) return false;
  return static_cast<int32_t>(_visitors.Count()) <
         _building->FindFacilityCount(FacilityType::YLZX_Texas_Chair) + _building->EnterLineUpCount();
}

int32_t YLZXFsmImpl::Capacity() { return GetFacilityCount(); }

int32_t YLZXFsmImpl::GetFacilityCount() const {
  if (!_building) return 0;
  int32_t n = 0;
  for (FacilityType t : {FacilityType::YLZX_Slot, FacilityType::YLZX_GameMachine, FacilityType::YLZX_FootBall,
                         FacilityType::YLZX_Texas_Chair})
    n += _building->FindFacilityCount(t);
  return n;
}

// With a dealer present only the dealer's status counts and _isBusying is ignored; the flag speaks
// for rounds run through the deal view. A dealer without Data counts as free.
bool YLZXFsmImpl::IsBusy() const {
  if (const Marovia::Dealer* dealer = _dealer.Get()) return dealer->Data && dealer->Data->Status == 1;
  return _isBusying;
}

bool YLZXFsmImpl::HadEmployee(EmployeeType type) const {
  // The dealer is held by this class, so the base class is asked only about the other types.
  if (type == EmployeeType::Dealer) return static_cast<bool>(_dealer);
  return BuildingFsmImpl::HadEmployee(type);
}

void YLZXFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = VisitMachine(visitor);
  fsm->Add(std::make_shared<VisitorSitPlayGameState>(visitor));
  fsm->Add(std::make_shared<VisitorSitPlaySlotState>(visitor));
  fsm->Add(std::make_shared<VisitorSitPlayFootBallState>(visitor));
  fsm->Add(std::make_shared<VisitorSitPlayTexasState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

bool YLZXFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  // All refusals, here and for want of a chair below, come before the tasks are touched, so a
  // refused visitor keeps what it was doing.
  if (!visitor || !_building || IsBusy()) return false;
  _idleStates.clear();
  AddState(FacilityType::YLZX_Texas_Chair, VisitorFSMState::YLZX_PlayTexasState);
  if (_idleStates.empty()) return false;
  visitor->CompleteAllTask();
  // A visitor from the queue leaves it and joins the building without an entrance task; any other
  // walks in through the entrance first.
  if (isLineUp) {
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  // RandomSelectionGame raises AtCount before comparing it with this. From an AtCount of 0, the
  // first call has 1 < 2 and gives a side game, the second has 2 < 2 and leads to payment.
  visitor->Data->GameCount = 2;
  WillToDo(visitor);
  return true;
}

void YLZXFsmImpl::AddState(FacilityType fType, VisitorFSMState state) {
  // A kind is listed once however many of its places are idle, so the number of machines does not
  // weight the later choice.
  if (_building && _building->FindIdleFacilitiesCount(fType) > 0) _idleStates.push_back(state);
}

// Acts on the front entry only and leaves the list as it is; callers clear it before filling it
// again.
void YLZXFsmImpl::WillToDo(Visitor* visitor) {
  if (_idleStates.empty()) return;
  switch (_idleStates.front()) {
    case VisitorFSMState::YLZX_PlayTexasState: ToReadyPlayTexas(visitor); break;
    case VisitorFSMState::YLZX_PlaySlot: ToSlotMachine(visitor); break;
    case VisitorFSMState::YLZX_PlayGame: ToGameMachine(visitor); break;
    case VisitorFSMState::YLZX_PlayFootBall: ToFootBallGame(visitor); break;
    default: break;
  }
}

void YLZXFsmImpl::RandomSelectionGame(Visitor* visitor) {
  if (!visitor) return;
  visitor->CompleteAllTask();
  visitor->Data->AtCount += 1;
  _idleStates.clear();
  AddState(FacilityType::YLZX_FootBall, VisitorFSMState::YLZX_PlayFootBall);
  AddState(FacilityType::YLZX_GameMachine, VisitorFSMState::YLZX_PlayGame);
  AddState(FacilityType::YLZX_Slot, VisitorFSMState::YLZX_PlaySlot);
  // Payment follows when the games are used up and also when no side game has a free place, so a
  // visitor does not wait for a machine.
  if (!_idleStates.empty() && visitor->Data->AtCount < visitor->Data->GameCount) {
    // WillToDo takes the front entry, so this shuffle is what makes the choice random.
    Utils::ListRandom(_idleStates);
    WillToDo(visitor);
  } else {
    VisitorPrepareToPay(visitor);
    _idleStates.clear();
  }
}

void YLZXFsmImpl::ToReadyPlayTexas(Visitor* visitor) {
  if (!visitor || !_building) return;
  auto seat = _building->FindIdleFacility(FacilityType::YLZX_Texas_Chair, true, nullptr);
  if (!seat) return;
  BITrigger* point = _building->FindTrigger(seat->Id);
  // The walk ends at the first trigger related to the chair if there is one, otherwise at the
  // chair itself. The poker task and the claim below refer to the chair in both cases.
  BITrigger* stand = point && !point->Relates.empty() ? point->Relates.front().Get() : nullptr;
  visitor->Data->AddDone(VisitorStateName(VisitorFSMState::YLZX_PlayTexasState));
  visitor->AddTask(stand ? std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, _bId, stand->FacilityType,
                                                      stand->CustomId)
                         : std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, _bId, seat->Type, seat->Id));
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::YLZX_PlayTexasState),
                                              static_cast<int32_t>(M::ReadyTexasPokerMsg), _bId, seat->Type, seat->Id));
  seat->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
  // Visitors on their way are kept apart from the seated ones, as a forced start waits until
  // nobody is still walking to the table.
  if (!Contains(_toTexasVisitors, visitor)) _toTexasVisitors.emplace_back(visitor);
}

// Shared by the three side games, which differ only in facility type and state. If no place is
// idle, nothing is queued or marked as done.
void YLZXFsmImpl::ToGame(Visitor* visitor, FacilityType type, VisitorFSMState state) {
  if (!visitor || !_building) return;
  auto slot = _building->FindIdleFacility(type, true, nullptr);
  if (!slot) return;
  visitor->Data->AddDone(VisitorStateName(state));
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::Walk), 0, _bId, type, slot->Id));
  visitor->AddTask(std::make_shared<TaskInfo>(VisitorStateName(state), 0, _bId, type, slot->Id));
  slot->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
}

void YLZXFsmImpl::ToSlotMachine(Visitor* visitor) { ToGame(visitor, FacilityType::YLZX_Slot, VisitorFSMState::YLZX_PlaySlot); }
void YLZXFsmImpl::ToGameMachine(Visitor* visitor) {
  ToGame(visitor, FacilityType::YLZX_GameMachine, VisitorFSMState::YLZX_PlayGame);
}
void YLZXFsmImpl::ToFootBallGame(Visitor* visitor) {
  ToGame(visitor, FacilityType::YLZX_FootBall, VisitorFSMState::YLZX_PlayFootBall);
}

// ---- poker ----

void YLZXFsmImpl::AddVisitorReadyTexasPokerList(Visitor* visitor, const std::shared_ptr<TaskInfo>& tempTaskInfo) {
  // A visitor already waiting is ignored, so it cannot be counted twice towards a full table.
  if (!visitor || Contains(_waitReadyTexasVisitors, visitor)) return;
  visitor->CompleteAllTask();
  visitor->AddTask(tempTaskInfo);  // started when the round begins
  _waitReadyTexasVisitors.emplace_back(visitor);
  // Moved off the walking list before the check, or the visitor's own entry would hold back a
  // forced start.
  RemoveFrom(_toTexasVisitors, visitor);
  CheckTexasStart();
}

// Called on each arrival. A full table starts at once with a dealer, or gets a deal view if none
// is open. The timeout covers a table that stays part-filled: with 4 chairs and 3 visitors seated,
// the round can still start after TexasTimeOut.
void YLZXFsmImpl::CheckTexasStart() {
  if (_building && static_cast<int32_t>(_waitReadyTexasVisitors.size()) ==
                       _building->FindFacilityCount(FacilityType::YLZX_Texas_Chair)) {
    if (_dealer) BeginTexas();
    else if (!DealViewOpen()) PlaceDealView();
  }
  PerformDelay(TexasTimeOut, [this] { ForceBeginTexas(); }, nullptr);
}

void YLZXFsmImpl::ForceBeginTexas() {
  // Nothing is forced while someone is still walking to a chair; that visitor's arrival runs
  // CheckTexasStart, which requests a new timeout.
  if (_waitReadyTexasVisitors.empty() || !_toTexasVisitors.empty() || IsBusy()) return;
  if (_dealer) BeginTexas();
  else PlaceDealView();
}

void YLZXFsmImpl::PlaceDealView() {
  // Set when the view is placed, not when it is started, so that no more visitors are seated in
  // between. It is cleared when the operation completes or the status is reset.
  _isBusying = true;
  if (_ylzx) _ylzx->AddDealView();
}

bool YLZXFsmImpl::DealViewOpen() const {
  const auto* views = _building ? _building->ManualOperationViews.Find(OperationType::Deal) : nullptr;
  return views && !views->empty();
}

void YLZXFsmImpl::BeginTexas() {
  // Loops over a copy, because PerformTask runs state code that may change the list. The list
  // itself is kept, as TexasEnd needs it to reach the players.
  for (const auto& ref : VisitorList(_waitReadyTexasVisitors))
    if (Visitor* v = ref.Get()) v->PerformTask();
  _toTexasVisitors.clear();
  // Does nothing without a dealer; the deal view then times the round.
  AddDealerToLicensing();
}

void YLZXFsmImpl::AddDealerToLicensing() {
  Marovia::Dealer* dealer = _dealer.Get();
  if (!dealer) return;
  dealer->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(DealerFSMstate::LicensingState),
                                                static_cast<int32_t>(DealerFSMMsg::LicensingMsg)));
  dealer->PerformTask();
}

void YLZXFsmImpl::TexasEnd() {
  // Copied and cleared before the messages go out, so handlers find the list already empty and
  // cannot disturb the loop. Visitors that are gone or have no machine are skipped.
  const VisitorList players = _waitReadyTexasVisitors;
  _waitReadyTexasVisitors.clear();
  for (const auto& ref : players)
    if (Visitor* v = ref.Get(); v && v->Fsm()) v->Fsm()->HandleMessage(static_cast<int32_t>(M::EndTexasPokerMsg), {});
}

// A new dealer replaces the one held, while null leaves it in place. The machine is already
// running in Idle when the dealer receives it.
void YLZXFsmImpl::AddDealer(Dealer* tempDealer) {
  if (!tempDealer) return;
  _dealer = engine::Ref<Marovia::Dealer>(tempDealer);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<DealerIdleState>(tempDealer));
  fsm->Add(std::make_shared<DealerLicensingState>(tempDealer));
  fsm->Run(sys::EnumToString(DealerFSMstate::Idle));
  tempDealer->SetFSM(this, std::move(fsm));
}

// ---- the deal view ----

void YLZXFsmImpl::StartOperation(ManualOperationView* view) {
  // Without a dealer the seated visitors begin to play here, when the view is started, and not
  // when it is placed.
  if (view && view->OperationType == OperationType::Deal) BeginTexas();
}

void YLZXFsmImpl::HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>&) {
  if (!view || view->OperationType != OperationType::Deal) return;
  // The players are released before the flag is cleared, so without a dealer the table still
  // counts as busy while their end message is handled.
  TexasEnd();
  _isBusying = false;
}

void YLZXFsmImpl::ContinueToRun() {
  BuildingFsmImpl::ContinueToRun();
  // Open deal views are completed only if there is a dealer to take over; otherwise they stay for
  // the player.
  if (!_dealer || !_building) return;
  CompleteOpenViews(OperationType::Deal);
}

void YLZXFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  // The lists are dropped without EndTexasPokerMsg, unlike in TexasEnd. The dealer is kept.
  _waitReadyTexasVisitors.clear();
  _toTexasVisitors.clear();
  _isBusying = false;
}

}  // namespace Marovia
