// The gangways run on the game clock: the pause of any owner stops them and a speed change
// rescales a running one; a long press fires once when held long enough.
#include "game/ship/StairsCtrl.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/ship/LongPressHandler.h"
#include "game/state/MaroviaManager.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using Marovia::MaroviaManager;
using Marovia::StairsCtrl;

// Folding takes 0.5 + 1 s, then fades, platforms off and the doors: 3 x (0.5 + 0.3) s.
constexpr float kExitTime = 3.9f;

// Builds gangways from bare objects and measures their animations in simulated time, one 0.01 s
// frame after another.
class StairsCtrlTest : public testsupport::WorldTest {
 protected:
  // All parts must be assigned before Init. The two calls after it put the gangway in its state at
  // the wharf, unfolded with open doors, which is where the folding tests start.
  StairsCtrl* MakeStairs() {
    auto* obj = engine::GameObject::Create("Stairs");
    auto* stairs = obj->AddComponent<StairsCtrl>();
    auto child = [obj](const char* name, Vector3 at) {
      auto* go = engine::GameObject::Create(name);
      go->transform()->SetParent(obj->transform());
      go->transform()->SetLocalPosition(at);
      return engine::Ref<engine::Transform>(go->transform());
    };
    stairs->enterDoorLeft = child("enterDoorLeft", {1, 0, 0});
    stairs->enterDoorRight = child("enterDoorRight", {2, 0, 0});
    stairs->exitDoorLeft = child("exitDoorLeft", {5, 0, 0});
    stairs->exitDoorRight = child("exitDoorRight", {6, 0, 0});
    stairs->enterTerrace = child("enterTerrace", {0, 0, 0});
    stairs->exitTerrace = child("exitTerrace", {4, 0, 0});
    for (int i = 0; i < 3; ++i) {
      // The steps go down one unit each, at y = 0, -1 and -2, so the bottom step of an unfolded
      // flight ends at y = -2.
      stairs->enterStairsCon.push_back(child("enterStep", {0.0f, -static_cast<float>(i), 0.0f}));
      stairs->exitStairsCon.push_back(child("exitStep", {4.0f, -static_cast<float>(i), 0.0f}));
    }
    stairs->enterLastStairs = child("enterLast", {0, 0, -0.5f});
    stairs->exitLastStairs = child("exitLast", {4, 0, -0.5f});
    // A drawn piece under each platform and bottom step, with its own material.
    for (auto* part : {&stairs->enterTerrace, &stairs->exitTerrace, &stairs->enterLastStairs, &stairs->exitLastStairs}) {
      auto* piece = engine::GameObject::Create("piece", (*part)->transform());
      auto* r = piece->AddComponent<engine::MeshRenderer>();
      // Each piece owns its material, so fading the platforms cannot change the steps. The colour
      // has three different channels, which lets a test notice if a fade touches more than the
      // alpha.
      r->SetMaterial(std::make_unique<engine::Material>());
      r->material()->SetColor({0.2f, 0.4f, 0.6f, 1.0f});
    }
    stairs->Init();
    stairs->SetStairsUnfold();
    stairs->SetDoorOpen();
    return stairs;
  }
  // `done` is a reference that the animation's callback sets during a frame, so the loop sees the
  // change. The result is the simulated time used; at `limit` it gives up, and the caller has to
  // check `done` itself.
  static float StepUntil(const bool& done, float limit) {
    float t = 0.0f;
    while (!done && t < limit) {
      engine::Engine::Step(0.01f);
      t += 0.01f;
    }
    return t;
  }
};

// The expected time is 1.5 s of folding plus 3 x 0.8 s = 3.9 s. By the callback the doors must be
// shut and the platform and steps switched off, so whoever waits for it finds no gangway left.
TEST_F(StairsCtrlTest, FoldingClosesTheDoorsAndHidesTheGangwayBeforeItsCallback) {
  StairsCtrl* stairs = MakeStairs();
  EXPECT_NEAR(stairs->enterDoorLeft->localPosition().x, 0.6f, 1e-5f) << "open: 0.4 to the left";
  bool done = false;
  stairs->ExitAnim([&] { done = true; });
  const float t = StepUntil(done, 10.0f);
  ASSERT_TRUE(done);
  EXPECT_NEAR(t, kExitTime, 0.05f);
  EXPECT_NEAR(stairs->enterDoorLeft->localPosition().x, 1.0f, 1e-5f);
  // A closed exit door gets its height from its x: 6 x 0.625 + 0.0085 = 3.7585, although it was
  // created at y = 0.
  EXPECT_NEAR(stairs->exitDoorRight->localPosition().y, 6.0f * 0.625f + 0.0085f, 1e-5f);
  EXPECT_FALSE(stairs->exitTerrace->gameObject()->activeSelf());
  for (auto& step : stairs->exitStairsCon) EXPECT_FALSE(step->gameObject()->activeSelf());
}

// Reads the first piece only, which stands for its whole group; an empty list is not allowed.
static float Alpha(const StairsCtrl::Renderers& childs) { return childs.front()->material()->color().a; }

// Doors 0.3 s, 0.5 s, platforms fade in 0.3 s, 0.5 s, bottom steps fade in 0.3 s; then both flights
// unfold together in 0.5 + 1 s, a step turning on as the bottom step reaches it.
TEST_F(StairsCtrlTest, TheEntranceFadesThePlatformsThenTheStepsInAndUnfoldsBothFlights) {
  // From the durations above, the platforms fade from 0.8 to 1.1 s, the bottom steps from 1.6 to
  // 1.9 s, and the flights unfold from 1.9 to 3.4 s. The checks below are placed inside and
  // between these spans.
  StairsCtrl* stairs = MakeStairs();
  ASSERT_EQ(stairs->TerraceChilds().size(), 2u);
  ASSERT_EQ(stairs->LastStairsChilds().size(), 2u);
  // MakeStairs leaves the gangway unfolded, so it has to be hidden first for the entrance to have
  // something to do.
  stairs->HidetairsUnfold();
  bool done = false;
  stairs->EntranceAnim([&] { done = true; });
  // No frame has run yet: the parts must be switched on and fully transparent within the call, or
  // they would flash at full opacity for a frame.
  EXPECT_TRUE(stairs->enterTerrace->gameObject()->activeSelf());
  EXPECT_TRUE(stairs->exitLastStairs->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(Alpha(stairs->TerraceChilds()), 0.0f);
  EXPECT_FLOAT_EQ(Alpha(stairs->LastStairsChilds()), 0.0f);
  EXPECT_FLOAT_EQ(stairs->TerraceChilds().front()->material()->color().b, 0.6f) << "only the alpha changes";
  auto run = [](float seconds) {
    // The small slack stops accumulated rounding from adding a frame, so 0.95 s means 95 steps.
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Engine::Step(0.01f);
  };
  run(0.95f);  // the platforms are half way in, the steps not started
  EXPECT_GT(Alpha(stairs->TerraceChilds()), 0.2f);
  EXPECT_LT(Alpha(stairs->TerraceChilds()), 0.8f);
  EXPECT_FLOAT_EQ(Alpha(stairs->LastStairsChilds()), 0.0f);
  run(1.0f);  // 1.95 s: all faded in, the flights not unfolded yet
  EXPECT_FLOAT_EQ(Alpha(stairs->TerraceChilds()), 1.0f);
  EXPECT_FLOAT_EQ(Alpha(stairs->LastStairsChilds()), 1.0f);
  for (auto& step : stairs->exitStairsCon) EXPECT_FALSE(step->gameObject()->activeSelf());
  run(1.0f);  // 2.95 s: half way down the flights
  EXPECT_TRUE(stairs->exitStairsCon[0]->gameObject()->activeSelf());
  EXPECT_FALSE(stairs->exitStairsCon[2]->gameObject()->activeSelf());
  EXPECT_FALSE(done) << "the callback waits for the exit flight";
  run(0.7f);
  EXPECT_TRUE(done);
  for (auto& step : stairs->enterStairsCon) EXPECT_TRUE(step->gameObject()->activeSelf());
  for (auto& step : stairs->exitStairsCon) EXPECT_TRUE(step->gameObject()->activeSelf());
  // The bottom step ends at the height of the third step, -2, and keeps its own depth of -0.5.
  EXPECT_NEAR(stairs->exitLastStairs->localPosition().y, -2.0f, 1e-4f);
  EXPECT_NEAR(stairs->exitLastStairs->localPosition().z, -0.5f, 1e-5f);
}

// The order is the reverse of the entrance. The steps fade from 2.0 to 2.3 s and the platforms
// from 2.8 to 3.1 s, so 2.15 s and 2.95 s each fall in the middle of one fade. The doors finish at
// 3.9 s, just before the last check at 3.95 s.
TEST_F(StairsCtrlTest, TheExitFadesTheStepsThenThePlatformsOut) {
  StairsCtrl* stairs = MakeStairs();
  bool done = false;
  stairs->ExitAnim([&] { done = true; });
  auto run = [](float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.01f) engine::Engine::Step(0.01f);
  };
  run(2.15f);  // folded at 1.5 s, 0.5 s later the steps fade
  EXPECT_LT(Alpha(stairs->LastStairsChilds()), 0.8f);
  EXPECT_FLOAT_EQ(Alpha(stairs->TerraceChilds()), 1.0f);
  run(0.8f);
  EXPECT_FLOAT_EQ(Alpha(stairs->LastStairsChilds()), 0.0f);
  EXPECT_LT(Alpha(stairs->TerraceChilds()), 1.0f);
  run(1.0f);
  EXPECT_TRUE(done);
}

TEST_F(StairsCtrlTest, AnyOwnersPauseStopsTheGangwayAndASpeedChangeRescalesItMidRun) {
  struct Case {
    const char* name;
    float pauseAt, pauseFor, speedAt, speed, expected;
  };
  // A time of -1 means that the case does not use that event. The pause simply adds its length,
  // 3.9 + 2 = 5.9 s, while the speed change gives 1 + 2.9 / 2 = 2.45 s.
  for (const Case& c : {Case{"paused 2 s", 1.0f, 2.0f, -1.0f, 1.0f, kExitTime + 2.0f},
                        // 1 s at speed 1, then the remaining 2.9 s of game time at speed 2.
                        Case{"speed 2 from 1 s", -1.0f, 0.0f, 1.0f, 2.0f, 1.0f + (kExitTime - 1.0f) / 2.0f}}) {
    StairsCtrl* stairs = MakeStairs();
    bool done = false;
    stairs->ExitAnim([&] { done = true; });
    float t = 0.0f;
    bool paused = false, resumed = false, sped = false;
    // `t` counts stepped frames and goes on during the pause, which is why the pause shows up in
    // the result. The limit of 12 s ends the loop if the gangway never resumes.
    while (!done && t < 12.0f) {
      if (c.pauseAt >= 0 && !paused && t >= c.pauseAt - 1e-4f) {
        MaroviaManager::I().Pause("some owner");
        paused = true;
      }
      if (paused && !resumed && t >= c.pauseAt + c.pauseFor - 1e-4f) {
        MaroviaManager::I().Resume("some owner");
        resumed = true;
      }
      if (c.speedAt >= 0 && !sped && t >= c.speedAt - 1e-4f) {
        // What a game speed change does to the game-clock tweens.
        MaroviaManager::I().GameSpeed = c.speed;
        // The scale is applied to the shared animation key, so it reaches tweens that are already
        // running, and the gangway speeds up without being restarted.
        engine::Tweens::SetTimeScale(engine::TweenId(MaroviaManager::AnimKey), c.speed);
        sped = true;
      }
      engine::Engine::Step(0.01f);
      t += 0.01f;
    }
    EXPECT_TRUE(done) << c.name;
    EXPECT_NEAR(t, c.expected, 0.06f) << c.name;
    engine::Destroy(stairs->gameObject());
    // The speed and the tween scale are global and would otherwise carry over into later cases and
    // tests.
    MaroviaManager::I().GameSpeed = 1.0f;
    engine::Tweens::SetTimeScale(engine::TweenId(MaroviaManager::AnimKey), 1.0f);
  }
}

// The holds of 0.99 s and 1.05 s place the threshold between them. The 3 s hold without a release
// shows that the press fires once and does not repeat each second.
TEST(LongPressHandlerTest, FiresOnceWhenHeldLongEnough) {
  struct Case {
    float hold;
    bool release;
    int fired;
  };
  for (const Case& c : {Case{0.99f, true, 0}, Case{3.0f, false, 1}, Case{1.05f, true, 1}}) {
    // This test has no fixture, so it clears the world itself before each case and once more at
    // the end.
    testsupport::ResetWorld();
    auto* obj = engine::GameObject::Create("Elevator");
    auto* press = obj->AddComponent<Marovia::LongPressHandler>();
    int fired = 0;
    press->OnLongPress = [&] { ++fired; };
    engine::Engine::Step(0.01f);
    engine::PointerEventData e;
    press->OnPointerDown(e);
    for (float t = 0.0f; t < c.hold - 1e-4f; t += 0.01f) engine::Engine::Step(0.01f);
    if (c.release) press->OnPointerUp(e);
    // These frames look for a late call. After a release at 0.99 s they bring the total to 1.09 s,
    // past the 1.05 s that is known to fire, so the release has to cancel the press.
    for (int i = 0; i < 10; ++i) engine::Engine::Step(0.01f);
    EXPECT_EQ(fired, c.fired) << "held " << c.hold;
  }
  testsupport::ResetWorld();
}

}  // namespace
