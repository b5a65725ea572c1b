// The gangways run on the game clock: the pause of any owner stops them and a speed change
// rescales a running one; a long press fires once when held long enough.
#include "game/ship/StairsCtrl.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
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

class StairsCtrlTest : public testsupport::WorldTest {
 protected:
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
      stairs->enterStairsCon.push_back(child("enterStep", {0.0f, -static_cast<float>(i), 0.0f}));
      stairs->exitStairsCon.push_back(child("exitStep", {4.0f, -static_cast<float>(i), 0.0f}));
    }
    stairs->enterLastStairs = child("enterLast", {0, 0, -0.5f});
    stairs->exitLastStairs = child("exitLast", {4, 0, -0.5f});
    stairs->Init();
    stairs->SetStairsUnfold();
    stairs->SetDoorOpen();
    return stairs;
  }
  static float StepUntil(const bool& done, float limit) {
    float t = 0.0f;
    while (!done && t < limit) {
      engine::Engine::Step(0.01f);
      t += 0.01f;
    }
    return t;
  }
};

TEST_F(StairsCtrlTest, FoldingClosesTheDoorsAndHidesTheGangwayBeforeItsCallback) {
  StairsCtrl* stairs = MakeStairs();
  EXPECT_NEAR(stairs->enterDoorLeft->localPosition().x, 0.6f, 1e-5f) << "open: 0.4 to the left";
  bool done = false;
  stairs->ExitAnim([&] { done = true; });
  const float t = StepUntil(done, 10.0f);
  ASSERT_TRUE(done);
  EXPECT_NEAR(t, kExitTime, 0.05f);
  EXPECT_NEAR(stairs->enterDoorLeft->localPosition().x, 1.0f, 1e-5f);
  EXPECT_NEAR(stairs->exitDoorRight->localPosition().y, 6.0f * 0.625f + 0.0085f, 1e-5f);
  EXPECT_FALSE(stairs->exitTerrace->gameObject()->activeSelf());
  for (auto& step : stairs->exitStairsCon) EXPECT_FALSE(step->gameObject()->activeSelf());
}

TEST_F(StairsCtrlTest, AnyOwnersPauseStopsTheGangwayAndASpeedChangeRescalesItMidRun) {
  struct Case {
    const char* name;
    float pauseAt, pauseFor, speedAt, speed, expected;
  };
  for (const Case& c : {Case{"paused 2 s", 1.0f, 2.0f, -1.0f, 1.0f, kExitTime + 2.0f},
                        // 1 s at speed 1, then the remaining 2.9 s of game time at speed 2.
                        Case{"speed 2 from 1 s", -1.0f, 0.0f, 1.0f, 2.0f, 1.0f + (kExitTime - 1.0f) / 2.0f}}) {
    StairsCtrl* stairs = MakeStairs();
    bool done = false;
    stairs->ExitAnim([&] { done = true; });
    float t = 0.0f;
    bool paused = false, resumed = false, sped = false;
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
        engine::Tweens::SetTimeScale(engine::TweenId(MaroviaManager::AnimKey), c.speed);
        sped = true;
      }
      engine::Engine::Step(0.01f);
      t += 0.01f;
    }
    EXPECT_TRUE(done) << c.name;
    EXPECT_NEAR(t, c.expected, 0.06f) << c.name;
    engine::Destroy(stairs->gameObject());
    MaroviaManager::I().GameSpeed = 1.0f;
    engine::Tweens::SetTimeScale(engine::TweenId(MaroviaManager::AnimKey), 1.0f);
  }
}

TEST(LongPressHandlerTest, FiresOnceWhenHeldLongEnough) {
  struct Case {
    float hold;
    bool release;
    int fired;
  };
  for (const Case& c : {Case{0.99f, true, 0}, Case{3.0f, false, 1}, Case{1.05f, true, 1}}) {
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
    for (int i = 0; i < 10; ++i) engine::Engine::Step(0.01f);
    EXPECT_EQ(fired, c.fired) << "held " << c.hold;
  }
  testsupport::ResetWorld();
}

}  // namespace
