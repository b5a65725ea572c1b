// Deck path finding: decks register once, walkers move only once every deck is baked and while
// the game runs, at the game speed; clearing a locked area opens its cells at once; a building's
// interior gets its own grid when its level is applied, on which walks end.
#include "game/deck/DeckJPSUtility.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "facilities/core/BITrigger.h"
#include "facilities/core/Building.h"
#include "game/floor/StrollPoint.h"
#include "people/fsm/FSMSystem.h"
#include "people/persons/PersonData.h"
#include "people/visitors/Visitor.h"
#include "ui/building/BuildingOptionView.h"
#include "game/body/ShipSceneWorld.h"
#include "ui/deck/LockAreaView.h"
#include "utility/pathfinding/PathFinder.h"

namespace {

using Marovia::MaroviaManager;
using Utility::PathFinder;

// Decks are registered but not baked when a test starts, so each test picks its own moment for
// baking. The walker is a bare object without a person component, which is enough for joining and
// walking.
class DeckJPSUtilityTest : public shiptest::ShipSceneWorld {
 protected:
  void SetUp() override {
    ShipSceneWorld::SetUp();
    // Set before the body is initialised: the row of floor 2 asks for level 5, so deck 2 counts as
    // unlocked by then.
    save->PropertySaveData->Lv = 5;
    body = InitBody();
    walker = engine::GameObject::Create("walker")->transform();
  }
  // Counts the cells that exist and can be walked on; a position without a cell is left out.
  // Comparing two counts shows whether a bake opened ground.
  static int Walkable(PathFinder& f) {
    int n = 0;
    for (int x = 0; x < f.width; ++x)
      for (int y = 0; y < f.height; ++y) {
        Utility::JobPathGrid c;
        if (f.jobGridMap.TryGetValue({x, y}, c) && c.Walkable) ++n;
      }
    return n;
  }
  // Joins deck 1 at (-3, 0) and walks towards (-1, 0) at one unit per second.
  void StartWalk() {
    jps->Join(walker, 1);
    walker->SetLocalPosition({-3, 0, 0});
    // The target is two units away, so at one unit per second the walk takes about two seconds at
    // normal game speed.
    jps->Walk(walker, 1, {-1, 0, 0}, 1.0f, nullptr, [this] { ++arrived; });
  }
  // Straight-line distance from the start set in StartWalk, in the walker's local coordinates.
  float Moved() const { return engine::Vector3::Distance(walker->localPosition(), {-3, 0, 0}); }

  Marovia::MaroviaBodyCtrl* body = nullptr;
  engine::Transform* walker = nullptr;
  int arrived = 0;
};

TEST_F(DeckJPSUtilityTest, NoWalkerMovesBeforeBakeAllOrWhilePausedAndSpeedTwoGoesTwiceAsFar) {
  MaroviaManager& state = MaroviaManager::I();
  EXPECT_EQ(jps->SelectJPSRoot(1), nullptr) << "not baked yet";
  // Baking deck 1 alone gives it a grid but does not release the walkers; that takes BakeAll. The
  // walk ordered here is not repeated later, so it has to survive the wait.
  jps->Bake(1);
  StartWalk();
  engine::Engine::Step(0.1f);
  EXPECT_EQ(Moved(), 0.0f) << "before BakeAll";
  jps->BakeAll();
  state.PauseMark = true;
  engine::Engine::Step(0.1f);
  EXPECT_EQ(Moved(), 0.0f) << "paused";
  state.PauseMark = false;
  engine::Engine::Step(0.1f);
  const float one = Moved();
  EXPECT_NEAR(one, 0.1f, 1e-4f);
  state.GameSpeed = 2.0f;
  engine::Engine::Step(0.1f);
  // The frame covers 0.1 seconds * 1 unit per second * game speed 2 = 0.2 units, against 0.1 at
  // speed 1.
  EXPECT_NEAR(Moved() - one, 0.2f, 1e-4f);
  // About 1.7 units remain and twenty frames at double speed allow 4, so the walk ends well within
  // the loop. The count of 1 also shows that arrival is reported once.
  for (int i = 0; i < 20; ++i) engine::Engine::Step(0.1f);
  EXPECT_EQ(arrived, 1);
}

TEST_F(DeckJPSUtilityTest, ClearingALockedAreaRebakesItsDeckAtOnce) {
  jps->BakeAll();
  PathFinder* deck2 = jps->SelectJPSRoot(2);
  ASSERT_NE(deck2, nullptr);
  const int before = Walkable(*deck2);
  Marovia::LockAreaView* view = body->GetFloorDic().Find(2)->Get()->LockAreaViews.Find(2)->Get();
  view->OnClearBtnClick();
  // No frame is stepped after the click, so the rebake has to happen inside it. The grid is looked
  // up again, so the count does not depend on the earlier pointer still being current.
  EXPECT_GT(Walkable(*jps->SelectJPSRoot(2)), before);
}

TEST_F(DeckJPSUtilityTest, UnknownPathIdsAreIgnoredAndADeckRegistersOnce) {
  jps->BakeAll();
  // No deck is registered under 77. Join, Walk and Leave must each pass over it quietly, and the
  // arrival callback must not run.
  jps->Join(walker, 77);
  jps->Walk(walker, 77, {1, 1, 0}, 1.0f, nullptr, [this] { ++arrived; });
  jps->Leave(walker, 77);
  engine::Engine::Step(0.1f);
  EXPECT_EQ(arrived, 0);
  auto* other = engine::GameObject::Create("other")->AddComponent<Marovia::MaroviaFloor>();
  // A second floor claims an id that is already taken. The handle count must stay as it was, and
  // the bake that follows must still produce a grid belonging to the first floor.
  other->FloorId = 1;
  const size_t handles = jps->LayerHandles(1)->size();
  jps->AddRoot(1, other);
  EXPECT_EQ(jps->LayerHandles(1)->size(), handles);
  jps->Bake(1);
  EXPECT_EQ(jps->SelectJPSRoot(1)->panelParent.Get(), body->GetFloor(1));
}

TEST_F(DeckJPSUtilityTest, APathErrorIsLoggedAndTheGameGoesOn) {
  jps->BakeAll();
  jps->Join(walker, 1);
  engine::LogCapture logs;
  // The point (500, 500) is far off the deck. The error is checked before any frame is stepped, so
  // it has to be logged within the call itself.
  jps->Walk(walker, 1, {500, 500, 0}, 1.0f, nullptr, [this] { ++arrived; });
  EXPECT_TRUE(logs.Contains(PathFinder::kErrorPrefix, engine::LogType::Error));
  engine::Engine::Step(0.1f);
  EXPECT_EQ(arrived, 0);
}

// A passenger in the middle of a visit says where it was going; a person without a visit does not.
TEST_F(DeckJPSUtilityTest, APathErrorOfAVisitingPassengerNamesItsFloorPathPlaceAndBuilding) {
  jps->BakeAll();
  auto* v = walker->gameObject()->AddComponent<Marovia::Visitor>();
  v->Data = std::make_shared<Marovia::PersonData>(7, 1);
  v->Data->BuildingID = 101001;
  jps->Join(walker, 1);
  walker->SetLocalPosition({-3, 0, 0});
  {
    // The inner block ends this capture before the second walk, which keeps the messages of the
    // two cases apart.
    engine::LogCapture logs;
    jps->Walk(walker, 1, {500, 500, 0}, 1.0f, nullptr, nullptr);
    EXPECT_TRUE(logs.Contains(PathFinder::kErrorPrefix, engine::LogType::Error));
    EXPECT_FALSE(logs.Contains("pathId:", engine::LogType::Error)) << "no visit under way";
  }
  // Giving the visitor a state machine is the only change between the two walks, so it is what
  // adds the details to the error.
  v->SetFSM(nullptr, std::make_shared<Marovia::FSMSystem>());
  engine::LogCapture logs;
  jps->Walk(walker, 1, {500, 500, 0}, 1.0f, nullptr, nullptr);
  // The place is the walker's local position set above, printed with two decimals, and bId is the
  // BuildingID of its data.
  EXPECT_TRUE(logs.Contains("\n floor:1 pathId:1 locPos:(-3.00, 0.00, 0.00) bId:101001", engine::LogType::Error));
}

// On every bundled deck the places visitors walk to lie on the deck's walk map: the stairs, the
// boarding points, every stroll and treasure point and every building's spot (its entrance and
// queue stand there), so that no walk between them is lost off the map.
TEST_F(DeckJPSUtilityTest, EveryBundledDeckPlaceLiesOnItsWalkMap) {
  jps->BakeAll();
  int32_t checked = 0;
  for (auto& [id, deckRef] : body->GetFloorDic()) {
    Marovia::MaroviaFloor* deck = deckRef.Get();
    ASSERT_NE(deck, nullptr);
    PathFinder* map = jps->SelectJPSRoot(id);
    ASSERT_NE(map, nullptr) << "deck " << id;
    std::vector<std::pair<std::string, engine::Vector3>> places;
    // Grid lookups use the deck's own coordinates, so world positions are converted first.
    // BuildingPos is passed on as it stands.
    auto local = [deck](engine::Transform* t) { return deck->transform()->InverseTransformPoint(t->position()); };
    // The true argument includes inactive children, so places that are hidden at the start are
    // checked too.
    for (auto* p : deck->gameObject()->GetComponentsInChildren<Marovia::StrollPoint>(true))
      places.emplace_back(p->gameObject()->name(), local(p->transform()));
    for (auto& p : deck->EnterShipPoints)
      if (p) places.emplace_back(p->gameObject()->name(), local(p.Get()));
    for (auto* v : deck->gameObject()->GetComponentsInChildren<Marovia::BuildingOptionView>(true))
      places.emplace_back(v->gameObject()->name(), v->BuildingPos);
    ASSERT_TRUE(deck->ConvertPoint) << "deck " << id;
    for (const auto& [name, at] : places) {
      // A null cell means the place is off the map. A blocked cell still passes, because this
      // checks coverage and not whether the spot can be walked on.
      EXPECT_NE(map->FindCell(map->ToGrid({at.x, at.y})), nullptr)
          << "deck " << id << " " << name << " at " << at.x << ", " << at.y;
      ++checked;
    }
  }
  // Guards against a pass with nothing examined, for example if no deck was loaded.
  EXPECT_GT(checked, 0);
}

// Every bundled building template: no grid for a preview; the applied level bakes the interior
// under the building id, and a walk from the entrance to each trigger and stand point arrives.
TEST_F(DeckJPSUtilityTest, EachBundledInteriorIsBakedWithItsLevelAndItsWalksArrive) {
  jps->BakeAll();
  const std::filesystem::path folder = std::filesystem::path(testsupport::BundledAssetsDir()) / "addressables" /
                                       "Building" / "Prefabs";
  // Each template takes the next number, starting with 900001, so its grid cannot collide with a
  // deck or with the building before it.
  int32_t pathId = 900000, checked = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().extension() != ".prefab") continue;
    const std::string name = entry.path().stem().string();
    SCOPED_TRACE(name);
    auto handle = engine::Addressables::LoadAssetAsync<engine::Template>("Building/Prefabs/" + name + ".prefab");
    engine::Ref<engine::Template> t = handle.WaitForCompletion();
    ASSERT_TRUE(t);
    auto* building = engine::Instantiate(t)->GetComponent<Marovia::Building>();
    ASSERT_NE(building, nullptr);
    building->SetLifeScope(scope.get());
    // The id has to be in place before the level is applied, because the interior's grid is
    // registered under it.
    building->bId = ++pathId;
    ASSERT_TRUE(building->InitTriggers());
    // The second argument marks a preview. The same call with false, after the null check, is the
    // one that bakes.
    building->HandleTriggersByLevel(false, true);
    EXPECT_EQ(jps->SelectJPSRoot(pathId), nullptr) << "a preview bakes nothing";
    building->HandleTriggersByLevel(false, false);
    PathFinder* inside = jps->SelectJPSRoot(pathId);
    ASSERT_NE(inside, nullptr);
    EXPECT_EQ(inside->layerType, Utility::ELayer::building);
    EXPECT_EQ(inside->panelParent.Get(), building->transform());

    engine::Transform* person = engine::GameObject::Create("guest")->transform();
    jps->Join(person, pathId);
    // Stays at the building's origin if the template has no trigger named Entrance.
    engine::Vector3 entrance{};
    for (auto* trig : building->gameObject()->GetComponentsInChildren<Marovia::BITrigger>(true))
      if (trig->gameObject()->name() == "Entrance") entrance = trig->transform()->localPosition();
    for (auto* trig : building->gameObject()->GetComponentsInChildren<Marovia::BITrigger>(true)) {
      // Each trigger is tried twice, at its own position and at the place where a person stands
      // for it. The person goes back to the entrance before each walk, so one result does not
      // depend on another.
      for (const engine::Vector3 target :
           {building->transform()->InverseTransformPoint(trig->transform()->position()),
            building->StandALocPos(trig)}) {
        person->SetLocalPosition(entrance);
        // The callback holds its own share of the counter, so a late arrival still has valid
        // memory to write to after this pass has ended.
        auto arrivals = std::make_shared<int>(0);
        engine::LogCapture logs;
        jps->Walk(person, pathId, target, 20.0f, nullptr, [arrivals] { ++*arrivals; });
        // Allows up to five seconds, or 100 units at speed 20, and stops at the first arrival.
        for (int i = 0; i < 50 && *arrivals == 0; ++i) engine::Engine::Step(0.1f);
        EXPECT_EQ(*arrivals, 1) << trig->gameObject()->name() << " at " << target.x << ", " << target.y;
        EXPECT_FALSE(logs.Contains(PathFinder::kErrorPrefix, engine::LogType::Error));
      }
    }
    jps->Leave(person, pathId);
    engine::Addressables::Release(handle);
    ++checked;
  }
  EXPECT_GT(checked, 0);
}

}  // namespace
