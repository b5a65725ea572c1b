/*
 * Checks how a canvas turns the screen's size, dpi and safe area into a scale factor and
 * rectangles. The scale formula is tested first as a pure function over a table of cases, then
 * through a CanvasScaler on the fixture's canvas. Those later tests start from the fixture's 1000
 * x 2000 screen at 440 dpi and change the device where needed.
 */
#include <gtest/gtest.h>

#include "engine/ui/CanvasScaler.h"
#include "engine/ui/SafeArea.h"
#include "UiFixture.h"

namespace {

using engine::CanvasScaler;
using engine::Vector2;
using Mode = CanvasScaler::ScreenMatchMode;

struct ScaleCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // or underscores.
  const char* name;
  Vector2 screen;
  Vector2 reference;
  Mode mode;
  float match;
  float expected;
};

// Needs no world or canvas, since the factor comes from a static function.
class ScaleWithScreenSize : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleWithScreenSize, Factor) {
  const auto& c = GetParam();
  EXPECT_NEAR(CanvasScaler::ScaleWithScreenSizeFactor(c.screen, c.reference, c.mode, c.match), c.expected, 1e-5f);
}

// Each case compares screen / reference per axis. For 2160 x 1080 over 1080 x 1920 these are 2 and
// 0.5625, and match picks between them. For Symmetric they are 2 and 0.5, whose log average is 1.
INSTANTIATE_TEST_SUITE_P(
    Formulas, ScaleWithScreenSize,
    ::testing::Values(
        ScaleCase{"WidthOnly", {2160, 1080}, {1080, 1920}, Mode::MatchWidthOrHeight, 0.0f, 2.0f},
        ScaleCase{"HeightOnly", {2160, 1080}, {1080, 1920}, Mode::MatchWidthOrHeight, 1.0f, 0.5625f},
        // Halfway in log space: sqrt(2 * 0.5625) = 1.0606602, not the arithmetic mean 1.28.
        ScaleCase{"LogAverage", {2160, 1080}, {1080, 1920}, Mode::MatchWidthOrHeight, 0.5f, 1.0606602f},
        ScaleCase{"Symmetric", {2000, 500}, {1000, 1000}, Mode::MatchWidthOrHeight, 0.5f, 1.0f},
        ScaleCase{"ExpandTakesSmaller", {2340, 1080}, {1920, 1080}, Mode::Expand, 0.0f, 1.0f},
        ScaleCase{"ExpandTall", {1080, 2400}, {1080, 1920}, Mode::Expand, 0.0f, 1.0f},
        ScaleCase{"ShrinkTakesLarger", {1080, 2400}, {1080, 1920}, Mode::Shrink, 0.0f, 1.25f}),
    [](const ::testing::TestParamInfo<ScaleCase>& i) { return std::string(i.param.name); });

class CanvasTest : public uitest::UiFixture {};

TEST_F(CanvasTest, OverlayRootCoversTheScreenInScaledUnits) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({500, 1000});
  scaler->SetScreenMatchMode(Mode::Expand);
  // Read with no frame in between, so the setters must apply the scale themselves. Both axes give
  // 2 here.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  auto* rt = canvas->rectTransform();
  EXPECT_FLOAT_EQ(rt->rect().width, 500.0f);
  EXPECT_FLOAT_EQ(rt->rect().height, 1000.0f);
  EXPECT_FLOAT_EQ(rt->position().x, 500.0f);
  EXPECT_FLOAT_EQ(rt->position().y, 1000.0f);

  // The scaler follows a screen change at the next frame.
  engine::Screen::SetDevice(2000, 2000, 440.0f);
  Frames(1);
  // The axes now give 4 and 2, and Expand keeps the smaller. The factor is therefore unchanged,
  // and only the rectangle shows the new screen: 2000 / 2 = 1000.
  EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f);
  EXPECT_FLOAT_EQ(rt->rect().width, 1000.0f);
  EXPECT_FLOAT_EQ(rt->position().x, 1000.0f);
}

TEST_F(CanvasTest, PhysicalSizeUsesDpiOrTheFallback) {
  auto* scaler = canvasObject->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPhysicalSize);
  scaler->SetPhysicalUnit(CanvasScaler::Unit::Points);
  EXPECT_NEAR(canvas->scaleFactor(), 440.0f / 72.0f, 1e-5f);
  EXPECT_NEAR(canvas->referencePixelsPerUnit(), 100.0f * 72.0f / 96.0f, 1e-4f);
  // A dpi of 0 stands for an unknown density, which makes the scaler use 96 instead. Handle
  // applies it without waiting for a frame.
  engine::Screen::SetDevice(1000, 2000, 0.0f);
  scaler->Handle();
  EXPECT_NEAR(canvas->scaleFactor(), 96.0f / 72.0f, 1e-5f);
}

TEST_F(CanvasTest, SafeAreaAnchorsTheRectangle) {
  engine::Screen::SetSafeArea({0, 100, 1000, 1800});
  // With zero size and offset the rectangle is exactly the span of its anchors, 100 / 2000 = 0.05
  // to 1900 / 2000 = 0.95.
  auto* rt = Rect("Safe", canvas->transform(), {0, 0}, {0, 0});
  rt->gameObject()->AddComponent<engine::SafeArea>();
  EXPECT_FLOAT_EQ(rt->rect().height, 1800.0f);
  EXPECT_FLOAT_EQ(rt->position().y, 1000.0f);  // centred between 100 and 1900
  EXPECT_FLOAT_EQ(rt->anchorMin().y, 0.05f);
  EXPECT_FLOAT_EQ(rt->anchorMax().y, 0.95f);
}

}  // namespace
