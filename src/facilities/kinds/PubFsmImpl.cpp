/*
 * Leads a drinker through the visit and shares out the drink orders. TryToConsume reserves a place
 * and queues the walk and the sit-down step. An order comes in through AddWaiterOrderTask and
 * waits in _waiterCacheTasks until the waiter is free, or VisitorManualToDrink withdraws it and
 * lets the visitor drink at once. A waiter with Status 0 counts as free, and handing over a task
 * sets it to 1. Visitors and staff are driven alike: tasks are queued first and PerformTask
 * follows.
 */
#include "facilities/kinds/PubFsmImpl.h"

#include <algorithm>

#include "facilities/core/BITrigger.h"
#include "facilities/kinds/Pub.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/Singer.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/staff/states/SingerSingState.h"
#include "people/staff/states/WaiterIdleState.h"
#include "people/staff/states/WaiterOrderDrinkPubState.h"
#include "people/staff/states/WaiterWalkState.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorPubDrinkState.h"

namespace Marovia {

namespace {
std::shared_ptr<TaskInfo> StepTask(VisitorFSMState state, int32_t msg, int32_t bId, FacilityType type,
                                   const std::string& id) {
  return std::make_shared<TaskInfo>(VisitorStateName(state), msg, bId, type, id);
}
}  // namespace

PubFsmImpl::PubFsmImpl(Building* building) : BuildingFsmImpl(building), _pub(dynamic_cast<Pub*>(building)) {}
PubFsmImpl::~PubFsmImpl() = default;

bool PubFsmImpl::CanEnter() {
  if (!_building) return false;
  // The count must be strictly below the sum: with 6 drink places and 4 queue points the tenth
  // visitor is let in while nine are held, and the eleventh is refused.
  return static_cast<int32_t>(_visitors.Count()) < Capacity() + _building->EnterLineUpCount();
}

int32_t PubFsmImpl::Capacity() { return _building ? _building->FindFacilityCount(FacilityType::PubDrink) : 0; }

// Waiter and singer are answered from the references bound here, the cashier from the base class.
// A type the pub does not employ gives false.
bool PubFsmImpl::HadEmployee(EmployeeType type) const {
  switch (type) {
    case EmployeeType::Singer: return static_cast<bool>(_singer);
    case EmployeeType::Cashier: return BuildingFsmImpl::HadEmployee(type);
    case EmployeeType::Waiter: return static_cast<bool>(_waiter);
    default: return false;
  }
}

void PubFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = VisitMachine(visitor);
  // The states are added before StartVisit, since the machine is moved away there and the local
  // pointer is empty afterwards.
  fsm->Add(std::make_shared<VisitorPubDrinkState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

bool PubFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return false;
  // The search comes before any change to the visitor, so a full pub returns false and leaves its
  // tasks and its place in the queue as they were.
  auto place = _building->FindIdleFacility(FacilityType::PubDrink, true, nullptr);
  if (!place) return false;
  visitor->CompleteAllTask();
  if (isLineUp) {
    // A visitor from the queue leaves it and joins the building in place of the entrance step,
    // which is queued just for one who comes straight in.
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  visitor->AddTask(StepTask(VisitorFSMState::Walk, 0, _bId, FacilityType::PubDrink, place->Id));
  visitor->AddTask(StepTask(VisitorFSMState::Drink_Pub, static_cast<int32_t>(VisitorFSMMsg::PubSitDownMsg), _bId,
                            FacilityType::PubDrink, place->Id));
  // The place is taken before PerformTask starts the walk, so it is already held in the visitor's
  // name while the visitor is still on the way.
  place->VisitorUse(visitor->Data->Id);
  visitor->Data->UsingFacilityId = place->Id;
  visitor->PerformTask();
  return true;
}

void PubFsmImpl::ContinueToRun() {
  BuildingFsmImpl::ContinueToRun();
  // Offers the front order to the waiter again, as orders may have been waiting when the run was
  // resumed.
  WaiterAcceptTask();
}

void PubFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  _waiterCacheTasks.clear();
}

void PubFsmImpl::VisitorManualToDrink(Visitor* visitor, FacilityType type, const std::string& customId) {
  // Orders are matched by place id, not by visitor. With no order waiting for the place nothing is
  // erased and the drink still goes ahead.
  auto same = std::find_if(_waiterCacheTasks.begin(), _waiterCacheTasks.end(),
                           [&customId](const std::shared_ptr<TaskInfo>& t) { return t->CustomId == customId; });
  if (same != _waiterCacheTasks.end()) _waiterCacheTasks.erase(same);
  AddVisitorDrink(visitor, type, customId);
}

void PubFsmImpl::AddVisitorDrink(Visitor* visitor, FacilityType type, const std::string& customId) {
  if (!visitor || !visitor->Data || !HoldsVisitor(visitor->Data->Id)) return;
  visitor->AddNewTask(
      StepTask(VisitorFSMState::Drink_Pub, static_cast<int32_t>(VisitorFSMMsg::PubOderDrinkMsg), _bId, type, customId));
  visitor->PerformTask();
}

void PubFsmImpl::AddWaiterOrderTask(Visitor* visitor, FacilityType type, const std::string& customId) {
  auto task = std::make_shared<TaskInfo>(sys::EnumToString(WaiterFSMState::OrderDrinkPub),
                                         static_cast<int32_t>(WaiterFSMMsg::OrderDrink), _bId, type, customId);
  // An order without visitor data is still queued, with -1 as the visitor id.
  task->VisitorId = visitor && visitor->Data ? visitor->Data->Id : -1;
  _waiterCacheTasks.push_back(std::move(task));
  // The waiter is offered the front of the list, not the order just added: if A was already
  // waiting when B arrives, a free waiter gets A and B stays.
  WaiterAcceptTask();
}

RestaurantWaiter* PubFsmImpl::FindIdleWaiter() const {
  RestaurantWaiter* w = _waiter.Get();
  return w && w->Data && w->Data->Status == 0 ? w : nullptr;
}

void PubFsmImpl::WaiterAcceptTask() {
  RestaurantWaiter* waiter = FindIdleWaiter();
  if (!waiter || _waiterCacheTasks.empty()) return;
  std::shared_ptr<TaskInfo> task = _waiterCacheTasks.front();
  // The local pointer keeps the task alive after it is erased from the list.
  _waiterCacheTasks.erase(_waiterCacheTasks.begin());
  waiter->AddNewTask(task);
  // Status is set before PerformTask, so a call that comes back here while the task starts finds
  // the waiter busy and takes no second order.
  waiter->Data->Status = 1;
  waiter->PerformTask();
}

void PubFsmImpl::CheckAcceptNextTask(RestaurantWaiter* waiter) {
  if (!waiter) return;
  if (!_waiterCacheTasks.empty()) {
    WaiterAcceptTask();
    return;
  }
  // With no order left the waiter is sent back inside the order state, whereas WaiterNextAction
  // sends it back through the walk state.
  waiter->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(WaiterFSMState::OrderDrinkPub),
                                                static_cast<int32_t>(WaiterFSMMsg::BackToOri)));
  waiter->PerformTask();
}

void PubFsmImpl::WaiterNextAction(RestaurantWaiter* waiter) {
  if (!waiter) return;
  if (!_waiterCacheTasks.empty()) {
    WaiterAcceptTask();
    return;
  }
  // A waiter already in the idle state needs no walk back, so nothing is queued.
  if (waiter->Fsm() && waiter->Fsm()->CurStateName() == sys::EnumToString(WaiterFSMState::Idle)) return;
  waiter->AddNewTask(std::make_shared<TaskInfo>(sys::EnumToString(WaiterFSMState::Walk),
                                                static_cast<int32_t>(WaiterFSMMsg::BackToOri)));
  waiter->PerformTask();
}

void PubFsmImpl::AddWaiter(RestaurantWaiter* waiter) {
  if (!waiter) return;
  _waiter = engine::Ref<RestaurantWaiter>(waiter);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<WaiterIdleState>(waiter));
  fsm->Add(std::make_shared<WaiterWalkState>(waiter));
  fsm->Add(std::make_shared<WaiterOrderDrinkPubState>(waiter));
  // The idle state is started by name, so it has to be added before this call. The machine is
  // complete and running when the waiter receives it.
  fsm->Run(sys::EnumToString(WaiterFSMState::Idle));
  waiter->SetFSM(this, std::move(fsm));
}

void PubFsmImpl::AddSinger(Marovia::Singer* singer) {
  if (!singer) return;
  _singer = engine::Ref<Marovia::Singer>(singer);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<SingerSingState>(singer));
  fsm->Run(sys::EnumToString(SingerFSMState::Front_sing));
  singer->SetFSM(this, std::move(fsm));
  // The songs are queued last, after the singer has the machine whose state their tasks name.
  AddSingerSingTask(singer);
}

void PubFsmImpl::AddSingerSingTask(Marovia::Singer* singer) {
  if (!singer) return;
  const std::string sing = sys::EnumToString(SingerFSMState::Front_sing);
  singer->AddNewTask(std::make_shared<TaskInfo>(sing, static_cast<int32_t>(SingerFSMMsg::SingMsg)));
  singer->AddTask(std::make_shared<TaskInfo>(sing, static_cast<int32_t>(SingerFSMMsg::Swinging)));
  singer->AddTask(std::make_shared<TaskInfo>(sing, static_cast<int32_t>(SingerFSMMsg::Wave)));
  singer->PerformTask();
}

}  // namespace Marovia
