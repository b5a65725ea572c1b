/*
 * Shows a payment notice window built from a JSON template and checks how its zone is scaled to
 * the screen, how it closes and what is logged when something it needs is absent. SetUp writes the
 * template into a temporary assets folder and adds a CanvasScaler to the canvas. The tests then
 * set the device and the scaler, call Show and step frames before reading the result. The scale
 * formula is also checked directly, over a table of scaler modes.
 */
#include "framework/paylimit/PaymentLimitWindow.h"

#include <gtest/gtest.h>

#include <fstream>

#include "../../engine/ui/UiFixture.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/input/UiTestDriver.h"
#include "engine/resources/Resources.h"

namespace {

using engine::CanvasScaler;
using engine::Screen;
using engine::ScreenOrientation;
using engine::Vector2;
using Vosk::PaymentLimitWindow;

// The component refers to its parts by path, so "Zone" and "Zone/CloseButton" must match the
// children's names; the tap test uses the same path. The zone's size of 900 x 1600 is what
// originSize must report and what the scale table passes in.
constexpr const char* kTemplate = R"({
  "name": "PaymentLimitWindow",
  "transform": {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "PaymentLimitWindow", "zoneRect": "Zone", "closeButton": "Zone/CloseButton"}],
  "children": [{
    "name": "Zone",
    "transform": {"type": "RectTransform", "sizeDelta": [900, 1600]},
    "children": [
      {"name": "Notice", "transform": {"type": "RectTransform", "sizeDelta": [800, 900]},
       "components": [{"type": "Text", "text": "Payments are limited for your age.", "fontSize": 40}]},
      {"name": "CloseButton",
       "transform": {"type": "RectTransform", "anchoredPosition": [0, -600], "sizeDelta": [300, 120]},
       "components": [{"type": "Image"}, {"type": "Button"}]}
    ]
  }]
})";

class PaymentLimitWindowTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    std::filesystem::create_directories(TempDir() / "resources");
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(TempDir() / "resources" / "PaymentLimitWindow.prefab") << kTemplate;
    engine::Application::SetAssetsPath(TempDir().string());
    Portrait(1080, 2340);
    scaler = canvasObject->AddComponent<CanvasScaler>();
  }
  static void Portrait(int w, int h) {
    // The density of 440 set here is the one that the physical-size rows of the table divide by
    // 96.
    Screen::SetDevice(w, h, 440.0f);
    Screen::SetOrientation(ScreenOrientation::Portrait);
  }
  static void Landscape(int w, int h) {
    Screen::SetDevice(w, h, 440.0f);
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
  }

  CanvasScaler* scaler = nullptr;
};

TEST_F(PaymentLimitWindowTest, ZoneScaleForEveryScalerMode) {
  struct Case {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchValue;
    float scaleFactor;
    Vector2 screen;
    float expected;
  };
  using M = CanvasScaler::ScaleMode;
  using S = CanvasScaler::ScreenMatchMode;
  const Vector2 portrait(1080.0f, 2340.0f), landscape(2340.0f, 1080.0f);
  // Each expected value equals the smaller of canvas width / 1080 and canvas height / 1920, the
  // canvas being the screen divided by the scaler's factor. Pixel, portrait: 1080 x 2340 over 2
  // gives 540 x 1170, and min(0.5, 0.609) = 0.5. Match height: the factor 2340 / 1920 = 1.21875
  // gives about 886 x 1920, so the width decides with 0.8205, which is 1920 / 2340.
  const Case cases[] = {
      {"pixel, portrait", M::ConstantPixelSize, S::MatchWidthOrHeight, 0.0f, 2.0f, portrait, 0.5f},
      {"pixel, landscape", M::ConstantPixelSize, S::MatchWidthOrHeight, 0.0f, 1.0f, landscape, 0.5625f},
      {"match width", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 0.0f, 1.0f, portrait, 1.0f},
      {"match height", M::ScaleWithScreenSize, S::MatchWidthOrHeight, 1.0f, 1.0f, portrait, 1920.0f / 2340.0f},
      {"expand, portrait", M::ScaleWithScreenSize, S::Expand, 0.0f, 1.0f, portrait, 1.0f},
      {"expand, landscape", M::ScaleWithScreenSize, S::Expand, 0.0f, 1.0f, landscape, 1.0f},
      {"shrink", M::ScaleWithScreenSize, S::Shrink, 0.0f, 1.0f, portrait, 1920.0f / 2340.0f},
      {"physical, portrait", M::ConstantPhysicalSize, S::MatchWidthOrHeight, 0.0f, 1.0f, portrait,
       1080.0f / (440.0f / 96.0f) / 1080.0f},
      {"physical, landscape", M::ConstantPhysicalSize, S::MatchWidthOrHeight, 0.0f, 1.0f, landscape,
       1080.0f / (440.0f / 96.0f) / 1920.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one scaler, so each row sets all its properties; a value left out would carry
    // over from the row before.
    scaler->SetUiScaleMode(c.mode);
    scaler->SetReferenceResolution({1080.0f, 1920.0f});
    scaler->SetScreenMatchMode(c.match);
    scaler->SetMatchWidthOrHeight(c.matchValue);
    scaler->SetScaleFactor(c.scaleFactor);
    // The screen size is an argument, so landscape rows need no change of the device that SetUp
    // left in portrait.
    EXPECT_NEAR(PaymentLimitWindow::ZoneScale(*scaler, c.screen, {900.0f, 1600.0f}), c.expected, 1e-5f);
  }
}

TEST_F(PaymentLimitWindowTest, ShowFitsTheZoneAndRefitsOnlyAfterARotation) {
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1080.0f, 1920.0f});
  scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
  PaymentLimitWindow* window = PaymentLimitWindow::Show(nullptr);
  ASSERT_NE(window, nullptr);
  // Without a parent argument, Show finds the scene's canvas by itself and hangs the window there.
  EXPECT_EQ(window->transform()->parent(), canvasObject->transform());
  EXPECT_EQ(window->originSize(), Vector2(900.0f, 1600.0f));
  Frames(1);
  EXPECT_NEAR(window->zone()->localScale().x, 1920.0f / 2340.0f, 1e-5f);

  Portrait(1080, 1920);  // a resize that keeps the orientation
  Frames(2);
  // A refit to 1080 x 1920 would give a scale of 1. The old 0.8205 shows that a new size alone
  // does not trigger one.
  EXPECT_NEAR(window->zone()->localScale().x, 1920.0f / 2340.0f, 1e-5f);

  Landscape(2340, 1080);
  Frames(1);
  // k = min(1080 / 2340, 1920 / 1080): the canvas is 1080 x 498.46, its height sets the scale.
  float k = 1080.0f / 2340.0f;
  // In numbers: 498.46 * 0.8333 / 1600 is about 0.2596, the same as 498.46 / 1920.
  EXPECT_NEAR(window->zone()->localScale().x, k * 1080.0f * (900.0f / 1080.0f) / 1600.0f, 1e-5f);
}

TEST_F(PaymentLimitWindowTest, CloseButtonDestroysTheWindowThenCallsBack) {
  bool aliveAtCallback = false;
  int calls = 0;
  // A Ref turns false once its object is destroyed, so it can still be tested when a raw pointer
  // would dangle. It is declared ahead of the callback, which captures it by reference and runs
  // after Show has returned.
  engine::Ref<PaymentLimitWindow> window;
  window = PaymentLimitWindow::Show(canvasObject->transform(), [&] {
    ++calls;
    aliveAtCallback = static_cast<bool>(window);  // destruction is scheduled, not done
  });
  ASSERT_TRUE(window);
  Frames(1);
  // The button is gone by the time the tap reports where it landed.
  engine::UiTestDriver::Tap("Canvas/PaymentLimitWindow(Clone)/Zone/CloseButton");
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(aliveAtCallback);
  // The scheduled destruction takes effect during this frame.
  Frames(1);
  EXPECT_FALSE(window);
}

TEST_F(PaymentLimitWindowTest, MissingCanvasScalerOrTemplateIsLogged) {
  engine::LogCapture log;
  // This node has no CanvasScaler, although the canvas above it does. The logged error shows that
  // the search does not reach that one; the window is created all the same.
  engine::GameObject* bare = engine::GameObject::Create("Bare", canvasObject->transform());
  bare->AddComponent<engine::RectTransform>();
  PaymentLimitWindow* window = PaymentLimitWindow::Show(bare->transform());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(log.Contains("未找到CanvasScaler", engine::LogType::Error));
  Frames(1);
  EXPECT_FLOAT_EQ(window->zone()->localScale().x, 1.0f);  // the template's own scale

  std::filesystem::remove(TempDir() / "resources" / "PaymentLimitWindow.prefab");
  engine::Resources::UnloadUnusedAssets();
  // Under another name the canvas is no longer found, so Show(nullptr) logs an error and returns
  // null instead of throwing.
  canvasObject->SetName("Root");
  EXPECT_EQ(PaymentLimitWindow::Show(nullptr), nullptr);
  EXPECT_TRUE(log.Contains("未在场景根节点中找到canvas节点，请在方法中添加canvas节点参数", engine::LogType::Error));
}

}  // namespace
