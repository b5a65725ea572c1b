/*
 * Runs a visit to the arena from admission to payment. CanEnter admits by head count, AddVisitor
 * gives the visitor its state machine, and TryToConsume reserves a place and queues a walk and a
 * game. When the game is over, VisitorGotoRest frees that place and queues either the locker room
 * or the payment. Places are marked as used when the tasks are queued, not on arrival, so
 * reservation and queue must be kept in step.
 */
#include "facilities/kinds/ArenaBuildingFsmImpl.h"

#include "data/records/BuildingRecords.h"
#include "facilities/kinds/Arena.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorBasketBallState.h"
#include "people/visitors/states/VisitorBowlingState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorRestState.h"
#include "people/visitors/states/VisitorSquashState.h"

namespace Marovia {

namespace {
using M = VisitorFSMMsg;
}  // namespace

ArenaBuildingFsmImpl::ArenaBuildingFsmImpl(Building* building)
    : BuildingFsmImpl(building), _arena(dynamic_cast<Arena*>(building)) {}
ArenaBuildingFsmImpl::~ArenaBuildingFsmImpl() = default;

// Locker rooms count as places next to the games: 2 lanes, 1 basketball place, 1 squash court and
// 3 lockers give 7.
int32_t ArenaBuildingFsmImpl::Capacity() {
  if (!_building) return 0;
  int32_t n = 0;
  for (FacilityType t : {FacilityType::BowlingFacility, FacilityType::BasketBallFacility, FacilityType::PlaySquashFacility,
                         FacilityType::LockerRoomFacility})
    n += _building->FindFacilityCount(t);
  return n;
}

bool ArenaBuildingFsmImpl::CanEnter() {
  if (!_building) return false;
  // The comparison is strict because the newcomer is not counted yet. With a capacity of 7 and 4
  // queue points, a visitor is let in at 10 held and refused at 11.
  return static_cast<int32_t>(_visitors.Count()) < _building->EnterLineUpCount() + Capacity();
}

void ArenaBuildingFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = VisitMachine(visitor);
  // The machine is moved into StartVisit below, so its states have to be added before that call.
  fsm->Add(std::make_shared<VisitorRestState>(visitor));
  fsm->Add(std::make_shared<VisitorBasketBallState>(visitor));
  fsm->Add(std::make_shared<VisitorBowlingState>(visitor));
  fsm->Add(std::make_shared<VisitorSquashState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

bool ArenaBuildingFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return false;
  auto squash = _building->FindIdleFacility(FacilityType::PlaySquashFacility, true, nullptr);
  auto bowling = _building->FindIdleFacility(FacilityType::BowlingFacility, true, nullptr);
  auto basket = _building->FindIdleFacility(FacilityType::BasketBallFacility, true, nullptr);
  // This exit comes before any task is touched, so a refused visitor keeps what it was doing and
  // can be tried again.
  if (!squash && !bowling && !basket) return false;
  visitor->CompleteAllTask();
  if (isLineUp) {
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  // A fixed preference, not a draw between kinds.
  const auto& slot = squash ? squash : (bowling ? bowling : basket);
  // State, message and slot are picked by three separate conditions that must keep the same order.
  // With squash full and both others free, they give the bowling slot, PlayBowling and
  // PlayBowlingMsg.
  const VisitorFSMState state = squash ? VisitorFSMState::PlaySquash
                                       : (bowling ? VisitorFSMState::PlayBowling : VisitorFSMState::PlayBasketBall);
  const M msg = squash ? M::PlaySquashMsg : (bowling ? M::PlayBowlingMsg : M::PlayBasketBallMsg);
  visitor->AddTask(Step(VisitorFSMState::Walk, M::Enter, _bId, slot->Type, slot->Id));
  visitor->AddTask(Step(state, msg, _bId, slot->Type, slot->Id));
  // The place is taken before the walk starts, so that it is not offered to another visitor on the
  // way.
  slot->VisitorUse(visitor->Data->Id);
  visitor->PerformTask();
  return true;
}

void ArenaBuildingFsmImpl::VisitorGotoRest(Visitor* tempVisitor) {
  if (!tempVisitor || !_building) return;
  auto locker = _building->FindIdleFacility(FacilityType::LockerRoomFacility, true, nullptr);
  if (!tempVisitor->Data->TaskInfos.empty()) {
    // The finished game is still the first task here, and its type and id lead back to the place
    // to free. This has to happen before the queue moves on.
    const auto& game = tempVisitor->Data->TaskInfos.front();
    if (auto slot = _building->FindFacilityData(game->FacilityType, game->CustomId)) slot->SetIdle();
  }
  tempVisitor->HideShadow(false);
  if (!locker) {
    VisitorPrepareToPay(tempVisitor);
    return;
  }
  tempVisitor->AddTask(Step(VisitorFSMState::Walk, M::Enter, _bId, locker->Type, locker->Id));
  tempVisitor->AddTask(Step(VisitorFSMState::GoToRest, M::GotoRestMsg, _bId, locker->Type, locker->Id));
  locker->VisitorUse(tempVisitor->Data->Id);
  // The game task still heads the queue, so the visitor steps on to the walk with NextTask instead
  // of PerformTask.
  tempVisitor->NextTask();
}

}  // namespace Marovia
