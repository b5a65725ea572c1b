/*
 * Controls the diners' visits and the cleaning of their seats. TryToConsume reserves a chair and
 * queues the first take of food; the callback of that take queues the second take, the walk to the
 * chair and the meal. SetCleanerTask later caches the seat and either sets the cleaner to work or
 * opens a view for the player. When a view completes, the chair is set idle and the waiting line
 * is told. Seats are matched by their CustomId throughout.
 */
#include "facilities/kinds/BuffetFsmImpl.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/Buffet.h"
#include "facilities/kinds/FsmImplParts.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Cleaner.h"
#include "people/staff/StaffFSMEnums.h"
#include "people/staff/states/CleanerBuffetCleanState.h"
#include "people/staff/states/CleanerIdleState.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorBuffetEatState.h"
#include "people/visitors/states/VisitorBuffetFoodState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorPayState.h"
#include "ui/deck/ManualOperationView.h"

namespace Marovia {

namespace {
// Both the check for free food and the choice of a counter read this table, so a food type missing
// here is not offered to diners.
constexpr FacilityType kFoodTypes[] = {FacilityType::BuffetFood, FacilityType::BuffetIceCream,
                                       FacilityType::BuffetDrinks, FacilityType::BuffetCake};

}  // namespace

// _buffet is null when the building is of another kind; SetCleanerTask then opens no view.
BuffetFsmImpl::BuffetFsmImpl(Building* building) : BuildingFsmImpl(building), _buffet(dynamic_cast<Buffet*>(building)) {}
BuffetFsmImpl::~BuffetFsmImpl() = default;

bool BuffetFsmImpl::CanEnter() {
  if (!_building) return false;
  // With 12 chairs and 4 queue points a diner is admitted while 15 are held and refused at 16.
  return static_cast<int32_t>(_visitors.Count()) < Capacity() + _building->EnterLineUpCount();
}

int32_t BuffetFsmImpl::Capacity() { return _building ? _building->FindFacilityCount(FacilityType::BuffetChair) : 0; }

bool BuffetFsmImpl::HadEmployee(EmployeeType type) const {
  // The cleaner is held by this class, so the question is answered here; other types go to the
  // base.
  if (type == EmployeeType::Cleaner) return static_cast<bool>(_cleaner);
  return BuildingFsmImpl::HadEmployee(type);
}

void BuffetFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  auto fsm = VisitMachine(visitor);
  fsm->Add(std::make_shared<VisitorBuffetFoodState>(visitor));
  fsm->Add(std::make_shared<VisitorBuffetEatState>(visitor));
  fsm->Add(std::make_shared<VisitorPayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  StartVisit(visitor, std::move(fsm));
}

std::vector<FacilityType> BuffetFsmImpl::QueryIdleFoodTypes(FacilityType ignore) const {
  std::vector<FacilityType> types;
  if (!_building) return types;
  for (FacilityType type : kFoodTypes)
    if (type != ignore && _building->FindIdleFacilitiesCount(type) > 0) types.push_back(type);
  return types;
}

bool BuffetFsmImpl::TryToConsume(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return false;
  auto chair = _building->FindIdleFacility(FacilityType::BuffetChair, true, nullptr);
  // Chair and food are both checked before the diner's tasks are touched, so a refusal leaves it
  // waiting unchanged.
  if (!chair || QueryIdleFoodTypes(FacilityType::None).empty()) return false;
  visitor->CompleteAllTask();
  if (isLineUp) {
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  // After the first take: a second take of a type free then (none: straight on), then the chair.
  engine::Ref<Visitor> self(visitor);
  // The callback runs later, when the take ends, so it keeps copies of the ids and a Ref to the
  // diner instead of the raw pointer and the slot.
  const std::string chairId = chair->Id;
  const int32_t bId = _bId;
  ToTakeFood(visitor, [this, self, chairId, bId] {
    Visitor* v = self.Get();
    // The diner may be gone or no longer held by this building when the take ends; nothing more is
    // queued for it then.
    if (!v || !HoldsVisitor(v->Data->Id)) return;
    v->CompleteAllTask();
    // A null callback ends the chain at two takes. If no counter is free now, this queues nothing
    // and the walk to the chair comes next.
    ToTakeFood(v, nullptr);
    v->AddTask(StepTask(VisitorFSMState::Walk, bId, FacilityType::BuffetChair, chairId));
    v->AddTask(StepTask(VisitorFSMState::BuffetEat, bId, FacilityType::BuffetChair, chairId));
    v->PerformTask();
  });
  // The chair is taken before the diner sets off for food, so that it is still there after both
  // takes. Its id is also kept on the diner's data.
  chair->VisitorUse(visitor->Data->Id);
  visitor->Data->UsingFacilityId = chair->Id;
  visitor->PerformTask();
  return true;
}

void BuffetFsmImpl::ToTakeFood(Visitor* visitor, std::function<void()> cb) {
  if (!visitor || !_building) return;
  std::vector<FacilityType> types = QueryIdleFoodTypes(FacilityType::None);
  if (types.empty()) return;
  // Shuffling makes the front entry the random choice; a single type needs no shuffle.
  if (types.size() > 1) Utils::ListRandom(types);
  auto counter = _building->FindIdleFacility(types.front(), true, nullptr);
  if (!counter) return;
  // The counter is reserved at queueing time, before the diner has walked there.
  counter->VisitorUse(visitor->Data->Id);
  visitor->AddTask(StepTask(VisitorFSMState::Walk, _bId, types.front(), counter->Id));
  auto take = StepTask(VisitorFSMState::BuffetTake, _bId, types.front(), counter->Id);
  // The callback hangs on the take and not on the walk, so the next steps are queued once the food
  // has been taken.
  take->CompleteCb = std::move(cb);
  visitor->AddTask(std::move(take));
}

void BuffetFsmImpl::VisitorToPay(Visitor* visitor, bool IsSetIdle) {
  if (!visitor) return;
  // The slot is found through the diner's first task, so this has to run before the pay step is
  // prepared. With IsSetIdle false the slot stays in use.
  if (IsSetIdle && _building && visitor->Data && !visitor->Data->TaskInfos.empty()) {
    const auto& task = visitor->FirstTask();
    if (auto slot = _building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  }
  VisitorPrepareToPay(visitor);
}

// ---- cleaning ----

void BuffetFsmImpl::AddCleaner(Marovia::Cleaner* cleaner) {
  if (!cleaner) return;
  _cleaner = engine::Ref<Marovia::Cleaner>(cleaner);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<CleanerIdleState>(cleaner));
  fsm->Add(std::make_shared<CleanerBuffetCleanState>(cleaner));
  // The idle state has to be added before the machine is started in it, and the cleaner receives
  // the machine already running.
  fsm->Run(sys::EnumToString(CleanFSMstate::Idle));
  cleaner->SetFSM(this, std::move(fsm));
}

void BuffetFsmImpl::SetCleanerTask(const std::shared_ptr<TaskInfo>& task) {
  if (!task) return;
  auto clean = std::make_shared<TaskInfo>(sys::EnumToString(CleanFSMstate::BuffetClean),
                                          static_cast<int32_t>(CleanFSMMsg::Enter), _bId, task->FacilityType,
                                          task->CustomId);
  // The task is cached in both cases. Without a cleaner the cache and the view share this same
  // task until StartOperation drops it from the cache, so a cleaner who arrives first can still
  // take the seat.
  _cleanerCacheTasks.push_back(clean);
  if (_cleaner) {
    CleanerTaskPlay();
    return;
  }
  BITrigger* chair = _building ? _building->FindTrigger(task->CustomId) : nullptr;
  if (!chair || !_buffet) return;
  // The view is placed over the chair's first related trigger, or over the chair itself when it
  // has none.
  BITrigger* seat = !chair->Relates.empty() ? chair->Relates.front().Get() : nullptr;
  _buffet->AddCleanView((seat ? seat : chair)->transform()->position(), clean);
}

void BuffetFsmImpl::CleanerTaskPlay() {
  Marovia::Cleaner* cleaner = _cleaner.Get();
  // Status 1 marks a cleaner at work, and it is set below when a task is handed over. A call in
  // that time changes nothing: with seats A and B cached, A is given out and B stays until a later
  // call finds the cleaner free.
  if (!cleaner || !cleaner->Data || _cleanerCacheTasks.empty() || cleaner->Data->Status == 1) return;
  // The pointer is copied before the erase, which would otherwise drop the cache's hold on the
  // task.
  std::shared_ptr<TaskInfo> task = _cleanerCacheTasks.front();
  _cleanerCacheTasks.erase(_cleanerCacheTasks.begin());
  // The seat is the cleaner's now: a view still open over it would free it a second time.
  RemoveCleanViews(task->CustomId);
  cleaner->AddNewTask(task);
  cleaner->Data->Status = 1;
  cleaner->PerformTask();
}

void BuffetFsmImpl::RemoveCleanerTask(const std::shared_ptr<TaskInfo>& tarTask) {
  if (!tarTask) return;
  // Comparing ids instead of pointers removes every entry for the seat, including one made from a
  // different task object.
  std::erase_if(_cleanerCacheTasks,
                [&tarTask](const std::shared_ptr<TaskInfo>& t) { return t->CustomId == tarTask->CustomId; });
}

void BuffetFsmImpl::RemoveCleanViews(const std::string& customId) {
  for (const auto& v : OpenViews(OperationType::Clean)) {
    ManualOperationView* view = v.Get();
    // Views that carry no task are skipped, since they name no seat.
    if (view && view->Task && view->Task->CustomId == customId) _building->RemoveOperationView(view);
  }
}

void BuffetFsmImpl::StartOperation(ManualOperationView* view) {
  // Once the player has begun on a seat it leaves the cache, so CleanerTaskPlay cannot hand the
  // same seat to a cleaner.
  if (view && view->OperationType == OperationType::Clean) RemoveCleanerTask(view->Task);
}

void BuffetFsmImpl::HandleOperationComplete(ManualOperationView* view, const std::shared_ptr<TaskInfo>& task) {
  if (!view || !task || !_building) return;
  // Whatever is still cached for this seat is done too.
  RemoveCleanerTask(task);
  // The chair is set idle before the line is told, because TryToConsume turns a diner away when it
  // finds no idle chair.
  if (auto slot = _building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  NotiVisitorLineUp();
}

void BuffetFsmImpl::ContinueToRun() {
  BuildingFsmImpl::ContinueToRun();
  // Without a cleaner the open views stay for the player. With one, they are completed first, and
  // then the cleaner is given a seat from what the cache still holds.
  if (!_cleaner) return;
  CompleteOpenViews(OperationType::Clean);
  CleanerTaskPlay();
}

void BuffetFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  // Pending seats are forgotten, while the reference to the cleaner is kept.
  _cleanerCacheTasks.clear();
}

}  // namespace Marovia
