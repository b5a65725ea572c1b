// Deck path finding: decks register once, walkers move only once every deck is baked and while
// the game runs, at the game speed; clearing a locked area opens its cells at once.
#include "game/deck/DeckJPSUtility.h"

#include <gtest/gtest.h>

#include "game/body/ShipSceneWorld.h"
#include "ui/building/LockAreaView.h"
#include "utility/pathfinding/PathFinder.h"

namespace {

using Marovia::MaroviaManager;
using Utility::PathFinder;

class DeckJPSUtilityTest : public shiptest::ShipSceneWorld {
 protected:
  void SetUp() override {
    ShipSceneWorld::SetUp();
    save->PropertySaveData->Lv = 5;
    body = InitBody();
    walker = engine::GameObject::Create("walker")->transform();
  }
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
    jps->Walk(walker, 1, {-1, 0, 0}, 1.0f, nullptr, [this] { ++arrived; });
  }
  float Moved() const { return engine::Vector3::Distance(walker->localPosition(), {-3, 0, 0}); }

  Marovia::MaroviaBodyCtrl* body = nullptr;
  engine::Transform* walker = nullptr;
  int arrived = 0;
};

TEST_F(DeckJPSUtilityTest, NoWalkerMovesBeforeBakeAllOrWhilePausedAndSpeedTwoGoesTwiceAsFar) {
  MaroviaManager& state = MaroviaManager::I();
  EXPECT_EQ(jps->SelectJPSRoot(1), nullptr) << "not baked yet";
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
  EXPECT_NEAR(Moved() - one, 0.2f, 1e-4f);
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
  EXPECT_GT(Walkable(*jps->SelectJPSRoot(2)), before);
}

TEST_F(DeckJPSUtilityTest, UnknownPathIdsAreIgnoredAndADeckRegistersOnce) {
  jps->BakeAll();
  jps->Join(walker, 77);
  jps->Walk(walker, 77, {1, 1, 0}, 1.0f, nullptr, [this] { ++arrived; });
  jps->Leave(walker, 77);
  engine::Engine::Step(0.1f);
  EXPECT_EQ(arrived, 0);
  auto* other = engine::GameObject::Create("other")->AddComponent<Marovia::MaroviaFloor>();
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
  jps->Walk(walker, 1, {500, 500, 0}, 1.0f, nullptr, [this] { ++arrived; });
  EXPECT_TRUE(logs.Contains(PathFinder::kErrorPrefix, engine::LogType::Error));
  engine::Engine::Step(0.1f);
  EXPECT_EQ(arrived, 0);
}

}  // namespace
