/*
 * Runs the meal by passing tasks between diners, waiters and chef. TryToConsume seats a diner, and
 * waiter and chef tasks wait in two lists served from the front. SelectIdleFoodPoint puts a
 * finished dish on a food point; TakeFood frees that point, starts the diner eating and lets
 * cooking go on. Without a chef or waiter, manual views carry the cook and take-food tasks and end
 * in those same two methods. Staff Status 0 means free, and handing over a task sets it to 1. A
 * further list times waiting manual steps for the hand tip.
 */
#include "facilities/kinds/RestaurantFsmImpl.h"

#include <algorithm>

#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/FsmImplParts.h"
#include "facilities/kinds/Restaurant.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Chef.h"
#include "people/staff/RestaurantWaiter.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/staff/states/ChefCookState.h"
#include "people/staff/states/ChefIdleState.h"
#include "people/staff/states/WaiterIdleState.h"
#include "people/staff/states/WaiterOrderState.h"
#include "people/staff/states/WaiterServeFoodState.h"
#include "people/staff/states/WaiterTakeFoodState.h"
#include "people/staff/states/WaiterWalkState.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorCommonManualState.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorEatState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorLineUpState.h"
#include "people/visitors/states/VisitorOrderState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "people/visitors/states/VisitorWalkState.h"
#include "data/services/IMissions.h"
#include "ui/deck/ManualOperationView.h"

namespace Marovia {

namespace mc = MaroviaCommon;

RestaurantFsmImpl::RestaurantFsmImpl(Building* building)
    : BuildingFsmImpl(building), _restaurant(dynamic_cast<Restaurant*>(building)) {
  // Hand tips are timed just for a building whose type is Restaurant, not for the other kinds that
  // use this controller, and then only if the mission manager asks for them.
  const bool restaurantType = building && building->Data && building->Data->Type == mc::BuildingType::Restaurant;
  _checkOperationTimeOut = restaurantType && _missionManager && _missionManager->CheckShowHandTip();
}

RestaurantFsmImpl::~RestaurantFsmImpl() = default;

OperationType RestaurantFsmImpl::CookOperationType() const {
  return _restaurant ? _restaurant->CookOperationType() : OperationType::Cook;
}

// ---- admission ----

bool RestaurantFsmImpl::CanEnter() {
  if (!_building) return false;
  // Before the manual tutorial is done the bound is one lower. With 4 queue points and 8 chairs it
  // is 11, so a visitor is refused once eleven are held; afterwards it is 12.
  const int32_t bound = _building->EnterLineUpCount() + Capacity() - (ManualTutorialDone() ? 0 : 1);
  return static_cast<int32_t>(_visitors.Count()) < bound;
}

int32_t RestaurantFsmImpl::Capacity() { return _building ? _building->FindFacilityCount(FacilityType::DiningChair) : 0; }

bool RestaurantFsmImpl::HadEmployee(EmployeeType type) const {
  switch (type) {
    // One waiter on the list is enough, whether free or busy. ContinueToRun and
    // SelectIdleFoodPoint use this to choose between waiter and manual view.
    case EmployeeType::Waiter: return _waiterDic.Count() > 0;
    case EmployeeType::Chef: return static_cast<bool>(_chef);
    case EmployeeType::Cashier: return BuildingFsmImpl::HadEmployee(type);
    default: return false;
  }
}

void RestaurantFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = std::make_shared<FSMSystem>();
  // Tasks name their state, so each state that this visit's walk, order and eat tasks refer to
  // must be in the machine before the visit starts.
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorCommonManualState>(visitor));
  fsm->Add(std::make_shared<VisitorOrderState>(visitor));
  fsm->Add(std::make_shared<VisitorEatState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  fsm->Add(std::make_shared<VisitorLineUpState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

bool RestaurantFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return false;
  // Before the manual-operation tutorial is done only its own diners sit down.
  if (!(visitor->Info && visitor->Info->TutorialMark) && !ManualTutorialDone()) return false;
  // No chair means false before anything is changed, so a queued visitor keeps its tasks and its
  // place in the line.
  auto chair = _building->FindIdleFacility(FacilityType::DiningChair, true, nullptr);
  if (!chair) return false;
  visitor->CompleteAllTask();
  if (isLineUp) {
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  visitor->AddTask(StepTask(VisitorFSMState::Walk, _bId, FacilityType::DiningChair, chair->Id));
  visitor->AddTask(StepTask(VisitorFSMState::OrderFood, _bId, FacilityType::DiningChair, chair->Id));
  // The chair is taken before PerformTask, so it is already held for this diner during the walk.
  chair->VisitorUse(visitor->Data->Id);
  visitor->Data->UsingFacilityId = chair->Id;
  visitor->PerformTask();
  return true;
}

void RestaurantFsmImpl::VisitorToManualState(Visitor* visitor, VisitorManualType manualType) {
  BuildingFsmImpl::VisitorToManualState(visitor, manualType);
  if (!visitor) return;
  // Order and pay steps are timed from here. Cook and take-food steps are timed where their views
  // are opened.
  if (manualType == VisitorManualType::Order) AddTimeOut(OperationTimeOutType::Order, visitor->TimeOutPoint.Get());
  else if (manualType == VisitorManualType::Pay) AddTimeOut(OperationTimeOutType::Pay, visitor->TimeOutPoint.Get());
}

void RestaurantFsmImpl::ContinueToRun() {
  BuildingFsmImpl::ContinueToRun();
  // A take-food task lives in the cache or in an open view, never both: the cache gives up the
  // dishes an open view still carries, or a newly hired waiter would serve them a second time.
  for (const auto& v : OpenViews(OperationType::TakeFood)) {
    if (ManualOperationView* view = v.Get())
      std::erase(_waiterCacheTasks, view->Task);
  }
  WaiterAcceptTask();
  // Open views are completed only once someone is hired for the job. Until then the view is what
  // carries the dish on, and it must stay open for the player.
  if (HadEmployee(EmployeeType::Waiter)) {
    CompleteOpenViews(OperationType::TakeFood);
  }
  if (HadEmployee(EmployeeType::Chef)) {
    CompleteOpenViews(CookOperationType());
  }
}

void RestaurantFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  _waiterCacheTasks.clear();
  _chefCacheTasks.clear();
  _timeOutDatas.clear();
  if (_restaurant) {
    _restaurant->HideHandTips();
    _restaurant->HideAllFood();
  }
  // The current tip is cleared together with the list, because OnUpdate starts no new tip while a
  // type is still set here.
  _curTimeOutType = OperationTimeOutType::None;
  _curTimeOutTrans = nullptr;
  _operationTimer = 0.0f;
}

// ---- the meal ----

void RestaurantFsmImpl::VisitorToEat(int32_t visitorId, const std::shared_ptr<TaskInfo>& task) {
  // The diner may have left while the dish was on its way; then nobody is found and nothing is
  // queued.
  Visitor* v = FindVisitor(visitorId);
  if (!v || !task) return;
  v->AddNewTask(StepTask(VisitorFSMState::Eat, _bId, task->FacilityType, task->CustomId));
  v->PerformTask();
}

void RestaurantFsmImpl::AddWaiter(RestaurantWaiter* waiter) {
  // A second call with the same employee id is ignored, so a waiter at work keeps its machine.
  // AddChef differs: a later chef replaces the one bound.
  if (!waiter || !waiter->EData || _waiterDic.ContainsKey(waiter->EData->EId)) return;
  _waiterDic.Add(waiter->EData->EId, engine::Ref<RestaurantWaiter>(waiter));
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<WaiterIdleState>(waiter));
  fsm->Add(std::make_shared<WaiterOrderState>(waiter));
  fsm->Add(std::make_shared<WaiterWalkState>(waiter));
  fsm->Add(std::make_shared<WaiterTakeFoodState>(waiter));
  fsm->Add(std::make_shared<WaiterServeFoodState>(waiter));
  fsm->Run(sys::EnumToString(WaiterFSMState::Idle));
  waiter->SetFSM(this, std::move(fsm));
}

void RestaurantFsmImpl::AddChef(Chef* chef) {
  if (!chef) return;
  _chef = engine::Ref<Marovia::Chef>(chef);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<ChefIdleState>(chef));
  fsm->Add(std::make_shared<ChefCookState>(chef));
  fsm->Run(sys::EnumToString(ChefFSMState::Idle));
  chef->SetFSM(this, std::move(fsm));
}

void RestaurantFsmImpl::AddWaiterOrderTask(Visitor* visitor, FacilityType type, const std::string& customId) {
  if (!visitor || !visitor->Data) return;
  auto task = std::make_shared<TaskInfo>(sys::EnumToString(WaiterFSMState::OrderFood),
                                         static_cast<int32_t>(WaiterFSMMsg::OrderFood), _bId, type, customId);
  task->VisitorId = visitor->Data->Id;
  _waiterCacheTasks.push_back(task);
  WaiterAcceptTask();
}

// Returns the very task object that was queued, because a take-food view must hold the same one:
// ContinueToRun and StartOperation remove it from the list by comparing pointers. A free waiter
// may already have taken it out of the list by the time this returns.
std::shared_ptr<TaskInfo> RestaurantFsmImpl::AddWaiterTakeFoodTask(FacilityType type, const std::string& customId,
                                                                   std::shared_ptr<FacilityInfo> chairInfo, int32_t vId) {
  auto task = std::make_shared<TaskInfo>(sys::EnumToString(WaiterFSMState::TakeFood),
                                         static_cast<int32_t>(WaiterFSMMsg::WalkToFood), _bId, type, customId);
  task->VisitorId = vId;
  // The task itself names the food point, and the chair the dish is for travels in RelateInfo,
  // where TakeFood reads it.
  task->RelateInfo = std::move(chairInfo);
  _waiterCacheTasks.push_back(task);
  WaiterAcceptTask();
  return task;
}

// The result refers to a member that is refilled on each call, so a caller must be done with it
// before asking again.
const std::vector<RestaurantWaiter*>& RestaurantFsmImpl::FindIdleWaiters() {
  _idleWaiters.clear();
  for (const auto& [id, ref] : _waiterDic) {
    RestaurantWaiter* w = ref.Get();
    if (w && w->Data && w->Data->Status == 0) _idleWaiters.push_back(w);
  }
  // Sorting by id makes the choice independent of the dictionary's order: the free waiter with the
  // lowest id comes first.
  std::sort(_idleWaiters.begin(), _idleWaiters.end(),
            [](const RestaurantWaiter* a, const RestaurantWaiter* b) { return a->Data->Id < b->Data->Id; });
  return _idleWaiters;
}

void RestaurantFsmImpl::WaiterAcceptTask() {
  if (_waiterCacheTasks.empty()) return;
  const auto& idle = FindIdleWaiters();
  if (idle.empty()) return;
  // This reference points into the list and dies when WaiterAcceptFirstTask erases the front, so
  // it is read only before that call.
  const std::shared_ptr<TaskInfo>& first = _waiterCacheTasks.front();
  if (first->FsmStateName == sys::EnumToString(WaiterFSMState::OrderFood)) {
    WaiterAcceptFirstTask(idle.front());
  } else if (first->FsmStateName == sys::EnumToString(WaiterFSMState::TakeFood)) {
    BITrigger* point = _building ? _building->FindTrigger(first->CustomId) : nullptr;
    // A dish goes to the free waiter whose mark equals the food point's priority mark, else to the
    // first one. With waiters 3 and 5 free, marked 1 and 2, a point with priority 2 gets waiter 5
    // and a point with priority 7 gets waiter 3.
    RestaurantWaiter* chosen = idle.front();
    if (point) {
      for (RestaurantWaiter* w : idle) {
        BITrigger* own = w->Trigger();
        if (own && own->EmployeeMark == point->PriorityEmployeeMark) {
          chosen = w;
          break;
        }
      }
    }
    WaiterAcceptFirstTask(chosen);
  }
}

void RestaurantFsmImpl::WaiterAcceptFirstTask(RestaurantWaiter* waiter) {
  if (!waiter || _waiterCacheTasks.empty()) return;
  // The copy keeps the task alive once the list lets go of it.
  std::shared_ptr<TaskInfo> task = _waiterCacheTasks.front();
  _waiterCacheTasks.erase(_waiterCacheTasks.begin());
  if (task->FsmStateName == sys::EnumToString(WaiterFSMState::TakeFood) && _building) {
    // The waiter carries this dish now: an open view of the same food point goes back to the pool.
    for (const auto& v : OpenViews(OperationType::TakeFood)) {
      ManualOperationView* view = v.Get();
      if (view && view->Task && view->Task->CustomId == task->CustomId) {
        _building->RemoveOperationView(view);
        RemoveTimeOutHand(OperationTimeOutType::TakeFood, view->TutPoint.Get());
      }
    }
  }
  waiter->AddNewTask(task);
  // Marked busy before the task starts, so that a nested WaiterAcceptTask does not count this
  // waiter as free.
  if (waiter->Data) waiter->Data->Status = 1;
  waiter->PerformTask();
}

void RestaurantFsmImpl::WaiterNextAction(RestaurantWaiter* waiter) {
  if (!waiter) return;
  if (!_waiterCacheTasks.empty()) {
    // The waiter that has just finished takes the front task itself, without the Status check or
    // the choice by mark that WaiterAcceptTask makes.
    WaiterAcceptFirstTask(waiter);
    return;
  }
  if (waiter->Fsm() && waiter->Fsm()->CurStateName() == sys::EnumToString(WaiterFSMState::Idle)) return;
  waiter->CompleteAllTask();
  // Two steps are queued, the walk back and then the idle state, so the waiter ends in Idle and
  // the test above holds on a later call.
  waiter->AddTask(std::make_shared<TaskInfo>(sys::EnumToString(WaiterFSMState::Walk),
                                             static_cast<int32_t>(WaiterFSMMsg::BackToOri)));
  waiter->AddTask(std::make_shared<TaskInfo>(sys::EnumToString(WaiterFSMState::Idle),
                                             static_cast<int32_t>(WaiterFSMMsg::Idle), _bId, FacilityType::None,
                                             std::string()));
  waiter->PerformTask();
}

// The first waiter found with the mark decides the answer. A mark that no waiter has gives false,
// so SelectIdleFoodPoint does not prefer that point.
bool RestaurantFsmImpl::HadIdleWaiterByMark(int32_t mark) const {
  for (const auto& [id, ref] : _waiterDic) {
    RestaurantWaiter* w = ref.Get();
    BITrigger* own = w ? w->Trigger() : nullptr;
    if (own && own->EmployeeMark == mark) return w->Data && w->Data->Status == 0;
  }
  return false;
}

void RestaurantFsmImpl::AddChefCookTask(int32_t vId, FacilityType type, const std::string& customId, bool check) {
  // With check set, a place that already has a cook task waiting gets no second one. A task handed
  // to the chef or to a view has left the list and does not count.
  if (check && std::any_of(_chefCacheTasks.begin(), _chefCacheTasks.end(),
                           [&customId](const std::shared_ptr<TaskInfo>& t) { return t->CustomId == customId; }))
    return;
  auto task = std::make_shared<TaskInfo>(sys::EnumToString(ChefFSMState::Cook), static_cast<int32_t>(ChefFSMMsg::Cook),
                                         _bId, type, customId);
  task->VisitorId = vId;
  _chefCacheTasks.push_back(task);
  ChefAcceptOrder();
}

void RestaurantFsmImpl::ChefAcceptOrder() {
  Chef* chef = _chef.Get();
  // Without a chef the waiting task is offered to the player as a cook view instead.
  if (!chef) {
    CookOperation();
    return;
  }
  if (!chef->Data || chef->Data->Status != 0 || _chefCacheTasks.empty()) return;
  // Cooking starts only when a food point is free to take the dish. A task held back here stays at
  // the front, and TakeFood calls this method again after freeing a point.
  if (!_building || _building->FindIdleFacilitiesCount(FacilityType::FoodPoint) == 0) return;
  std::shared_ptr<TaskInfo> task = _chefCacheTasks.front();
  _chefCacheTasks.erase(_chefCacheTasks.begin());
  chef->AddNewTask(task);
  chef->Data->Status = 1;
  chef->PerformTask();
}

void RestaurantFsmImpl::CookOperation() {
  if (!_restaurant || _chefCacheTasks.empty()) return;
  // One cook view is open at a time, so further tasks wait in the list until it is gone.
  if (!OpenViews(CookOperationType()).empty()) return;
  if (_building->FindIdleFacilitiesCount(FacilityType::FoodPoint) == 0) return;
  std::shared_ptr<TaskInfo> task = _chefCacheTasks.front();
  _chefCacheTasks.erase(_chefCacheTasks.begin());
  if (ManualOperationView* view = _restaurant->AddCookView(task))
    AddTimeOut(OperationTimeOutType::Cook, view->TutPoint.Get());
}

void RestaurantFsmImpl::ChefToIdle(Chef* chef) {
  if (chef)
    chef->SwitchFsmState(sys::EnumToString(ChefFSMState::Idle), static_cast<int32_t>(ChefFSMMsg::Idle), {});
}

void RestaurantFsmImpl::SelectIdleFoodPoint(const std::shared_ptr<TaskInfo>& task) {
  if (!_building || !task) return;
  const auto idle = _building->FindIdleFacilities(FacilityType::FoodPoint, nullptr);
  if (idle.empty()) return;
  std::shared_ptr<FacilityData> point = idle.front();
  // A choice by mark makes sense only with several free points and several waiters. Then the first
  // point whose own waiter is free wins, and if there is none the first free point stays chosen.
  if (idle.size() > 1 && _waiterDic.Count() > 1) {
    for (const auto& p : idle) {
      BITrigger* t = _building->FindTrigger(p->Id);
      if (t && HadIdleWaiterByMark(t->PriorityEmployeeMark)) {
        point = p;
        break;
      }
    }
  }
  // The point must be busy before the take-food task is added: that call can set a waiter going at
  // once, and any search made meanwhile must not hand out the same point.
  point->Status = FacilityStatus::Busy;
  // The cook task names the diner's chair. It is copied here because the new task's own type and
  // id name the food point.
  auto chair = std::make_shared<FacilityInfo>();
  chair->Type = task->FacilityType;
  chair->CustomId = task->CustomId;
  std::shared_ptr<TaskInfo> take = AddWaiterTakeFoodTask(FacilityType::FoodPoint, point->Id, chair, task->VisitorId);
  if (!_restaurant) return;
  // The dish is shown in either case, but the take-food view opens only when no waiter is hired.
  if (ManualOperationView* view = _restaurant->DisplayFood(take, !HadEmployee(EmployeeType::Waiter)))
    AddTimeOut(OperationTimeOutType::TakeFood, view->TutPoint.Get());
}

void RestaurantFsmImpl::TakeFood(const std::shared_ptr<TaskInfo>& task) {
  if (!task || !_building) return;
  HideFood(task->CustomId);
  // The food point is freed before ChefAcceptOrder below, which counts free points. With all
  // points full and one order waiting, this is the step that lets the next dish be cooked.
  if (auto slot = _building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  if (task->RelateInfo) {
    // The diner is looked up through the chair's present VisitorID, not the task's VisitorId, and
    // a negative id starts no one eating.
    if (auto chair = _building->FindFacilityData(task->RelateInfo->Type, task->RelateInfo->CustomId);
        chair && chair->VisitorID >= 0) {
      VisitorToEat(chair->VisitorID, StepTask(VisitorFSMState::Eat, _bId, chair->Type, chair->Id));
    }
  }
  ChefAcceptOrder();
}

void RestaurantFsmImpl::HideFood(const std::string& customId) {
  if (_restaurant) _restaurant->HideFood(customId);
}

// ---- manual operations and hand tips ----

void RestaurantFsmImpl::StartOperation(ManualOperationView* view) {
  if (!view) return;
  if (view->OperationType == OperationType::Cook) {
    RemoveTimeOutHand(OperationTimeOutType::Cook, view->TutPoint.Get());
  } else if (view->OperationType == OperationType::TakeFood) {
    // The task leaves the waiting list as soon as the player starts on it, so a waiter who becomes
    // available during the operation cannot pick up the same dish.
    std::erase(_waiterCacheTasks, view->Task);
    RemoveTimeOutHand(OperationTimeOutType::TakeFood, view->TutPoint.Get());
  }
}

void RestaurantFsmImpl::HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) {
  if (!view) return;
  switch (view->OperationType) {
    case OperationType::Cook:
    case OperationType::Drink:
      // The finished dish takes its food point first, so the next cooking is weighed against the
      // points that remain.
      SelectIdleFoodPoint(task);
      ChefAcceptOrder();
      RemoveTimeOutHand(OperationTimeOutType::Cook, view->TutPoint.Get());
      break;
    case OperationType::TakeFood:
      TakeFood(task);
      RemoveTimeOutHand(OperationTimeOutType::TakeFood, view->TutPoint.Get());
      break;
    default: break;
  }
}

void RestaurantFsmImpl::AddTimeOut(OperationTimeOutType type, engine::Transform* target) {
  // With tips switched off nothing is collected, so callers need not check first.
  if (!_checkOperationTimeOut) return;
  _timeOutDatas.emplace_back(type, engine::Ref<engine::Transform>(target));
}

void RestaurantFsmImpl::RemoveTimeOutHand(OperationTimeOutType timeOutType, engine::Transform* tarTrans) {
  // Any finished step restarts the wait of all entries, so a tip appears only after a stretch in
  // which the player has completed none of them.
  for (auto& d : _timeOutDatas) d.Timer = 0.0f;
  // Searched from the newest entry back, so of two equal ones the later goes.
  for (auto it = _timeOutDatas.rbegin(); it != _timeOutDatas.rend(); ++it) {
    if (it->Type == timeOutType && it->TarTrans.Get() == tarTrans) {
      // The base of a reverse iterator points one past its element, so the next one's base is the
      // element itself: for the last of three entries that is index 2. The loop must end here, as
      // the erase invalidates its iterators.
      _timeOutDatas.erase(std::next(it).base());
      break;
    }
  }
  // The hand is hidden only if it points at the step just finished; a tip for another step stays.
  if (_curTimeOutType == timeOutType && _curTimeOutTrans.Get() == tarTrans) {
    if (_restaurant) _restaurant->HideHandTips();
    _curTimeOutType = OperationTimeOutType::None;
    _curTimeOutTrans = nullptr;
  }
  _operationTimer = 0.0f;
}

void RestaurantFsmImpl::CloseHandTimeOutTip() {
  // Clearing the flag stops both AddTimeOut and the timing in OnUpdate, so no tip follows until a
  // new controller is made.
  _checkOperationTimeOut = false;
  _timeOutDatas.clear();
  if (_restaurant) _restaurant->HideHandTips();
  _curTimeOutType = OperationTimeOutType::None;
  _curTimeOutTrans = nullptr;
}

void RestaurantFsmImpl::OnUpdate(float deltaTime, float speedUpDeltaTime) {
  // Replaces the base step: no delay and no two-second queue check here.
  TickOperationViews(speedUpDeltaTime);
  // One tip is shown at a time: while a type is set, the timers stand still until
  // RemoveTimeOutHand or a reset clears it.
  if (!_checkOperationTimeOut || _curTimeOutType != OperationTimeOutType::None || _timeOutDatas.empty()) return;
  _operationTimer += deltaTime;
  // Entries are looked at about once a second. This clock runs on plain deltaTime, while the views
  // above advance with the sped-up time.
  if (_operationTimer < 1.0f) return;
  if (!_saveModel || !_saveModel->TutorialData || !_saveModel->TutorialData->MissionReward) return;
  // The higher enum value gets the tip first, and the stable sort keeps entries of one type in
  // their order of arrival.
  std::stable_sort(_timeOutDatas.begin(), _timeOutDatas.end(),
                   [](const OperationTimeOutData& a, const OperationTimeOutData& b) { return a.Type > b.Type; });
  for (auto& d : _timeOutDatas) {
    // The time really gathered is added, not a flat second: after frames summing to 1.02 each
    // entry visited grows by 1.02.
    d.Timer += _operationTimer;
    // An entry whose target is gone makes ShowHandTips return false, and the loop goes on to the
    // next one instead of stopping.
    if (d.Timer >= OperationTimeOut && _restaurant && _restaurant->ShowHandTips(d)) {
      _curTimeOutType = d.Type;
      _curTimeOutTrans = d.TarTrans;
      break;
    }
  }
  _operationTimer = 0.0f;
}

}  // namespace Marovia
