/*
 * Routes visitors between the decks and the buildings. A visitor comes in through AddVisitor,
 * which gives it a fresh state machine and asks AssignedTask for a decision; that tries
 * destinations in a fixed order and starts a stroll, sends the visitor off the ship, or hands it
 * to a building's controller through SendTo. VisitorExitBuilding brings it back, updating the
 * counters in its Data and Info that steer the next decision. Init must run first: the services
 * are borrowed from the game scope, and the main entry points do nothing once that scope is gone.
 */
#include "facilities/core/DeckFsmImpl.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "activities/carousel/ActivityCarouselManager.h"
#include "common/utils/Utils.h"
#include "data/abtest/ABTestManager.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/BuiltInTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "engine/random/Random.h"
#include "data/services/IVoyageEvents.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/core/BuildingFsmImpl.h"
#include "facilities/core/FsmGeometry.h"
#include "framework/scope/ILifeScope.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/floor/FloorManager.h"
#include "game/floor/StrollPoint.h"
#include "people/fsm/FSMSystem.h"
#include "people/visitors/Visitor.h"
#include "people/visitors/states/VisitorFSMState.h"
#include "people/visitors/states/VisitorIdleState.h"
#include "people/visitors/states/VisitorStrollState.h"
#include "voyage/ShipAndWharfManager.h"
#include "voyage/recruit/SolicitingManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using B = mc::BuildingType;

namespace {

constexpr int32_t ActivityGridBasedGame = 1;
constexpr int32_t ActivityPuzzleMatch = 2;
// A decision starts over at most once: the second pass always strolls.
constexpr int32_t MaxDecisionPasses = 2;

}  // namespace

// Each deck lists itself first, so deck 2 gives 2, 1, 3. A floor outside 1 to 3 has no entry,
// which makes PrecedenceFloors return null and ArrangeToConsumptionPlace give up.
DeckFsmImpl::DeckFsmImpl() : BaseFsmImpl(nullptr) {
  _precedenceFloorIdDic.Add(1, {1, 2, 3});
  _precedenceFloorIdDic.Add(2, {2, 1, 3});
  _precedenceFloorIdDic.Add(3, {3, 2, 1});
}

DeckFsmImpl::~DeckFsmImpl() = default;

void DeckFsmImpl::Init(Vosk::ILifeScope* lifeScope, MaroviaBodyCtrl* bodyCtrl) {
  // The callback clears the borrowed pointers when the scope is disposed, so none of them outlives
  // its service. A service the scope lacks stays null, and the code using it has to allow for
  // that.
  _scope.Bind(lifeScope, [this] { DropScope(); });
  if (lifeScope) {
    _saveModel = lifeScope->Get<MaroviaSaveModel>(false);
    _eventManager = IVoyageEvents::In(lifeScope);
    _sailingMgr = lifeScope->Get<SailingManager>(false);
    _assetsManager = lifeScope->Get<AssetsManager>(false);
    _activityCarouselManager = lifeScope->Get<ActivityCarouselManager>(false);
  }
  _randomBIds.clear();
  _consumptionScoreDic.Clear();
  _bodyCtrl = bodyCtrl;
}

void DeckFsmImpl::DropScope() {
  _bodyCtrl.Reset();
  _saveModel = nullptr;
  _eventManager = nullptr;
  _sailingMgr = nullptr;
  _assetsManager = nullptr;
  _activityCarouselManager = nullptr;
  // The lists hold raw pointers to controllers that the buildings own, so they must not be kept
  // past the scope.
  _consumptionScoreDic.Clear();
}

void DeckFsmImpl::OnUpdate(float deltaTime, float speedUpDeltaTime) {
  if (_scope.Gone("OnUpdate")) return;
  BaseFsmImpl::OnUpdate(deltaTime, speedUpDeltaTime);
}

void DeckFsmImpl::AddVisitor(Visitor* visitor) {
  if (_scope.Gone("AddVisitor")) return;
  if (!visitor) return;
  // The deck joined is the one in Data->Floor, so callers set the floor before coming here.
  visitor->Join(visitor->Data->Floor);
  auto fsm = std::make_shared<FSMSystem>();
  fsm->Add(std::make_shared<VisitorIdleState>(visitor));
  fsm->Add(std::make_shared<VisitorStrollState>(visitor));
  fsm->Run(VisitorStateName(VisitorFSMState::Idle));
  visitor->SetFSM(this, std::move(fsm));
  // Comes last because it may pass the visitor straight on to a building: when AddVisitor returns,
  // the visitor may no longer belong to the decks.
  AssignedTask(visitor);
}

void DeckFsmImpl::VisitorExit(Visitor* visitor) {
  if (!visitor) return;
  visitor->Leave();
  visitor->ShowContent(true);
  RemoveVisitor(visitor);
}

void DeckFsmImpl::RandomVisitorInFloor(Visitor* visitor, int32_t floorId, bool isTut) {
  if (_scope.Gone("RandomVisitorInFloor")) return;
  if (!visitor) return;
  // The floor is set ahead of the rest because RandomStrollPoint and AddVisitor both work from the
  // visitor's current floor.
  visitor->SetFloor(floorId);
  if (_bodyCtrl) {
    visitor->transform()->SetParent(_bodyCtrl->GetFloor(floorId), true);
    if (isTut) {
      if (engine::Transform* tut = _bodyCtrl->TutEventPoint()) {
        const engine::Vector3 local = tut->localPosition();
        const engine::Vector3 cur = visitor->transform()->localPosition();
        // Only x and y are taken from the tutorial point; the visitor keeps its own z. Local
        // positions are used, so the parent has to be set before this.
        visitor->transform()->SetLocalPosition({local.x, local.y, cur.z});
      }
    } else if (StrollPoint* p = RandomStrollPoint(visitor)) {
      const engine::Vector3 pos = p->RandomPos();
      visitor->transform()->SetPosition({pos.x, pos.y, -1.01f});
    }
  }
  AddVisitor(visitor);
}

// Wraps a boarding index onto the points: with 3 points, index 7 gives 1. The remainder of a
// negative number is negative in C++, so index -1 gives -1 first and becomes 2 after count is
// added.
int32_t DeckFsmImpl::EnterShipPointIndex(int32_t index, int32_t count) {
  if (count <= 0) return -1;
  const int32_t r = index % count;
  return r < 0 ? r + count : r;
}

void DeckFsmImpl::VisitorOutsideToInside(Visitor* visitor, int32_t index) {
  if (_scope.Gone("VisitorOutsideToInside")) return;
  if (!visitor) return;
  if (_bodyCtrl) {
    visitor->transform()->SetParent(_bodyCtrl->GetFloor(1), true);
    auto& points = _bodyCtrl->EnterShipPoints();
    const int32_t i = EnterShipPointIndex(index, static_cast<int32_t>(points.size()));
    // A missing point is logged but does not stop the boarding: the visitor keeps its position and
    // still joins deck 1 below.
    if (i < 0 || !points[static_cast<size_t>(i)]) {
      engine::Debug::LogError("Deck 1 has no enter-ship point; the visitor boards where it stands");
    } else {
      const engine::Vector3 p = points[static_cast<size_t>(i)]->position();
      const engine::Vector3 cur = visitor->transform()->position();
      visitor->transform()->SetPosition({p.x, p.y, cur.z});
    }
    visitor->transform()->SetLocalScale({1, 1, 1});
    // A missing save model or missing tutorial data counts as a finished tutorial; AssignedTask
    // applies the same test.
    const bool tutorialDone = !_saveModel || !_saveModel->TutorialData || _saveModel->TutorialData->ManualOperation;
    // Runs after the enter-ship placement and overrides it, so a marked visitor starts at the
    // tutorial point for as long as the manual operation step is open.
    if (!tutorialDone && visitor->Info && visitor->Info->TutorialMark) {
      if (engine::Transform* tut = _bodyCtrl->TutEventPoint()) {
        const engine::Vector3 local = tut->localPosition();
        const engine::Vector3 cur = visitor->transform()->localPosition();
        visitor->transform()->SetLocalPosition({local.x, local.y, cur.z});
      }
    }
  }
  visitor->SetFloor(1);
  AddVisitor(visitor);
}

void DeckFsmImpl::VisitorExitBuilding(Visitor* visitor, Building* building) {
  if (_scope.Gone("VisitorExitBuilding")) return;
  if (!visitor) return;
  visitor->Data->HadConsume = true;
  visitor->Data->LineUpMark = -1;
  visitor->HidePayBox();
  visitor->HideProgress(false);
  // A null building or one without a config yields None: no counter changes, but the visitor still
  // returns to the deck.
  const BuildingTag tag = building && building->Config ? building->Config->Tag : BuildingTag::None;
  switch (tag) {
    case BuildingTag::ServiceCounter:
      // Stops later consultations, since CheckConsult refuses a visitor with this flag.
      visitor->Info->FinishConsult = true;
      visitor->SaveInfo();
      break;
    // Each visit lowers the chance of another consumption place and raises that of the toilet in
    // AssignedTask.
    case BuildingTag::ConsumptionPlace: visitor->Data->ConsumeCount += 1; break;
    case BuildingTag::GuestRoom: ClearVisitorBehavior(visitor); break;
    default: break;
  }
  // The visitor has to leave before AddVisitor, which joins it to its deck anew.
  visitor->Leave();
  AddVisitor(visitor);
}

// Starts a new round for the visitor: with StrollCount back at 0 the next stroll roll has a chance
// of 100, and the record of buildings entered is wiped. Used after a stay in a guest room and when
// AssignedTask finds nothing to do.
void DeckFsmImpl::ClearVisitorBehavior(Visitor* visitor) {
  visitor->Info->FinishSleepInRoom = true;
  visitor->Data->StrollCount = 0;
  visitor->Data->CleanBuildingHistory();
  visitor->SaveInfo();
}

// The order of the steps is their priority: the first one that takes the visitor returns, and
// later ones are not tried. Several steps roll a chance first, so falling through to the next is
// normal.
void DeckFsmImpl::AssignedTask(Visitor* visitor) {
  if (_scope.Gone("AssignedTask")) return;
  if (!visitor) return;
  ++assignedTasks;
  PersonData& d = *visitor->Data;
  VisitorInfo& info = *visitor->Info;
  for (int32_t pass = 0; pass < MaxDecisionPasses; ++pass) {
    // Tasks left from the previous decision are closed before a new one is made, on the second
    // pass as well.
    visitor->CompleteAllTask();
    if (info.ActivityShowMark) {
      VisitorPerformStroll(visitor);
      return;
    }
    if (_sailingMgr && _sailingMgr->IsAtPort()) {
      // IsStay is enough by itself, while IsResident counts only in check-in group B. Either way
      // the visitor leaves only at a port and once its stay has timed out.
      const bool staying = info.IsStay || (ABTestManager::ABType_Checkin() == ABType_Checkin::B && info.IsResident);
      if (staying && visitor->IsStayTimeOut()) {
        ShipAndWharfManager::I().StayVisitorExitShip(visitor);
        return;
      }
    }
    const bool tutorialDone = !_saveModel || !_saveModel->TutorialData || _saveModel->TutorialData->ManualOperation;
    // Until the tutorial step is done the choice is limited to the restaurant or a stroll, so no
    // later step can draw the visitor away.
    if (!tutorialDone) {
      if (!CheckBuildEnter(visitor, B::Restaurant)) VisitorPerformStroll(visitor);
      return;
    }
    // Visitors with a room are not used for this. The event is told only after the foredeck has
    // accepted someone, so a refused attempt is not reported as sent.
    if (_eventManager && _eventManager->WantsSceneryVisitor() && info.RoomType == B::None) {
      if (CheckBuildEnter(visitor, B::Foredeck)) {
        _eventManager->SceneryVisitorSent();
        return;
      }
    }
    if (ArrangeToConsumptionPlace(visitor) || CheckConsult(visitor, B::InformationDesk) ||
        CheckConsult(visitor, B::ServiceCenter) || CheckConsult(visitor, B::ServiceCenter_3F))
      return;
    // The chance grows with places visited: 0 after none, 24 after three. A toilet already in the
    // visitor's history is not entered again until that history is cleaned.
    if (Utils::JudgeProbability(8 * d.ConsumeCount) && !d.HadEnterBuilding(B::Toilet) &&
        CheckBuildEnter(visitor, B::Toilet))
      return;
    // The chance falls by 20 with each stroll: 100, 80, 60, 40, 20, and 0 after five, which lets
    // the visitor reach the room and open-deck steps below.
    if (Utils::JudgeProbability(100 - 20 * d.StrollCount)) {
      d.StrollCount += 1;
      VisitorPerformStroll(visitor);
      return;
    }
    // A visitor that cannot enter its room goes on to the open decks rather than idling.
    if (info.RoomType != B::None && CheckEnterRoom(visitor, false)) return;
    const bool puzzleOpen = _activityCarouselManager && (_activityCarouselManager->IsActivityOpen(ActivityPuzzleMatch) ||
                                                         _activityCarouselManager->IsActivityOpen(ActivityGridBasedGame));
    const int32_t p = puzzleOpen ? 60 : 10;
    if (d.Floor == 1 && Utils::JudgeProbability(p) && CheckBuildEnter(visitor, B::Foredeck)) return;
    if (d.Floor == 3 && Utils::JudgeProbability(10) && CheckBuildEnter(visitor, B::ObservationDeck)) return;
    // Nothing took the visitor, so its round is reset; on the second pass the stroll roll is then
    // 100 - 20 * 0 = 100, which ends the search.
    ClearVisitorBehavior(visitor);
  }
}

// The visitor is removed first so that it is never listed with two controllers at once. CanEnter
// is not asked here; callers check it beforehand.
void DeckFsmImpl::SendTo(Visitor* visitor, BuildingFsmImpl* target) {
  RemoveVisitor(visitor);
  target->AddVisitor(visitor);
}

bool DeckFsmImpl::ArrangeToConsumptionPlace(Visitor* visitor) {
  // The chance is 100 for a visitor that has consumed nothing, 40 after three places and 0 after
  // five.
  if (!Utils::JudgeProbability(100 - 20 * visitor->Data->ConsumeCount)) return false;
  const std::vector<int32_t>* floors = PrecedenceFloors(visitor->Data->Floor);
  if (!floors) return false;
  _consumptionScoreDic.Clear();
  BuildingManager& bm = BuildingManager::I();
  for (int32_t floor : *floors) {
    if (!FloorManager::IsFloorUnlock(floor)) continue;
    const std::vector<B>* types = _assetsManager ? _assetsManager->BuiltIn().ConsumptionPlaceDic.Find(floor) : nullptr;
    if (!types) {
      engine::Debug::LogError("Deck " + std::to_string(floor) + " lists no consumption place");
      continue;
    }
    for (B type : *types) {
      if (visitor->Data->HadEnterBuilding(type)) continue;
      const std::vector<int32_t> ids = bm.QueryBuildingIds(type);
      if (ids.empty()) continue;
      // Only the first id of a type is considered, so a type adds at most one candidate per floor
      // list naming it.
      Building* b = bm.GetBuilding(type, ids.front(), false);
      if (!b || !b->FsmImpl || !b->FsmImpl->CanEnter()) continue;
      const int32_t score = b->FsmImpl->IsLineUp() ? LineUpScore : FewPeopleScore;
      if (!_consumptionScoreDic.ContainsKey(score)) _consumptionScoreDic.Add(score, {});
      _consumptionScoreDic[score].push_back(b->FsmImpl.get());
    }
  }
  if (_consumptionScoreDic.Count() == 0) return false;
  int32_t best = std::numeric_limits<int32_t>::min();
  for (const auto& [score, list] : _consumptionScoreDic) best = std::max(best, score);
  // A copy is shuffled, which makes the pick random among the best-scoring places and leaves the
  // stored list alone.
  std::vector<BuildingFsmImpl*> candidates = _consumptionScoreDic[best];
  Utils::ListRandom(candidates);
  SendTo(visitor, candidates.front());
  return true;
}

bool DeckFsmImpl::CheckConsult(Visitor* visitor, B type) {
  if (visitor->Info->FinishConsult) return false;
  Building* b = BuildingManager::I().GetBuildingByType(type);
  // Unlike consumption places, a service desk is used only from its own deck; a visitor on deck 1
  // is not sent to a desk on deck 3.
  if (!b || b->FloorId() != visitor->Data->Floor) return false;
  return Utils::JudgeProbability(15) && CheckBuildEnter(visitor, type);
}

// Tries to place the visitor in some building of the given type and reports whether it was handed
// over. With several buildings they are tried in random order: the first one without a line wins,
// and if all usable ones have lines, one of those is drawn.
bool DeckFsmImpl::CheckBuildEnter(Visitor* visitor, B type) {
  BuildingManager& bm = BuildingManager::I();
  const std::vector<int32_t> ids = bm.QueryBuildingIds(type);
  if (ids.empty()) return false;
  auto usable = [&](int32_t id) -> BuildingFsmImpl* {
    Building* b = bm.GetBuilding(type, id, false);
    return b && b->FsmImpl && b->FsmImpl->CanEnter() ? b->FsmImpl.get() : nullptr;
  };
  if (ids.size() == 1) {
    BuildingFsmImpl* fsm = usable(ids.front());
    if (!fsm) return false;
    SendTo(visitor, fsm);
    return true;
  }
  // Shuffled so that visitors spread over equal buildings instead of filling the first id.
  _randomBIds = ids;
  Utils::ListRandom(_randomBIds);
  std::vector<BuildingFsmImpl*> queued;
  for (int32_t id : _randomBIds) {
    BuildingFsmImpl* fsm = usable(id);
    if (!fsm) continue;
    if (!fsm->IsLineUp()) {
      SendTo(visitor, fsm);
      return true;
    }
    queued.push_back(fsm);
  }
  if (queued.empty()) return false;
  if (queued.size() > 1) Utils::ListRandom(queued);
  SendTo(visitor, queued.front());
  return true;
}

bool DeckFsmImpl::CheckEnterRoom(Visitor* visitor, bool judgeSleep) {
  const VisitorInfo& info = *visitor->Info;
  if (info.RoomType == B::None) return false;
  Building* room = BuildingManager::I().GetBuilding(info.RoomType, info.RoomId, false);
  // With judgeSleep false, as AssignedTask passes it, a visitor that has already slept may enter
  // its room again.
  if (!room || (judgeSleep && info.FinishSleepInRoom) || !room->FsmImpl || !room->FsmImpl->CanEnter()) return false;
  SendTo(visitor, room->FsmImpl.get());
  return true;
}

std::vector<StrollPoint*> DeckFsmImpl::StrollPoints(int32_t floorId) const {
  std::vector<StrollPoint*> out;
  if (!_bodyCtrl) return out;
  if (const auto* points = _bodyCtrl->StrollPointsDic.Find(floorId)) {
    for (const auto& p : *points)
      if (StrollPoint* sp = p.Get()) out.push_back(sp);
  }
  return out;
}

// Draws points at random and takes the first one between 1 and 15 units away, limits included.
// From (0, 0), a point at (3, 4) is 5 away and is accepted, while one at 0.5 or 20 is not. The
// same point can be drawn more than once, so the 16 draws may miss a fitting one.
StrollPoint* DeckFsmImpl::RandomStrollPoint(Visitor* visitor) {
  _strollMinDis = NormalStrollMinDis;
  _strollMaxDis = NormalStrollMaxDis;
  const std::vector<StrollPoint*> points = StrollPoints(visitor->Data->Floor);
  if (points.empty()) return nullptr;
  const engine::Vector3 from = visitor->transform()->position();
  for (int32_t draw = 0; draw < MaxStrollDraws; ++draw) {
    StrollPoint* p = points[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(points.size())))];
    const float d = PlanarDistance(p->transform()->position(), from);
    if (d >= _strollMinDis && d <= _strollMaxDis) return p;
  }
  // No draw landed in the ring: the nearest point will do.
  StrollPoint* nearest = points.front();
  float best = PlanarDistance(nearest->transform()->position(), from);
  for (StrollPoint* p : points) {
    const float d = PlanarDistance(p->transform()->position(), from);
    if (d < best) {
      best = d;
      nearest = p;
    }
  }
  return nearest;
}

bool DeckFsmImpl::VisitorPerformStroll(Visitor* visitor) {
  if (_scope.Gone("VisitorPerformStroll")) return false;
  StrollPoint* point = RandomStrollPoint(visitor);
  if (!point) {
    engine::Debug::LogWarning("Deck " + std::to_string(visitor->Data->Floor) + " has no stroll point; visitor " +
                              std::to_string(visitor->Data->Id) + " idles");
    // The visitor gets no task in this case and stays in the state it was in; AssignedTask does
    // not look at the result.
    return false;
  }
  auto task = std::make_shared<TaskInfo>();
  task->FsmStateName = VisitorStateName(VisitorFSMState::Stroll);
  // The target is a position drawn from the point, so visitors sent to the same one need not share
  // a spot.
  task->TarPos = point->RandomPos();
  visitor->AddNewTask(task);
  visitor->PerformTask();
  return true;
}

}  // namespace Marovia
