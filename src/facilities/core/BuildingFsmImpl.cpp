/*
 * Carries visitors through a building: they walk in, queue for service, queue to pay, settle and
 * leave. Each step is a TaskInfo given to the visitor, and its completion callback often calls the
 * method for the next step. A queue is a pair of lists, one for visitors still walking to it and
 * one for those standing in it; NotiVisitorLineUp and NotiVisitorPayLineUp move the queues on
 * after a payment and every two seconds. The cashier and the salesperson take one job at a time,
 * with later visitors held in waiting lists. The duration methods at the end choose a
 * behavior-time id by building type.
 */
#include "facilities/core/BuildingFsmImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "activities/carousel/ActivityCarouselManager.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "common/bignum/BigNum.h"
#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/DeckFsmImpl.h"
#include "facilities/core/FsmGeometry.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/floor/FloorManager.h"
#include "people/visitors/VisitorManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/staff/Cashier.h"
#include "people/staff/ClothingShopSale.h"
#include "people/staff/states/CashierIdleState.h"
#include "people/staff/states/CashierSettlementState.h"
#include "people/staff/states/SaleConsultState.h"
#include "people/staff/states/SaleIdleState.h"
#include "ui/deck/ManualOperationView.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorCommonManualState.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorLineUpState.h"
#include "people/visitors/states/VisitorWalkState.h"
#include "data/services/IMissions.h"
#include "runtime/math/Math.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {

std::shared_ptr<TaskInfo> NewTask(VisitorFSMState state) {
  auto task = std::make_shared<TaskInfo>();
  task->FsmStateName = VisitorStateName(state);
  return task;
}

// The candidate nearest the reference; the earlier one on equal distance.
BITrigger* Nearest(const std::vector<BITrigger*>& candidates, const engine::Vector3& from) {
  // The first non-null candidate is taken whatever its distance, so the result is null just when
  // there is no candidate.
  BITrigger* best = nullptr;
  float bestDis = std::numeric_limits<float>::infinity();
  for (BITrigger* t : candidates) {
    if (!t) continue;
    const float d = PlanarDistance(t->transform()->position(), from);
    if (!best || d < bestDis) {
      best = t;
      bestDis = d;
    }
  }
  return best;
}

// Sent by ContinueToRun and CheckWaitPayVisitor; the number has to match what the receiving
// visitor state tests for.
constexpr int32_t MsgManualToAuto = 16;

}  // namespace

BuildingFsmImpl::BuildingFsmImpl(Building* building) : BaseFsmImpl(building), _building(building) {
  if (building) {
    // The saved id wins over the one on the building, and the config lookup below uses whichever
    // was chosen.
    _bId = building->Data ? building->Data->Id : building->bId;
    BuildingConfig = BuildingManager::I().GetBuildingInfo(_bId);
    if (!BuildingConfig) BuildingConfig = building->Config;
    // Services are looked up once and may be absent. The methods below test the pointers and leave
    // out the part that needs a missing one.
    if (Vosk::ILifeScope* scope = building->ThisScope()) {
      _saveModel = scope->Get<MaroviaSaveModel>(false);
      _sailingManager = scope->Get<SailingManager>(false);
      _assetsManager = scope->Get<AssetsManager>(false);
      _mainUI = MainPanelIn(scope);
      _coinAnimUI = scope->Get<CoinAnimUIExecutor>(false);
      TutorialManager = ITutorialGuide::In(scope, false);
      _missionManager = IMissions::In(scope, false);
      _activityManager = scope->Get<ActivityCarouselManager>(false);
      _leaderboardSimulate = scope->Get<LeaderboardSimulateManager>(false);
    }
  }
}

BuildingFsmImpl::~BuildingFsmImpl() = default;

// Erases the first match and keeps the order of the rest, which matters because an index in these
// lists is a place in the queue.
bool BuildingFsmImpl::RemoveFrom(VisitorList& list, const Visitor* visitor) {
  auto it = std::find_if(list.begin(), list.end(), [visitor](const engine::Ref<Visitor>& v) { return v.Get() == visitor; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

int32_t BuildingFsmImpl::FloorId() const { return BuildingConfig ? BuildingConfig->Floor : 0; }

// Missing save data counts as done, so the configured durations apply and a payment moves the
// entry queue on by one step.
bool BuildingFsmImpl::ManualTutorialDone() const {
  return !_saveModel || !_saveModel->TutorialData || _saveModel->TutorialData->ManualOperation;
}

Cashier* BuildingFsmImpl::GetCashier() const { return _cashier.Get(); }
ClothingShopSale* BuildingFsmImpl::GetSale() const { return _sale.Get(); }

void BuildingFsmImpl::TickOperationViews(float speedUpDeltaTime) {
  if (!_building) return;
  size_t count = 0;
  for (const auto& [type, list] : _building->ManualOperationViews) count += list.size();
  if (count == 0) return;  // the usual frame: no copy made
  // A view's completion may remove views: walk a copy.
  std::vector<engine::Ref<ManualOperationView>> views;
  views.reserve(count);
  for (const auto& [type, list] : _building->ManualOperationViews) views.insert(views.end(), list.begin(), list.end());
  // Each reference is resolved at its turn, so a view that an earlier completion removed is
  // skipped if its reference has gone dead.
  for (const auto& v : views)
    if (ManualOperationView* view = v.Get()) view->OnUpdate(speedUpDeltaTime);
}

// ---- admission and entry ----

void BuildingFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  const mc::BuildingType type = _building && _building->Data ? _building->Data->Type : mc::BuildingType::None;
  // Runs on every call, even for a visitor already in the map; the map entry itself is added once
  // per id.
  visitor->Data->EnterBuilding(type, _bId);
  if (!_visitors.ContainsKey(visitor->Data->Id)) _visitors.Add(visitor->Data->Id, engine::Ref<Visitor>(visitor));
}

void BuildingFsmImpl::ResetStatus() {
  BaseFsmImpl::ResetStatus();
  // Both lists of each queue are cleared together, because a newcomer's place is worked out from
  // the sum of the two.
  for (VisitorList* l : {&LineUpVisitors, &ToLineUpVisitors, &PayLineUpVisitors, &ToPayLineUpVisitors,
                         &OnTheRoadVisitors, &ConsultLineUpVisitors, &ToConsultLineUpVisitors})
    l->clear();
  // -1 stands for no remembered payer.
  _waitPayVisitorId = -1;
  _waitSettlementPayers.clear();
  _waitConsultVisitorIds.clear();
}

void BuildingFsmImpl::OnUpdate(float deltaTime, float speedUpDeltaTime) {
  BaseFsmImpl::OnUpdate(deltaTime, speedUpDeltaTime);
  TickOperationViews(speedUpDeltaTime);
  // Real seconds: the queues are looked at every 2 s whatever the game speed.
  _lineupCheckTimer += deltaTime;
  // The timer restarts from zero and drops the excess: with frames of 0.9 s it reads 0.9, 1.8, 2.7
  // and fires on the third.
  if (_lineupCheckTimer > 2.0f) {
    _lineupCheckTimer = 0.0f;
    NotiVisitorPayLineUp();
    NotiVisitorLineUp();
  }
}

BITrigger* BuildingFsmImpl::FindNearestCheckPoint(Visitor* visitor) const {
  if (!_building || !visitor) return nullptr;
  // Entrance points stand in when the building has no check points. If both lists are empty the
  // result is null, which EnterIntoBuilding handles.
  const auto& candidates = _building->CheckPointTriggers.empty() ? _building->EntrancePointTriggers
                                                                 : _building->CheckPointTriggers;
  engine::Vector3 from = visitor->transform()->position();
  if (visitor->Data->Floor != FloorId()) {
    // Another deck's coordinates mean nothing here: measure from this building's deck.
    engine::Transform* deck = _building->transform()->parent();
    from = deck ? deck->position() : _building->transform()->position();
  }
  return Nearest(candidates, from);
}

BITrigger* BuildingFsmImpl::FindNearestEntrancePoint(Visitor* visitor) const {
  if (!_building || !visitor) return nullptr;
  const auto& points = _building->EntrancePointTriggers;
  // A single point is returned without measuring any distance; an empty list gives null through
  // Nearest.
  if (points.size() == 1) return points.front();
  return Nearest(points, visitor->transform()->position());
}

void BuildingFsmImpl::EnterIntoBuilding(Visitor* visitor, bool enterBuilding) {
  if (!visitor) return;
  BITrigger* point = FindNearestCheckPoint(visitor);
  if (!point) {
    engine::Debug::LogError("Building " + std::to_string(_bId) + " has no check or entrance point");
    // With no point to walk to, admission is tried at once from where the visitor stands.
    VisitorTask(visitor);
    return;
  }
  // The visitor stays in this list during the walk, and the callback takes them out before asking
  // for admission.
  OnTheRoadVisitors.emplace_back(visitor);
  auto task = NewTask(VisitorFSMState::Walk);
  task->UseDeckCoord = true;
  task->CustomId = point->CustomId;
  task->EnterBuilding = enterBuilding;
  task->TarFloorId = FloorId();
  task->WalkStopAnim = false;
  // The callback runs later, when the visitor may be gone, so it holds a reference that can be
  // tested instead of a raw pointer.
  engine::Ref<Visitor> ref(visitor);
  task->CompleteCb = [this, ref] {
    Visitor* v = ref.Get();
    if (!v) return;
    RemoveFrom(OnTheRoadVisitors, v);
    VisitorTask(v);
  };
  // Added behind what BeginVisit has queued, such as a change of deck; AddNewTask would replace
  // that.
  visitor->AddTask(task);
  visitor->PerformTask();
}

// Builds the walk without starting it: the caller queues it and calls PerformTask. With no
// entrance point the custom id stays unset.
std::shared_ptr<TaskInfo> BuildingFsmImpl::EntranceTask(Visitor* visitor) {
  auto task = NewTask(VisitorFSMState::Walk);
  task->UseDeckCoord = true;
  task->EnterBuilding = true;
  if (BITrigger* p = FindNearestEntrancePoint(visitor)) task->CustomId = p->CustomId;
  task->TarFloorId = FloorId();
  task->WalkStopAnim = false;
  return task;
}

void BuildingFsmImpl::VisitorTask(Visitor* visitor) {
  if (!visitor) return;
  // Admission comes first, and the queue is used only when it is refused. False tells TryToConsume
  // that this visitor does not come from the queue.
  if (TryToConsume(visitor, false)) return;
  const auto points = static_cast<int32_t>(_building ? _building->EnterLineUpTriggers.size() : 0);
  if (points == 0) {
    engine::Debug::LogError("Building " + std::to_string(_bId) + " has no enter-queue point; the visitor leaves");
    VisitorToExit(visitor);
    return;
  }
  // The place counts those standing and those still walking. With four points, two standing and
  // one walking give index 3; with five ahead the index is also 3, so latecomers share the last
  // point.
  const int32_t index =
      std::clamp(static_cast<int32_t>(LineUpVisitors.size() + ToLineUpVisitors.size()), 0, points - 1);
  ToLineUpVisitors.emplace_back(visitor);
  auto task = QueueWalk(_building->EnterLineUpTriggers[static_cast<size_t>(index)]);
  // QueueWalk filled in this building and the point's type; the first walk to the queue goes
  // without them and keeps the custom id.
  task->BId = -1;
  task->FacilityType = FacilityType::None;
  if (_queueInsideBuilding) {
    // Walked on the building's own grid: no deck coordinates, no target deck.
    task->UseDeckCoord = false;
    task->TarFloorId = 0;
  }
  engine::Ref<Visitor> ref(visitor);
  task->CompleteCb = [this, ref, index] {
    Visitor* v = ref.Get();
    if (!v) return;
    RemoveFrom(ToLineUpVisitors, v);
    LineUpVisitors.emplace_back(v);
    v->Data->LineUpMark = index;
    // The mark was fixed at departure. If it was 2 and the queue has emptied since, the arrival is
    // entry 0, so this call either admits the visitor or walks them on to point 0.
    NotiVisitorLineUp();
  };
  visitor->AddNewTask(task);
  visitor->PerformTask();
}

// A null point leaves the target id and type unset. Callers adjust the coordinate fields
// afterwards where the walk differs.
std::shared_ptr<TaskInfo> BuildingFsmImpl::QueueWalk(BITrigger* point) const {
  auto task = NewTask(VisitorFSMState::Walk);
  task->UseDeckCoord = true;
  task->TarFloorId = FloorId();
  task->BId = _bId;
  if (point) {
    task->CustomId = point->CustomId;
    task->FacilityType = point->FacilityType;
  }
  return task;
}

// Admits nobody, so with this version visitors go to the entry queue. An implementation that
// returns true must already have given the visitor something to do, because the callers then drop
// them from the queue. The flag is true for the head of the queue and false for a fresh arrival.
bool BuildingFsmImpl::TryToConsume(Visitor*, bool) { return false; }

// Offers a place to the head of the queue, at most one visitor per call, then moves the others up.
// The result says whether someone was admitted, which ContinueToRun and NotiAllVisitorLineUp use
// to decide whether to call again.
bool BuildingFsmImpl::NotiVisitorLineUp() {
  if (LineUpVisitors.empty()) return false;
  Visitor* head = LineUpVisitors.front().Get();
  const bool ok = head && TryToConsume(head, true);
  // A dead reference at the head is erased as well, or it would block those behind it; the call
  // still returns false.
  if (ok || !head) LineUpVisitors.erase(LineUpVisitors.begin());
  const auto points = static_cast<int32_t>(_building ? _building->EnterLineUpTriggers.size() : 0);
  if (points == 0) return ok;
  for (size_t i = 0; i < LineUpVisitors.size(); ++i) {
    Visitor* v = LineUpVisitors[i].Get();
    const auto pos = static_cast<int32_t>(i);
    // Visitors already marked with their place are left alone, so a standing queue is not sent
    // walking on every poll.
    if (!v || v->Data->LineUpMark == pos) continue;
    v->Data->LineUpMark = pos;
    // The mark holds the true position while the target is clamped: with three points, entry 5
    // gets mark 5 and walks to point 2.
    auto task = QueueWalk(_building->EnterLineUpTriggers[static_cast<size_t>(std::min(pos, points - 1))]);
    // Deck coordinates are dropped once the visitor's path id is this building.
    task->UseDeckCoord = v->Data->PathID != _bId;
    v->AddNewTask(task);
    v->PerformTask();
  }
  return ok;
}

void BuildingFsmImpl::ContinueToRun() {
  // Handling a message or admitting someone can change the visitor map, so a copy of the
  // references is walked.
  std::vector<engine::Ref<Visitor>> held;
  held.reserve(static_cast<size_t>(_visitors.Count()));
  for (const auto& [id, v] : _visitors) held.push_back(v);
  bool admitting = true;
  for (const auto& ref : held) {
    // Admission stops at the first refusal, while the loop goes on so that the remaining visitors
    // in the manual state still get the message.
    if (admitting) admitting = NotiVisitorLineUp();
    Visitor* v = ref.Get();
    if (v && v->Fsm() && v->Fsm()->CurStateName() == VisitorStateName(VisitorFSMState::CommonManual))
      v->Fsm()->HandleMessage(MsgManualToAuto, {});
  }
}

// ---- bubbles and staff ----

bool BuildingFsmImpl::HadEmployee(EmployeeType type) const {
  // Staff are tracked for these two roles; any other type counts as absent.
  switch (type) {
    case EmployeeType::Salesman: return static_cast<bool>(_sale);
    case EmployeeType::Cashier: return static_cast<bool>(_cashier);
    default: return false;
  }
}

void BuildingFsmImpl::VisitorToManualState(Visitor* visitor, VisitorManualType manualType) {
  if (!visitor) return;
  const bool hadCashier = HadEmployee(EmployeeType::Cashier);
  int32_t amount = 0;
  if (manualType == VisitorManualType::Pay) {
    // CheckWaitPayVisitor finds the payer by this id, and PayAndExit sets it back to -1.
    _waitPayVisitorId = visitor->Data->Id;
    // The amount is worked out only when there is no cashier; with one, the bubble is given 0.
    amount = hadCashier ? 0 : CalcEarning(visitor);
  }
  visitor->ShowManualCon(manualType, hadCashier, amount);
  visitor->SwitchFsmState(VisitorStateName(VisitorFSMState::CommonManual), 0, sys::Args{std::any(manualType)});
}

void BuildingFsmImpl::CheckWaitPayVisitor() {
  // Ends here if the remembered payer has already left the building's visitor map.
  if (!_visitors.ContainsKey(_waitPayVisitorId)) return;
  Visitor* v = FindVisitor(_waitPayVisitorId);
  if (v && v->Fsm()) v->Fsm()->HandleMessage(MsgManualToAuto, {});
}

// Passing null takes the cashier away, after which HadEmployee and CanAutoPay answer false.
void BuildingFsmImpl::AddCashier(Cashier* cashier) {
  _cashier = engine::Ref<Marovia::Cashier>(cashier);
  if (!cashier) return;
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<CashierIdleState>(cashier));
  fsm->Add(std::make_shared<CashierSettlementState>(cashier));
  // The states are registered before Run, which starts the machine by state name.
  fsm->Run(sys::EnumToString(CashierFSMState::Idle));
  cashier->SetFSM(this, std::move(fsm));
}

// Built like the cashier's machine. With null the salesperson is gone and SaleToConsult returns
// without giving out a task.
void BuildingFsmImpl::AddSale(ClothingShopSale* sale) {
  _sale = engine::Ref<ClothingShopSale>(sale);
  if (!sale) return;
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<SaleIdleState>(sale));
  fsm->Add(std::make_shared<SaleConsultState>(sale));
  fsm->Run(sys::EnumToString(SaleFSMState::Idle));
  sale->SetFSM(this, std::move(fsm));
}

// A negative limit means no limit. Otherwise the limit is held against the number of stored
// payments, not their value: with a limit of 5, a payment is accepted at 4 stored and refused at
// 5.
bool BuildingFsmImpl::CanAutoPay() const {
  const Cashier* cashier = _cashier.Get();
  if (!cashier) return false;
  if (cashier->StoreCoinLimit < 0) return true;
  const int32_t stored = _building && _building->Data ? _building->Data->StoreCoinCount : 0;
  return stored < cashier->StoreCoinLimit;
}

void BuildingFsmImpl::CashierToSettlement(int32_t vId, int32_t coin) {
  Cashier* cashier = _cashier.Get();
  if (!cashier) return;
  if (cashier->Data && cashier->Data->Status == 1) {
    // Replacing the running settlement would leave its payer waiting for ever.
    _waitSettlementPayers.emplace_back(vId, coin);
    return;
  }
  auto task = std::make_shared<TaskInfo>();
  task->FsmStateName = sys::EnumToString(CashierFSMState::Settlement);
  task->VisitorId = vId;
  task->Coin = coin;
  task->BId = _bId;
  // Marked busy before the task starts, so a call made meanwhile goes to the waiting list.
  if (cashier->Data) cashier->Data->Status = 1;
  cashier->AddNewTask(task);
  cashier->PerformTask();
}

// Serves waiting payers in order of arrival, drops those no longer in the building, and stops
// after handing on one.
void BuildingFsmImpl::OfferWaitingPayer() {
  while (!_waitSettlementPayers.empty()) {
    const auto [vId, coin] = _waitSettlementPayers.front();
    // The pair was copied out above and is erased before it is passed on, because
    // CashierToSettlement may append it again if the cashier is still busy.
    _waitSettlementPayers.erase(_waitSettlementPayers.begin());
    Visitor* payer = _visitors.ContainsKey(vId) ? FindVisitor(vId) : nullptr;
    if (!payer) continue;
    // Checked again at this point, since the store may have filled up while the payer waited; that
    // payer then pays by hand.
    if (CanAutoPay()) CashierToSettlement(vId, coin);
    else VisitorToManualState(payer, VisitorManualType::Pay);
    return;
  }
}

void BuildingFsmImpl::OnOperationComplete(ManualOperationView* view, bool removeView) {
  if (!view) return;
  // Held by its own shared pointer before the view is removed, so the task stays valid for the
  // call below.
  std::shared_ptr<TaskInfo> task = view->Task;
  if (removeView && _building) _building->RemoveOperationView(view);
  HandleOperationComplete(view, task);
}

// Returns a copy, so a caller can walk it while the building's own list changes.
std::vector<engine::Ref<ManualOperationView>> BuildingFsmImpl::OpenViews(OperationType type) const {
  if (!_building) return {};
  const auto* list = _building->ManualOperationViews.Find(type);
  return list ? *list : std::vector<engine::Ref<ManualOperationView>>{};
}

// Each open view is completed first, and the whole type is removed afterwards in one call.
void BuildingFsmImpl::CompleteOpenViews(OperationType type) {
  for (const auto& v : OpenViews(type))
    if (ManualOperationView* view = v.Get()) HandleOperationComplete(view, view->Task);
  if (_building) _building->RemoveOperationViews(type);
}

// Installs the visit's machine, ends the old tasks and puts a change of deck in front of whatever
// the caller adds next.
void BuildingFsmImpl::BeginVisit(Visitor* visitor, std::shared_ptr<FSMSystem> fsm, OldTasks end) {
  fsm->Run(VisitorStateName(VisitorFSMState::Walk));
  // The new machine is in place before the old tasks are ended, so whatever their completion
  // triggers meets the new one.
  visitor->SetFSM(this, std::move(fsm));
  if (end == OldTasks::All) {
    visitor->CompleteAllTask();
  } else if (!visitor->Data->TaskInfos.empty()) {
    visitor->CompleteTask();
  }
  // A visitor on another deck has to change decks first; on the same deck nothing is queued.
  if (visitor->Data->Floor != FloorId()) {
    auto convert = std::make_shared<TaskInfo>(VisitorStateName(VisitorFSMState::ConvertFloor), 0);
    convert->TarFloorId = FloorId();
    visitor->AddTask(convert);
  }
}

// Holds the states that visits share. HandleConsult, TryToPay and VisitorToExit create tasks for
// Consult, PayTheBill and Exit, so a machine that goes through those needs them added before
// BeginVisit runs it.
std::shared_ptr<FSMSystem> BuildingFsmImpl::VisitMachine(Visitor* visitor) {
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorCommonManualState>(visitor));
  fsm->Add(std::make_shared<VisitorLineUpState>(visitor));
  return fsm;
}

std::shared_ptr<TaskInfo> BuildingFsmImpl::Step(VisitorFSMState state, VisitorFSMMsg msg, int32_t bId, FacilityType type,
                                                const std::string& id) {
  return std::make_shared<TaskInfo>(VisitorStateName(state), static_cast<int32_t>(msg), bId, type, id);
}

// The order matters: BeginVisit ends the old tasks, and run second it would end the walk that
// EnterIntoBuilding has just started.
void BuildingFsmImpl::StartVisit(Visitor* visitor, std::shared_ptr<FSMSystem> fsm, bool enterBuilding) {
  BeginVisit(visitor, std::move(fsm));
  EnterIntoBuilding(visitor, enterBuilding);
}

void BuildingFsmImpl::SaleToConsult(Visitor* visitor) {
  ClothingShopSale* sale = _sale.Get();
  if (!sale || !visitor) return;
  // Busy is read from the task list here, while the cashier is judged by a status field.
  if (sale->Data && !sale->Data->TaskInfos.empty()) {
    // A new task would replace the running consultation and leave its visitor waiting for ever.
    _waitConsultVisitorIds.push_back(visitor->Data->Id);
    return;
  }
  auto task = std::make_shared<TaskInfo>();
  task->FsmStateName = sys::EnumToString(SaleFSMState::Consult);
  task->VisitorId = visitor->Data->Id;
  task->BId = _bId;
  sale->AddNewTask(task);
  sale->PerformTask();
}

// Takes waiting visitors in order and skips those who have left. One is passed on per call; if the
// salesperson is still busy, SaleToConsult puts that visitor at the end of the list.
void BuildingFsmImpl::OfferWaitingConsult() {
  while (!_waitConsultVisitorIds.empty()) {
    const int32_t vId = _waitConsultVisitorIds.front();
    _waitConsultVisitorIds.erase(_waitConsultVisitorIds.begin());
    Visitor* v = _visitors.ContainsKey(vId) ? FindVisitor(vId) : nullptr;
    if (!v) continue;
    SaleToConsult(v);
    return;
  }
}

// ---- consult ----

bool BuildingFsmImpl::CanConsult() const {
  // Only looks for an idle consult point and reserves nothing, so the answer holds until someone
  // takes the slot.
  return _building && _building->FindIdleFacility(FacilityType::ConsultPoint, false, nullptr) != nullptr;
}

void BuildingFsmImpl::HandleConsult(Visitor* visitor, bool isLineUp) {
  if (!visitor || !_building) return;
  visitor->CompleteAllTask();
  // A visitor from the queue is moved over with Leave and Join and gets no entrance walk; one
  // arriving directly has that walk queued ahead of the consultation.
  if (isLineUp) {
    visitor->Leave();
    visitor->Join(_bId);
  } else {
    visitor->AddTask(EntranceTask(visitor));
  }
  auto slot = _building->FindIdleFacility(FacilityType::ConsultPoint, true, nullptr);
  if (!slot) return;
  // Claimed before the visitor sets off, so a search made during the walk does not offer the same
  // point to someone else.
  slot->VisitorUse(visitor->Data->Id);
  auto task = NewTask(VisitorFSMState::Consult);
  task->BId = _bId;
  task->FacilityType = slot->Type;
  task->CustomId = slot->Id;
  visitor->AddTask(task);
  visitor->PerformTask();
}

// ---- payment ----

void BuildingFsmImpl::VisitorPrepareToPay(Visitor* visitor) {
  if (!visitor || !_building) return;
  visitor->CompleteAllTask();
  // Ending the visitor's tasks may have freed a service place, so the entry queue is moved on
  // before the walk to pay begins.
  NotiVisitorLineUp();
  std::vector<BITrigger*> candidates = _building->PayLineUpNearestTriggers;
  // The last pay-queue point is where a line ends, so it competes with the nearest-points. The
  // list above is a copy, and this addition does not reach the building.
  if (!_building->PayLineUpTriggers.empty()) candidates.push_back(_building->PayLineUpTriggers.back());
  BITrigger* point =
      candidates.size() == 1 ? candidates.front() : Nearest(candidates, visitor->transform()->position());
  // With no candidates Nearest returns null, and payment is tried from where the visitor stands.
  if (!point) {
    HandlePay(visitor);
    return;
  }
  auto task = NewTask(VisitorFSMState::Walk);
  // The target is given as a position in the building's local space, not as a custom id.
  task->TarPos = _building->TriggerLocPos(point);
  task->WalkStopAnim = false;
  engine::Ref<Visitor> ref(visitor);
  task->CompleteCb = [this, ref] {
    if (Visitor* v = ref.Get()) HandlePay(v);
  };
  visitor->AddTask(task);
  visitor->PerformTask();
}

// Pays at once if a pay point is idle, otherwise joins the pay queue. Without queue points the
// visitor leaves unpaid.
void BuildingFsmImpl::HandlePay(Visitor* visitor) {
  if (!visitor || !_building) return;
  if (TryToPay(visitor)) return;
  const auto points = static_cast<int32_t>(_building->PayLineUpTriggers.size());
  if (points == 0) {
    engine::Debug::LogError("Building " + std::to_string(_bId) + " has no pay-queue point; the visitor leaves");
    VisitorToExit(visitor);
    return;
  }
  // Same rule as the entry queue: with three points, one standing and one walking give index 2,
  // and anyone after that shares point 2.
  const int32_t index =
      std::clamp(static_cast<int32_t>(PayLineUpVisitors.size() + ToPayLineUpVisitors.size()), 0, points - 1);
  ToPayLineUpVisitors.emplace_back(visitor);
  auto task = NewTask(VisitorFSMState::Walk);
  task->CustomId = _building->PayLineUpTriggers[static_cast<size_t>(index)]->CustomId;
  engine::Ref<Visitor> ref(visitor);
  task->CompleteCb = [this, ref, index] {
    Visitor* v = ref.Get();
    if (!v) return;
    RemoveFrom(ToPayLineUpVisitors, v);
    PayLineUpVisitors.emplace_back(v);
    // Arrival does not move the queue on by itself; the two-second check in OnUpdate or the next
    // PayAndExit picks the visitor up.
    v->Data->PayLineUpMark = index;
  };
  visitor->AddNewTask(task);
  visitor->PerformTask();
}

// Returns true once a pay point is claimed and the task has started. The caller must then take the
// visitor out of the pay lists, or the same visitor would be offered a second point.
bool BuildingFsmImpl::TryToPay(Visitor* visitor) {
  if (!visitor || !_building) return false;
  auto slot = _building->FindIdleFacility(FacilityType::PayPoint, true, nullptr);
  if (!slot) return false;
  slot->VisitorUse(visitor->Data->Id);
  auto task = NewTask(VisitorFSMState::PayTheBill);
  task->BId = _bId;
  task->FacilityType = slot->Type;
  task->CustomId = slot->Id;
  visitor->AddNewTask(task);
  visitor->PerformTask();
  return true;
}

void BuildingFsmImpl::NotiVisitorPayLineUp() {
  if (!_building) return;
  Visitor* candidate = nullptr;
  if (!PayLineUpVisitors.empty()) {
    candidate = PayLineUpVisitors.front().Get();
  } else if (!ToPayLineUpVisitors.empty()) {
    // Someone still walking to the queue is considered only when nobody stands in it.
    candidate = ToPayLineUpVisitors.front().Get();
  } else {
    return;
  }
  if (candidate && TryToPay(candidate)) {
    // The candidate may come from either list, so both are tried; a miss in one changes nothing.
    RemoveFrom(PayLineUpVisitors, candidate);
    RemoveFrom(ToPayLineUpVisitors, candidate);
  }
  const auto points = static_cast<int32_t>(_building->PayLineUpTriggers.size());
  if (points == 0) return;
  for (size_t i = 0; i < PayLineUpVisitors.size(); ++i) {
    Visitor* v = PayLineUpVisitors[i].Get();
    if (!v) continue;
    // The mark compared here is the clamped place, unlike in the entry queue: with three points,
    // entry 5 has place 2, and once marked 2 it stays put.
    const int32_t p = std::min(static_cast<int32_t>(i), points - 1);
    if (v->Data->PayLineUpMark == p) continue;
    v->Data->PayLineUpMark = p;
    BITrigger* point = _building->PayLineUpTriggers[static_cast<size_t>(p)];
    auto task = NewTask(VisitorFSMState::Walk);
    task->BId = _bId;
    task->FacilityType = point->FacilityType;
    task->CustomId = point->CustomId;
    v->AddNewTask(task);
    v->PerformTask();
  }
}

// With revenue 100, buff 20 and a manager share of 0.5, the base is 120 and the amount 180.
// Additional benefits multiply that amount and are not added to it: 2.0 gives 360, 0.5 gives 90,
// and zero or less leaves 180.
int32_t BuildingFsmImpl::CalcEarning(int32_t employeeRevenue, int32_t buffEarning, float managerRevenuePer,
                                     float additionalBenefits) {
  // Added in 64 bits, because two large 32-bit values could overflow before the conversion to
  // float.
  const auto base = static_cast<float>(static_cast<int64_t>(employeeRevenue) + buffEarning);
  const float scaled = (1.0f + managerRevenuePer) * base;
  // Past the 32-bit range the amount stops at its bound.
  const int32_t a = sys::SaturatingCast<int32_t>(sys::Math::Round(static_cast<double>(scaled)));
  if (!(additionalBenefits > 0.0f)) return a;
  const float extra = additionalBenefits * static_cast<float>(a);
  return sys::SaturatingCast<int32_t>(sys::Math::Round(static_cast<double>(extra)));
}

// Anything missing, be it the building, its data, the visitor or the visitor's config, counts as
// zero and does not fail.
int32_t BuildingFsmImpl::CalcEarning(Visitor* visitor) const {
  const int32_t buff = _building && _building->Data ? _building->Data->Buff().Earning : 0;
  const int32_t revenue = _building ? _building->EmployeeRevenue : 0;
  const float manager = _building ? _building->ManagerRevenuePer : 0.0f;
  return CalcEarning(revenue, buff, manager, visitor && visitor->Config ? visitor->Config->AdditionalBenefits : 0.0f);
}

void BuildingFsmImpl::PayAndExit(Visitor* visitor, int32_t coin, const std::shared_ptr<TaskInfo>& task,
                                 bool isManual) {
  if (!visitor) return;
  _waitPayVisitorId = -1;
  if (task && _building) {
    // The pay point is released before the queues are moved on, so the last call in this method
    // can give it to the next payer.
    if (auto slot = _building->FindFacilityData(task->FacilityType, task->CustomId)) slot->SetIdle();
  }
  // Settled before the exit, since VisitorToExit removes the visitor at once if there is no exit
  // point, and the settlement still reads the visitor's floor and coin position.
  SettleAccounts(visitor, coin, isManual);
  VisitorToExit(visitor);
  visitor->ShowLeaveExpression();
  // Until the manual tutorial is done the entry queue is admitted as far as it will go; afterwards
  // each payment makes one attempt.
  if (!ManualTutorialDone()) {
    NotiAllVisitorLineUp();
  } else {
    NotiVisitorLineUp();
  }
  NotiVisitorPayLineUp();
}

// Bounded by the visitor count taken at the start, so it ends even if each call reports success.
void BuildingFsmImpl::NotiAllVisitorLineUp() {
  const int32_t n = _visitors.Count();
  for (int32_t i = 0; i < n; ++i) {
    if (!NotiVisitorLineUp()) break;
  }
}

void BuildingFsmImpl::SettleAccounts(Visitor* visitor, int32_t coin, bool isManual) {
  CollectMergeProp();
  BuildingSaveData* data = _building && _building->Data ? _building->Data.get() : nullptr;
  // Services count towards laziness only when the staff config provides for a manager and none is
  // present. Counting from zero with a frequency of 5, the fifth service sets the flag.
  if (data && _building->EmployeeConfig && _building->EmployeeConfig->HadManager() && !_building->HadManager()) {
    data->LazinessServiceCount += 1;
    if (data->LazinessServiceCount >= _building->EmployeeConfig->ServiceFrequency) data->TriggerLaziness = true;
  }
  if (_saveModel) {
    if (data) _saveModel->SaveBuildingData(_building->Data, false);
    _saveModel->StatisticalNumberOfServices();
  }
  // A manual payment goes straight to the player's coins. An automatic one is stored in the
  // building: the count rises by one payment and the total by the amount, and CanAutoPay holds
  // that count against the cashier's limit.
  if (isManual) {
    if (_saveModel) _saveModel->AddCoin(coin, mc::AddPropertyType::Bubble, false, "");
  } else if (data) {
    data->StoreCoinCount += 1;
    data->StoreCoin = data->StoreCoin + BigNum(coin);
    if (_saveModel) _saveModel->SaveBuildingData(_building->Data, true);
    _building->RefreshCollectCoin(true);
  }
  if (_leaderboardSimulate) _leaderboardSimulate->AddLeaderboardEarnCash(BigNum(coin));
  if (_saveModel) _saveModel->AddAllBuildingEarnCoin(coin);
  if (_missionManager && _missionManager->HadCollectCoinMission() && _mainUI) Send(_mainUI, MainPanelMsg::RefreshMission);
  if (isManual && _mainUI) {
    // The coin animation needs the visitor to be on the floor now current; otherwise the coin text
    // is just refreshed.
    if (visitor && visitor->Data->Floor == FloorManager::CurFloorId() && _coinAnimUI) {
      std::any icon = SendReturn(_mainUI, MainPanelQuery::GetCoinIcon);
      const engine::Vector3 from = visitor->CoinScreenPointPos();
      _coinAnimUI->Show({std::any(from), icon, sys::Box(mc::GoodsType::coin)});
    } else {
      Send(_mainUI, MainPanelMsg::RefreshCoinText);
    }
  }
  if (_sailingManager) _sailingManager->AddConsumeEarning(coin);
}

void BuildingFsmImpl::CollectMergeProp() {
  if (!_building || !_building->Data || !BuildingConfig) return;
  if (BuildingConfig->Tag != BuildingTag::ConsumptionPlace || !_building->IsFullStaff(false)) return;
  if (!_saveModel || !_saveModel->BuildingMergeData) return;
  const auto* info = _saveModel->BuildingMergeData->BuildingMergeInfoDic.Find(_bId);
  if (!info || !*info) return;
  // It is enough for one of the two states to be Unlock.
  if ((*info)->BuildingMergeState != mc::BuildingMergeState::Unlock &&
      (*info)->mergeRoundState != mc::BuildingMergeState::Unlock)
    return;
  if (_saveModel->GetBuildingMergeNum(_bId) >= 10) return;  // the board's store is full
  BuildingSaveData& d = *_building->Data;
  d.MergePropCollect += 1;
  // An unknown target (no table row) keeps collecting without ever turning into a prop.
  const int32_t target = BuildingManager::I().GetBuildingPropCount(d).Count;
  // With a target of 5, the service that raises the count from 4 to 5 resets it to 0 and adds one
  // prop to the board's store.
  if (target > 0 && d.MergePropCollect >= target) {
    d.MergePropNum = 0;
    d.MergePropCollect = 0;
    d.MergeCompleteCount += 1;
    _saveModel->AddMergeNum(_bId, 1);
  }
  // Refreshed after a partial step too, so the display follows the count and not just finished
  // props.
  _building->RefreshMergePropUI();
  _building->RefreshMergeItems();
}

// ---- exit ----

void BuildingFsmImpl::VisitorToExit(Visitor* visitor) {
  if (!visitor) return;
  BITrigger* exit = _building ? _building->ExitTrigger.Get() : nullptr;
  if (!exit) {
    engine::Debug::LogError("Building " + std::to_string(_bId) + " has no exit point");
    // With nowhere to walk to, the visitor is taken out of the building at once, so they do not
    // stay in its lists.
    VisitorExit(visitor);
    return;
  }
  auto task = NewTask(VisitorFSMState::Exit);
  task->TarPos = _building->transform()->InverseTransformPoint(exit->StandAPos());
  visitor->AddNewTask(task);
  visitor->PerformTask();
}

void BuildingFsmImpl::VisitorExit(Visitor* visitor) {
  if (!visitor) return;
  // Removed from this building first, whichever way the visitor goes next. Activity fakes are then
  // reset and pushed back to the manager, while others are handed to the deck.
  RemoveVisitor(visitor);
  if (visitor->Data->IsActivityFake) {
    visitor->ResetStatus(true);
    VisitorManager::I().Push(visitor);
    return;
  }
  DeckFsmImpl::I().VisitorExitBuilding(visitor, _building);
}

// ---- durations ----

float BuildingFsmImpl::CalcBehaviorTime(int32_t id) const {
  const int32_t configured = _assetsManager ? _assetsManager->GetBehaviorTime(id) : 0;
  const int32_t speed = _building && _building->Data ? _building->Data->Buff().Speed : 0;
  // The speed buff is subtracted and the result stops at zero: 10 less 3 gives 7, 2 less 3 gives
  // 0. The subtraction is done in 64 bits so that extreme values cannot overflow.
  return static_cast<float>(std::max<int64_t>(0, static_cast<int64_t>(configured) - speed));
}

// The table is indexed by the numeric enum value, starting at 1: value 1 gives 9004 and value 20
// gives 9064. Anything outside 1 to 20 gets 1007. Renumbering the building types means reordering
// the table with them.
int32_t BuildingFsmImpl::PayTimeId(mc::BuildingType type) {
  static constexpr int32_t ids[] = {9004, 9008, 9011, 9022, 9047, 9043, 9055, 9036, 9050, 1007,
                                    9029, 9025, 1007, 1007, 1007, 9073, 9061, 9077, 9081, 9064};
  const auto t = static_cast<int32_t>(type);
  return t >= 1 && t <= 20 ? ids[t - 1] : 1007;
}

// Types without a case of their own share id 1006.
int32_t BuildingFsmImpl::OrderTimeId(mc::BuildingType type) {
  switch (type) {
    case mc::BuildingType::Restaurant: return 9002;
    case mc::BuildingType::FruitJuiceShop: return 9006;
    case mc::BuildingType::Pub: return 9049;
    case mc::BuildingType::PetHouse: return 9024;
    case mc::BuildingType::WestrnRestaurant: return 9079;
    default: return 1006;
  }
}

int32_t BuildingFsmImpl::CookTimeId(mc::BuildingType type) {
  switch (type) {
    // 9025 also appears in the table of PayTimeId, so one configured time serves both.
    case mc::BuildingType::FruitJuiceShop: return 9007;
    case mc::BuildingType::PetHouse: return 9025;
    case mc::BuildingType::WestrnRestaurant: return 9080;
    default: return 9003;
  }
}

int32_t BuildingFsmImpl::TakeFoodTimeId(mc::BuildingType type) {
  switch (type) {
    case mc::BuildingType::FruitJuiceShop: return 9085;
    case mc::BuildingType::PetHouse: return 9086;
    case mc::BuildingType::WestrnRestaurant: return 9087;
    default: return 9084;
  }
}

int32_t BuildingFsmImpl::ConsultTimeId(mc::BuildingType type) {
  switch (type) {
    case mc::BuildingType::JewelryStore: return 9062;
    case mc::BuildingType::GiftStore: return 9027;
    default: return 9019;
  }
}

namespace {
mc::BuildingType TypeOf(const Building* b) {
  // A building without data yields None, which takes the default case in the id switches.
  return b && b->Data ? b->Data->Type : mc::BuildingType::None;
}
}  // namespace

float BuildingFsmImpl::CalcPayTime() const {
  // A fixed time during the manual tutorial, which ignores both the configured value and the speed
  // buff.
  if (!ManualTutorialDone()) return 1.0f;
  return CalcBehaviorTime(PayTimeId(TypeOf(_building)));
}

float BuildingFsmImpl::CalcOrderTime() const {
  if (!ManualTutorialDone()) return 1.0f;
  return CalcBehaviorTime(OrderTimeId(TypeOf(_building)));
}

// Has no tutorial shortcut, unlike the pay and order times.
float BuildingFsmImpl::CalcCookTime() const { return CalcBehaviorTime(CookTimeId(TypeOf(_building))); }

float BuildingFsmImpl::CalcTakeFoodTime() const {
  // Asks the tutorial service whether it is running, where CalcPayTime and CalcOrderTime go by the
  // saved flag.
  if (Marovia::ITutorialGuide::Runs(TutorialManager)) return 1.0f;
  return CalcBehaviorTime(TakeFoodTimeId(TypeOf(_building)));
}

float BuildingFsmImpl::CalcConsultTime() const { return CalcBehaviorTime(ConsultTimeId(TypeOf(_building))); }

}  // namespace Marovia
