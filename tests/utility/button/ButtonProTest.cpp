/*
 * Drives a button by simulated touches, direct handler calls and templates, and checks its scale,
 * its clicks and its release callback. A press starts a tween that shrinks the button towards 0.8;
 * a release starts one that brings it back to 1 and calls back later, not inside the handler.
 * Tweens move only as frames are stepped, so a test steps past a tween's length before it checks
 * the end state. The last parts cover a click throttle shared by two buttons and the reading of
 * the button type from JSON.
 */
#include "utility/button/ButtonPro.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "../../engine/ui/UiFixture.h"
#include "engine/core/Debug.h"
#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/UiTestDriver.h"
#include "engine/templates/Template.h"
#include "runtime/core/Clock.h"
#include "utility/button/GlobalClickedUtils.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::UiTestDriver;
using Utility::ButtonPro;
using Utility::ButtonType;

constexpr float kFrame = 1.0f / 60.0f;
// Slack for scale comparisons, since tweened floats need not land exactly on 0.8 or 1.
constexpr float kEps = 1e-4f;

class ButtonProTest : public uitest::UiFixture {
 protected:
  // Clicks and release callbacks are counted apart, because a normal button clicks but never calls
  // back. Both lambdas change the fixture's counters, so buttons made here add to the same totals.
  ButtonPro* MakeButton(const std::string& name, engine::Vector2 pos, ButtonType type = ButtonType::doScale) {
    engine::Image* image = Img(name, canvasObject->transform(), pos, {200, 100});
    auto* button = image->gameObject()->AddComponent<ButtonPro>();
    button->buttonType = type;
    button->SetTargetGraphic(image);
    button->onClick().AddListener([this] { ++clicks; });
    button->SetPointUpCall([this] { ++pointUps; });
    return button;
  }

  static engine::Vector3 Scale(ButtonPro* b) { return b->RectTransform()->localScale(); }

  // Checks all three axes, which Sample does not: it records x only. The text in `when` tells
  // failures of one test apart.
  static void ExpectUniform(engine::Vector3 s, float value, const std::string& when) {
    EXPECT_NEAR(s.x, value, kEps) << when;
    EXPECT_NEAR(s.y, value, kEps) << when;
    EXPECT_NEAR(s.z, value, kEps) << when;
  }

  // Steps `n` frames and returns the x scale after each.
  static std::vector<float> Sample(ButtonPro* b, int n, float dt = kFrame) {
    std::vector<float> xs;
    for (int i = 0; i < n; ++i) {
      Engine::Step(dt);
      xs.push_back(Scale(b).x);
    }
    return xs;
  }

  // The result is dereferenced unchecked, so the button must have a screen centre by the time of
  // the call; the tests step a frame first.
  static engine::Vector2 Center(ButtonPro* b) { return *UiTestDriver::ScreenCenter(b->gameObject()); }

  // Passed to handlers called directly, which lets a test choose the frame of a press, release or
  // exit without going through touch input.
  engine::PointerEventData event{nullptr};
  int clicks = 0;
  int pointUps = 0;
};

TEST_F(ButtonProTest, HoldShrinksToPressScaleAndReleaseRestoresOnce) {
  ButtonPro* b = MakeButton("Btn", {0, 0});
  Frames(1);
  int32_t finger = Input::SimulateTouchDown(Center(b));
  // The press tween lasts 0.1 s; hold well past it.
  for (float x : Sample(b, 60)) {
    EXPECT_GE(x, ButtonPro::BUTTON_SCALE_VALUE - kEps);
    EXPECT_LE(x, 1.0f + kEps);
  }
  // Sixty frames are a full second, ten times the press tween, so this is the resting scale and
  // not a passing one.
  ExpectUniform(Scale(b), 0.8f, "while held");
  EXPECT_EQ(pointUps, 0);
  EXPECT_EQ(clicks, 0);

  Input::SimulateTouchUp(Center(b), finger);
  for (float x : Sample(b, 12)) {
    EXPECT_GE(x, ButtonPro::BUTTON_SCALE_VALUE - kEps);
    EXPECT_LE(x, 1.0f + kEps);
  }
  ExpectUniform(Scale(b), 1.0f, "after release");
  EXPECT_EQ(pointUps, 1);
  EXPECT_EQ(clicks, 1);
  // More frames after the release has finished show that the callback does not repeat.
  Frames(30);
  EXPECT_EQ(pointUps, 1);
}

TEST_F(ButtonProTest, QuickTapReleasesFromThePartlyShrunkScale) {
  ButtonPro* b = MakeButton("Btn", {0, 0});
  Frames(1);
  // Short frames, so the finger lifts well inside the press tween.
  constexpr float dt = 0.005f;
  int32_t finger = Input::SimulateTouchDown(Center(b));
  // Two steps of 5 ms make 10 ms, a tenth of the press tween, so the scale must lie strictly
  // between 0.8 and 1. The two asserts below confirm that before the test goes on.
  Sample(b, 2, dt);
  const float partly = Scale(b).x;
  ASSERT_LT(partly, 1.0f - kEps);
  ASSERT_GT(partly, ButtonPro::BUTTON_SCALE_VALUE + kEps);

  Input::SimulateTouchUp(Center(b), finger);
  // The press tween is killed where it stands, never jumped to its end.
  for (float x : Sample(b, 30, dt)) {
    // The bound is the scale at the moment of lifting, not 0.8: a press tween still running, or
    // finished by force, would take the button below it.
    EXPECT_GE(x, partly - kEps);
    EXPECT_LE(x, 1.0f + kEps);
  }
  ExpectUniform(Scale(b), 1.0f, "after release");
  EXPECT_EQ(pointUps, 1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonProTest, EachReleaseReplacesTheLastAndOnlyTheLatestCallRuns) {
  ButtonPro* b = MakeButton("Btn", {0, 0});
  Frames(1);
  b->OnPointerDown(event);
  Frames(2);
  b->OnPointerUp(event);
  Frames(1);
  // The exit comes while the release tween of the up event is still running. It replaces that
  // tween together with its pending call, so the count ends at one and not two.
  b->OnPointerExit(event);  // the finger lifted off the button
  Frames(12);
  EXPECT_EQ(pointUps, 1);
  ExpectUniform(Scale(b), 1.0f, "after up and exit");

  // An exit that follows no press still runs a release tween.
  b->OnPointerExit(event);
  Frames(12);
  EXPECT_EQ(pointUps, 2);

  int replaced = 0;
  // The new call takes the place of the fixture's counter, so pointUps stays at 2 from here on.
  b->SetPointUpCall([&] { ++replaced; });
  b->OnPointerUp(event);
  Frames(12);
  EXPECT_EQ(pointUps, 2);
  EXPECT_EQ(replaced, 1);

  // A null call is accepted: the release below runs with nothing to call.
  b->SetPointUpCall(nullptr);
  b->OnPointerUp(event);
  Frames(12);
  EXPECT_EQ(replaced, 1);
}

TEST_F(ButtonProTest, NormalButtonKeepsItsScaleAndNeverCallsBack) {
  ButtonPro* b = MakeButton("Btn", {0, 0}, ButtonType::normal);
  Frames(1);
  int32_t finger = Input::SimulateTouchDown(Center(b));
  // Compared without the slack used elsewhere, as no tween should touch the scale at all.
  for (float x : Sample(b, 20)) EXPECT_FLOAT_EQ(x, 1.0f);
  Input::SimulateTouchUp(Center(b), finger);
  for (float x : Sample(b, 20)) EXPECT_FLOAT_EQ(x, 1.0f);
  b->OnPointerExit(event);
  Frames(12);
  EXPECT_EQ(pointUps, 0);
  EXPECT_EQ(clicks, 1);
  // A null tweener after press, release and exit shows that none of them left a tween on a normal
  // button.
  EXPECT_EQ(b->tweener(), nullptr);
}

TEST_F(ButtonProTest, ShownAgainAfterBeingHiddenWhilePressedIsAtFullSize) {
  ButtonPro* b = MakeButton("Btn", {0, 0});
  Frames(1);
  b->OnPointerDown(event);
  Frames(3);
  ASSERT_LT(Scale(b).x, 1.0f - kEps);
  // No frame is stepped between hiding and showing, so the full scale checked next cannot come
  // from a tween running on.
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  ExpectUniform(Scale(b), 1.0f, "at re-enable");
  // If the press tween had survived the hiding, these frames would shrink the button again.
  Frames(12);
  ExpectUniform(Scale(b), 1.0f, "after the killed press tween's time");
  EXPECT_EQ(pointUps, 0);
}

TEST_F(ButtonProTest, DestroyedDuringReleaseNeverCallsBack) {
  ButtonPro* b = MakeButton("Btn", {0, 0});
  Frames(1);
  b->OnPointerDown(event);
  Frames(2);
  b->OnPointerUp(event);
  // The object goes away with the release still pending, and the frames that follow must not bring
  // its callback.
  engine::Component::Destroy(b->gameObject());
  Frames(12);
  EXPECT_EQ(pointUps, 0);
}

// Two buttons bound the way the game binds its buttons: the callback runs only when the
// global throttle lets the tap through.
TEST_F(ButtonProTest, ThrottledBindingBlocksASecondButtonForTheInterval) {
  ButtonPro* a = MakeButton("A", {0, 300});
  ButtonPro* b = MakeButton("B", {0, -300});
  std::vector<int64_t> tapMs;
  int ranA = 0, ranB = 0;
  auto bind = [&](ButtonPro* button, int& ran) {
    // The inner lambda outlives `bind`, but its capture of `ran` refers to ranA or ranB in the
    // test body, which are still alive when the taps come.
    button->onClick().AddListener([&] {
      // Ticks are 100 ns, so 10000 make a millisecond. The time is noted before the throttle is
      // asked, so refused taps are recorded too.
      tapMs.push_back((sys::Clock::UtcNowTicks() - sys::Clock::UnixEpochTicks) / 10000);
      if (Utility::GlobalClickedUtils::AllowClicked()) ++ran;
    });
  };
  bind(a, ranA);
  bind(b, ranB);
  Frames(1);

  UiTestDriver::Tap("Canvas/A");
  Frames(7);
  UiTestDriver::Tap("Canvas/B");
  ASSERT_EQ(tapMs.size(), 2u);
  // The gap must stay under the default delay of 200 ms, or B would be let through and the test
  // would prove nothing.
  ASSERT_LT(tapMs[1] - tapMs[0], 200);
  ASSERT_GE(tapMs[1] - tapMs[0], 140);
  EXPECT_EQ(ranA, 1);
  EXPECT_EQ(ranB, 0);

  Frames(6);
  UiTestDriver::Tap("Canvas/B");
  ASSERT_EQ(tapMs.size(), 3u);
  // The interval counts from A's tap, the last one let through, and not from B's refused tap.
  ASSERT_GE(tapMs[2] - tapMs[0], 200);
  EXPECT_EQ(ranB, 1);
  EXPECT_EQ(clicks, 3);  // every tap reached its button once; only the throttle held one back
}

struct TypeFieldCase {
  std::string name;
  // For example `"buttonType": 7`, without a leading comma.
  std::string field;  // JSON member text, empty for none
  ButtonType expected;
  bool warns;
};

void PrintTo(const TypeFieldCase& c, std::ostream* os) { *os << c.name; }

class ButtonProTemplateTest : public uitest::UiFixture, public ::testing::WithParamInterface<TypeFieldCase> {};

TEST_P(ButtonProTemplateTest, ReadsButtonType) {
  const TypeFieldCase& c = GetParam();
  // The field is joined with its own comma, so an empty one still leaves valid JSON.
  std::string json = R"({"name": "Btn", "transform": {"type": "RectTransform"}, "components": [)"
                     R"({"type": "Image"}, {"type": "ButtonPro", "targetGraphic": ".")" +
                     (c.field.empty() ? "" : ", " + c.field) + "}]}";
  std::string error;
  auto tpl = engine::Template::Parse(json, error);
  ASSERT_TRUE(tpl) << error;
  // Drops what was logged up to here, so a warning found below comes from instantiating the
  // template.
  engine::Debug::ClearCaptured();
  engine::GameObject* go = tpl->Instantiate(canvasObject->transform());
  ASSERT_NE(go, nullptr);
  auto* button = go->GetComponent<ButtonPro>();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->buttonType, c.expected);
  EXPECT_NE(button->targetGraphic(), nullptr);
  bool warned = false;
  for (const auto& e : engine::Debug::Captured()) {
    // Matches on the field name alone, so a captured entry of whatever log type counts as the
    // warning.
    if (e.condition.find("buttonType") != std::string::npos) warned = true;
  }
  EXPECT_EQ(warned, c.warns);
}

// The values -1 and 0 are read as they are, while 7 matches no type and falls back to doScale with
// a warning. The case names become part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Fields, ButtonProTemplateTest,
                         ::testing::Values(TypeFieldCase{"Unset", "", ButtonType::doScale, false},
                                           TypeFieldCase{"Normal", R"("buttonType": -1)", ButtonType::normal, false},
                                           TypeFieldCase{"DoScale", R"("buttonType": 0)", ButtonType::doScale, false},
                                           TypeFieldCase{"Unknown", R"("buttonType": 7)", ButtonType::doScale, true}),
                         [](const ::testing::TestParamInfo<TypeFieldCase>& info) { return info.param.name; });

}  // namespace
