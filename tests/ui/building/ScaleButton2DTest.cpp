// The scene's tap targets: a finger on the object's collider shrinks it, the click throttle lets
// one of two quick taps through (the other makes no sound), and a button without scaling still
// calls its action.
#include "ui/building/ScaleButton2D.h"

#include <gtest/gtest.h>

#include <memory>

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/UiTestDriver.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2DRaycaster.h"
#include "engine/ui/Camera.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"

namespace {

using engine::UiTestDriver;
using engine::Vector3;
using Marovia::ScaleButton2D;

class ScaleButton2DTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    cam->AddComponent<engine::Physics2DRaycaster>();
    sys::Clock::AdvanceSeconds(1);  // past the click throttle
    audio->OnInit();
    Marovia::AudioManager::LoadClips({click.get()});
  }
  ScaleButton2D* Button(Vector3 at, float scale = 1.5f) {
    auto* go = engine::GameObject::Create("Icon");
    go->transform()->SetPosition(at);
    go->transform()->SetLocalScale(Vector3(scale, scale, scale));
    go->AddComponent<engine::BoxCollider2D>()->SetSize({1, 1});
    auto* b = go->AddComponent<ScaleButton2D>();
    b->Init([this] { ++taps; });
    return b;
  }
  static void Seconds(float s) {
    for (float t = 0; t < s; t += UiTestDriver::kFrameTime) engine::Engine::Step(UiTestDriver::kFrameTime);
  }
  static int Clicks() { return engine::AudioRecorder::I().StartCount(Marovia::AudioCommon::Button_Click); }
  int taps = 0;
  std::shared_ptr<Marovia::AudioManager> audio = std::make_shared<Marovia::AudioManager>();
  std::unique_ptr<engine::AudioClip> click = engine::AudioClip::Create(Marovia::AudioCommon::Button_Click, 0.1f);
};

TEST_F(ScaleButton2DTest, OnlyTheFirstOfTwoQuickTapsCallsItsAction) {
  ScaleButton2D* a = Button({-3, 0, 0});
  ScaleButton2D* b = Button({3, 0, 0});
  const int clicks = Clicks();
  EXPECT_EQ(UiTestDriver::TapWorld(a->gameObject()), a->gameObject());
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Clicks(), clicks + 1);
  // Another button two frames later is still inside the 200 ms throttle: no action, no sound.
  UiTestDriver::TapWorld(b->gameObject());
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(Clicks(), clicks + 1);
  sys::Clock::AdvanceSeconds(0.25);
  UiTestDriver::TapWorld(b->gameObject());
  EXPECT_EQ(taps, 2);
  EXPECT_EQ(Clicks(), clicks + 2);
  // The tap gave back the resting scale taken at Init.
  Seconds(0.2f);
  EXPECT_EQ(b->transform()->localScale(), Vector3(1.5f, 1.5f, 1.5f));
}

TEST_F(ScaleButton2DTest, PressShrinksAndALeaveDuringThePressKeepsItDownUntilRelease) {
  ScaleButton2D* b = Button({0, 0, 0}, 2.0f);
  engine::PointerEventData e;
  b->OnPointerDown(e);
  EXPECT_TRUE(b->pressDowning());
  b->OnPointerExit(e);  // the press tween still runs
  Seconds(0.2f);
  EXPECT_FALSE(b->pressDowning());
  EXPECT_EQ(b->transform()->localScale(), Vector3(1.6f, 1.6f, 1.6f));
  b->OnPointerUp(e);
  Seconds(0.2f);
  EXPECT_EQ(b->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));

  // After the press has ended, leaving brings it back.
  b->OnPointerDown(e);
  Seconds(0.2f);
  b->OnPointerExit(e);
  Seconds(0.2f);
  EXPECT_EQ(b->transform()->localScale(), Vector3(2.0f, 2.0f, 2.0f));
}

TEST_F(ScaleButton2DTest, ANormalButtonNeverScalesButStillCallsItsAction) {
  ScaleButton2D* b = Button({0, 0, 0}, 1.0f);
  b->buttonType = Utility::ButtonType::normal;
  engine::PointerEventData e;
  b->OnPointerDown(e);
  Seconds(0.2f);
  EXPECT_FALSE(b->pressDowning());
  EXPECT_EQ(b->transform()->localScale(), Vector3::one);
  UiTestDriver::TapWorld(b->gameObject());
  EXPECT_EQ(taps, 1);
}

TEST_F(ScaleButton2DTest, ATapBesideTheColliderReachesNothing) {
  Button({0, 0, 0});
  auto* empty = engine::GameObject::Create("Empty");
  empty->transform()->SetPosition({4, 4, 0});
  EXPECT_EQ(UiTestDriver::TapWorld(empty), nullptr);
  EXPECT_EQ(taps, 0);
}

}  // namespace
