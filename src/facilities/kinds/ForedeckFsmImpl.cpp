/*
 * Steers visitors on the deck by queueing tasks on their state machines, and keeps the item
 * progress of the open activity. A new arrival is tried for the activity first, then for a leisure
 * place, and leaves if neither has room. Bought visitors form a separate group with its own line,
 * whose head is sent on whenever the line is updated. Finished steps come back through
 * AddPropCollect, which moves the saved counters, credits a bought visitor and updates that line
 * again. The group list, the line and the served ids must stay in step, so exits and resets touch
 * all three.
 */
#include "facilities/kinds/ForedeckFsmImpl.h"

#include <algorithm>

#include "activities/carousel/ActivityCarouselManager.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/services/MainPanelMsg.h"
#include "data/settings/GlobalSettings.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "facilities/core/BITrigger.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/Foredeck.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "game/floor/FloorManager.h"
#include "game/state/MaroviaManager.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/PersonData.h"
#include "people/persons/TaskInfo.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/VisitorManager.h"
#include "people/visitors/states/VisitorConvertFloorState.h"
#include "people/visitors/states/VisitorExitState.h"
#include "people/visitors/states/VisitorForedeckActivityState.h"
#include "people/visitors/states/VisitorForedeckSideState.h"
#include "people/visitors/states/VisitorForedeckSitState.h"
#include "people/visitors/states/VisitorForedeckStandState.h"
#include "people/visitors/states/VisitorWalkState.h"

namespace Marovia {

namespace {
using F = FacilityType;
using S = VisitorFSMState;
using AId = MaroviaCommon::ActivityId;

// Both tasks name the same place, and the walk must come first so the visitor is there when the
// step begins. The caller starts them with PerformTask.
void Queue(Visitor* v, int32_t bId, const FacilityData& place, S state) {
  v->AddTask(std::make_shared<TaskInfo>(VisitorStateName(S::Walk), 0, bId, place.Type, place.Id));
  v->AddTask(std::make_shared<TaskInfo>(VisitorStateName(state), 0, bId, place.Type, place.Id));
}
}  // namespace

// The cast gives null when the building is no Foredeck, so each use of _deck is checked.
ForedeckFsmImpl::ForedeckFsmImpl(Building* building)
    : BuildingFsmImpl(building), _deck(dynamic_cast<Foredeck*>(building)) {}
ForedeckFsmImpl::~ForedeckFsmImpl() = default;

int32_t ForedeckFsmImpl::Capacity() {
  const auto* settings = _assetsManager ? _assetsManager->GlobalSettings.get() : nullptr;
  return settings ? settings->ForedeckCapacity : 0;
}

bool ForedeckFsmImpl::IsPuzzleMatchOpen() const {
  return _activityManager && _activityManager->IsActivityOpen(static_cast<int32_t>(AId::PuzzleMatch));
}

bool ForedeckFsmImpl::IsGridBasedGameOpen() const {
  return _activityManager && _activityManager->IsActivityOpen(static_cast<int32_t>(AId::GridBasedGame));
}

// Each visitor gets a machine of its own, with states bound to that visitor. Tasks pick a state by
// name, so a state queued in this flow has to be added here too.
std::shared_ptr<FSMSystem> ForedeckFsmImpl::NewMachine(Visitor* visitor) {
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorConvertFloorState>(visitor));
  fsm->Add(std::make_shared<VisitorWalkState>(visitor));
  fsm->Add(std::make_shared<VisitorForedeckSitState>(visitor));
  fsm->Add(std::make_shared<VisitorForedeckSideState>(visitor));
  fsm->Add(std::make_shared<VisitorForedeckStandState>(visitor));
  fsm->Add(std::make_shared<VisitorForedeckDrawState>(visitor));
  fsm->Add(std::make_shared<VisitorForedeckPrayState>(visitor));
  fsm->Add(std::make_shared<VisitorExitState>(visitor));
  fsm->Run(VisitorStateName(S::Walk));
  return fsm;
}

// Tasks are queued in the order they run: change floor if needed, walk to the entrance, then the
// walk and step at the chosen place. No PerformTask is needed here, because GotoActivity and
// GotoLeisure call it once they have reserved a place.
void ForedeckFsmImpl::AddVisitor(Visitor* visitor) {
  if (!visitor) return;
  BuildingFsmImpl::AddVisitor(visitor);
  visitor->SetFSM(this, NewMachine(visitor));
  visitor->CompleteAllTask();
  if (visitor->Data->Floor != FloorId()) {
    auto convert = std::make_shared<TaskInfo>(VisitorStateName(S::ConvertFloor), 0);
    convert->TarFloorId = FloorId();
    visitor->AddTask(convert);
  }
  if (BITrigger* entrance = _building ? _building->GetEntranceTrigger() : nullptr) {
    auto walk = std::make_shared<TaskInfo>(
        VisitorStateName(S::Walk), 0, true,
        MaroviaManager::I().GetLocPosInDeck(FloorId(), entrance->transform()->position()), true, PersonDir::None);
    walk->TarFloorId = FloorId();
    visitor->AddTask(walk);
  }
  if (CheckActivity(visitor) || GotoLeisure(visitor)) return;
  // The bound is fixed while places come and go with the activities: a visitor without a free
  // place leaves instead of standing on the deck for ever.
  VisitorToExit(visitor);
}

// While StrengthenCount is 1 or more, the activity place is kept for bought visitors and others
// are turned down. The line calls TryToActivity directly, as this test would hold back the bought
// visitors too.
bool ForedeckFsmImpl::CheckActivity(Visitor* visitor) {
  if (!visitor || !_building || !_building->Data || _building->Data->StrengthenCount >= 1) return false;
  return TryToActivity(visitor);
}

// Puzzle match goes first: if both are open and its place is taken, the grid game is not tried.
bool ForedeckFsmImpl::TryToActivity(Visitor* visitor) {
  if (IsPuzzleMatchOpen()) return CheckPuzzleMatch(visitor);
  if (IsGridBasedGameOpen()) return CheckIsGridBasedGame(visitor);
  return false;
}

bool ForedeckFsmImpl::CheckPuzzleMatch(Visitor* visitor) {
  return GotoActivity(visitor, F::ForedeckDraw, AId::PuzzleMatch, S::ForedeckDraw);
}

bool ForedeckFsmImpl::CheckIsGridBasedGame(Visitor* visitor) {
  return GotoActivity(visitor, F::ForedeckPray, AId::GridBasedGame, S::ForedeckPray);
}

// Reserves the place before queueing, so that the next search does not hand it to a second
// visitor. With a cap of 20, a visitor still gets in at 19 held items but not at 20; without an
// assets manager the cap is 0 and nobody gets in.
bool ForedeckFsmImpl::GotoActivity(Visitor* visitor, F type, AId activity, S state) {
  if (!visitor || !_building || !_building->Data) return false;
  auto place = _building->FindIdleFacility(type, true, nullptr);
  const int32_t max = _assetsManager ? _assetsManager->GetPropMax(activity) : 0;
  if (!place || _building->Data->MergePropNum >= max) return false;
  place->VisitorUse(visitor->Data->Id);
  Queue(visitor, _bId, *place, state);
  visitor->PerformTask();
  return true;
}

bool ForedeckFsmImpl::GotoLeisure(Visitor* visitor) {
  if (!visitor || !_building) return false;
  const bool activity = IsPuzzleMatchOpen() || IsGridBasedGameOpen();
  // These chairs are shown only while no activity is open, so both chair searches below must leave
  // them out.
  const std::vector<std::string>* ignore = activity ? &PuzzleMatchForbidChairs : nullptr;
  _idleStates.clear();
  if (!_building->FindIdleFacilities(F::ForedeckChair, ignore).empty()) _idleStates.push_back(S::ForedeckSit);
  if (_building->FindIdleFacilitiesCount(F::ForedeckSide) > 0) _idleStates.push_back(S::ForedeckSide);
  if (_building->FindIdleFacilitiesCount(F::ForedeckStand) > 0) _idleStates.push_back(S::ForedeckStand);
  if (_idleStates.empty()) return false;
  // The draw is between kinds, not places: one free chair and five free railing places have the
  // same chance.
  const S state = _idleStates[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(_idleStates.size())))];
  const F type = state == S::ForedeckSit ? F::ForedeckChair : state == S::ForedeckSide ? F::ForedeckSide : F::ForedeckStand;
  auto place = _building->FindIdleFacility(type, true, type == F::ForedeckChair ? ignore : nullptr);
  if (!place) return false;
  place->VisitorUse(visitor->Data->Id);
  Queue(visitor, _bId, *place, state);
  visitor->PerformTask();
  return true;
}

bool ForedeckFsmImpl::IsActivityVisitor(const Visitor* visitor) const {
  return std::any_of(_activityVisitors.begin(), _activityVisitors.end(),
                     [visitor](const engine::Ref<Visitor>& v) { return v.Get() == visitor; });
}

// Served visitors stay in the group until they exit, so they are told apart by id.
int32_t ForedeckFsmImpl::UnservedActivityVisitorCount() const {
  return static_cast<int32_t>(std::count_if(_activityVisitors.begin(), _activityVisitors.end(), [this](const auto& v) {
    const Visitor* visitor = v.Get();
    return visitor && std::find(_servedActivityVisitorIds.begin(), _servedActivityVisitorIds.end(),
                                visitor->Data->Id) == _servedActivityVisitorIds.end();
  }));
}

void ForedeckFsmImpl::AddPropCollect(AId activityId, Visitor* visitor) {
  if (!_building || !_building->Data) return;
  BuildingSaveData& data = *_building->Data;
  data.MergePropCollect += 1;
  // The requirement is read with the number of batches completed so far, before that number goes
  // up.
  const ActivityPropInfo info = BuildingManager::I().GetActivityPropCount(activityId, data.MergeCompleteCount);
  // With a Count of 3, the third step takes the collect counter from 2 to 3, resets it to 0 and
  // adds MergeValue to the items. A Count of 0 is treated as 1, so a single step completes the
  // batch.
  if (data.MergePropCollect >= std::max(1, info.Count)) {
    data.MergePropCollect = 0;
    data.MergeCompleteCount += 1;
    data.MergePropNum += info.MergeValue;
    if (_mainUI)
      Send(_mainUI, MainPanelMsg::RefreshActivityUI, data.MergePropNum);
  }
  // The count still owed and the served list change together. With 3 owed and 3 present, one
  // served visitor leaves 2 owed and 2 unserved, so no replacement is made for him while he is
  // still on deck.
  if (visitor && IsActivityVisitor(visitor)) {
    data.StrengthenCount = std::max(0, data.StrengthenCount - 1);
    _servedActivityVisitorIds.push_back(visitor->Data->Id);
  }
  _building->SaveData();
  if (_deck) _deck->RefreshPropUI(activityId);
  NotiActivityVisitorLineUp();
}

void ForedeckFsmImpl::PropCollectProgress(float progress) {
  if (_deck) _deck->PropCollectProgress(progress);
}

void ForedeckFsmImpl::WalkToActivityQueue(Visitor* visitor, int32_t index) {
  const auto& points = _building->ActivityLineUpPointTriggers;
  if (points.empty()) return;
  // Visitors beyond the last point share it: with 4 points, index 6 becomes 3.
  BITrigger* point = points[static_cast<size_t>(std::min<int32_t>(index, static_cast<int32_t>(points.size()) - 1))];
  auto walk = std::make_shared<TaskInfo>(VisitorStateName(S::Walk), 0, _building->StandALocPos(point));
  walk->TarFloorId = FloorId();
  visitor->AddNewTask(walk);
  visitor->PerformTask();
}

void ForedeckFsmImpl::GenerateActivityFakeVisitor() {
  if (!_building || !_building->Data || _building->Data->StrengthenCount == 0) return;
  if (!IsPuzzleMatchOpen() && !IsGridBasedGameOpen()) return;
  // Tops the group up: the visitors already here and not yet served count towards it.
  const int32_t missing = _building->Data->StrengthenCount - UnservedActivityVisitorCount();
  const auto& points = _building->ActivityLineUpPointTriggers;
  for (int32_t n = 0; n < missing; ++n) {
    Visitor* v = VisitorManager::I().PopForedeckFakeVisitor();
    // When no visitor can be had, the shortfall remains and the next call tries again.
    if (!v) break;
    // The new visitor takes the end of the line. His mark equals his index and he is placed at
    // that point, so the line update does not make him walk there.
    const auto i = static_cast<int32_t>(_activityLineUpVisitors.size());
    v->Data->LineUpMark = i;
    v->Data->IsActivityFake = true;
    v->Join(_bId);
    v->transform()->SetParent(_building->transform(), false);
    v->ShowContent(v->Data->Floor == FloorManager::CurFloorId());
    if (!points.empty()) {
      BITrigger* point = points[static_cast<size_t>(std::min<int32_t>(i, static_cast<int32_t>(points.size()) - 1))];
      v->transform()->SetLocalPosition(_building->StandALocPos(point));
      v->PlayIdleAnimation(point->StandDirA == PersonDir::LeftUp ? PersonDir::LeftUp : PersonDir::LeftDown);
    }
    // The base version is called on purpose: this class's own AddVisitor would send him to a
    // leisure place or to the exit.
    BuildingFsmImpl::AddVisitor(v);
    v->SetFSM(this, NewMachine(v));
    _activityVisitors.emplace_back(v);
    _activityLineUpVisitors.emplace_back(v);
  }
  NotiActivityVisitorLineUp();
}

// At most one visitor leaves the line per call: a head that no longer exists or one just sent to
// the activity. If the head cannot go yet, he stays in front.
void ForedeckFsmImpl::NotiActivityVisitorLineUp() {
  if (_activityLineUpVisitors.empty()) return;
  Visitor* head = _activityLineUpVisitors.front().Get();
  if (!head) {
    _activityLineUpVisitors.erase(_activityLineUpVisitors.begin());
  } else if (TryToActivity(head)) {
    _activityLineUpVisitors.erase(_activityLineUpVisitors.begin());
  }
  for (size_t i = 0; i < _activityLineUpVisitors.size(); ++i) {
    Visitor* v = _activityLineUpVisitors[i].Get();
    // Only a changed position causes a walk. After the head leaves, marks 1 and 2 become 0 and 1,
    // and both visitors move up one point.
    if (!v || v->Data->LineUpMark == static_cast<int32_t>(i)) continue;
    v->Data->LineUpMark = static_cast<int32_t>(i);
    WalkToActivityQueue(v, static_cast<int32_t>(i));
  }
}

void ForedeckFsmImpl::ResetActivityFakeVisitors() {
  _activityLineUpVisitors.clear();
  if (!_activityVisitors.empty()) {
    // The loop runs over a local list, so removing visitors cannot disturb it.
    const VisitorList visitors = std::move(_activityVisitors);
    _activityVisitors.clear();
    for (const auto& ref : visitors) {
      Visitor* v = ref.Get();
      if (!v) continue;
      RemoveVisitor(v);
      v->ResetStatus(true);
      VisitorManager::I().Push(v);
    }
    // Cleared before the group is made again, since a visitor whose id was still listed would not
    // count as unserved.
    _servedActivityVisitorIds.clear();
    GenerateActivityFakeVisitor();
  }
}

void ForedeckFsmImpl::CloseActivityPlace(const std::string& customId, VisitorFSMMsg skip) {
  if (!_building) return;
  if (BITrigger* t = _building->FindTrigger(customId))
    if (auto place = _building->FindFacilityData(t)) place->SetIdle();
  // The references are copied first because a visitor handling the message may leave and change
  // _visitors during the loop.
  std::vector<engine::Ref<Visitor>> held;
  for (const auto& [id, v] : _visitors) held.push_back(v);
  for (const auto& ref : held)
    if (Visitor* v = ref.Get(); v && v->Fsm()) v->Fsm()->HandleMessage(static_cast<int32_t>(skip), {});
}

// The visitor is taken off this class's lists before the base exit runs, so none of them still
// holds him by then.
void ForedeckFsmImpl::VisitorExit(Visitor* visitor) {
  if (!visitor) return;
  const int32_t id = visitor->Data->Id;
  RemoveFrom(_activityVisitors, visitor);
  RemoveFrom(_activityLineUpVisitors, visitor);
  _servedActivityVisitorIds.erase(std::remove(_servedActivityVisitorIds.begin(), _servedActivityVisitorIds.end(), id),
                                  _servedActivityVisitorIds.end());
  BuildingFsmImpl::VisitorExit(visitor);
}

// The base reset comes first, otherwise it would also run over the newly made group.
void ForedeckFsmImpl::ResetStatus() {
  BuildingFsmImpl::ResetStatus();
  ResetActivityFakeVisitors();
}

}  // namespace Marovia
