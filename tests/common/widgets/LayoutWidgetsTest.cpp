/*
 * Covers widgets that size rectangles, a press-and-hold handler and small setters that report
 * changes. The size tests build a label of known preferred width, let a limiter or fitter lay it
 * out, and read back the rectangle and which of its axes are marked as driven. The hold tests run
 * a simulated press and record every callback with its time since the press began. The setter
 * tests look only at the returned flag and the stored value.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/widgets/CustomContentSizeFitter.h"
#include "common/widgets/LongPressHandle.h"
#include "common/widgets/PreferredSizeLimiter.h"
#include "common/widgets/SetPropertyUtilityExt.h"
#include "engine/core/Time.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFixture.h"

namespace {

using Marovia::PreferredSizeLimiter;

class PreferredSizeLimiterTest : public uitest::UiFixture {
 protected:
  // A label whose preferred width is `width` (narrow characters of 5 units at size 10).
  engine::Text* Label(float width) {
    auto* rt = Rect("Label", canvasObject->transform(), {0, 0}, {200, 40});
    auto* text = rt->gameObject()->AddComponent<engine::Text>();
    text->SetFontSize(10);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    // A width of 120 gives 24 letters. The cast drops fractions, so only multiples of 5 give the
    // exact width asked for.
    text->SetText(std::string(static_cast<size_t>(width / 5.0f), 'a'));
    return text;
  }
};

TEST_F(PreferredSizeLimiterTest, WidthIsHeldWithinTheLimitsAndHeightIsLeftAlone) {
  struct Case {
    float preferred;
    engine::Vector2 min, max;
    float expectedWidth;
  };
  // A limit of zero or less means none, which is why the zeros for y leave the height at 40. With
  // both x limits given, the maximum is first raised to the minimum: for 500 with limits 100 and
  // 60, both become 100 and so does the width.
  const Case cases[] = {
      {50, {100, 0}, {300, 0}, 100},   // below the minimum
      {500, {100, 0}, {300, 0}, 300},  // above the maximum
      {200, {100, 0}, {300, 0}, 200},  // within
      {500, {100, 0}, {60, 0}, 100},   // a maximum below the minimum is raised to it
      {50, {100, 0}, {60, 0}, 100},
      {500, {0, 0}, {300, 0}, 300},    // only a maximum
      {50, {-5, 0}, {0, 0}, 200},      // no limits: not driven, the template width stays
  };
  for (const Case& c : cases) {
    engine::Text* text = Label(c.preferred);
    auto* limiter = text->gameObject()->AddComponent<PreferredSizeLimiter>();
    limiter->SetMinSize(c.min);
    limiter->SetMaxSize(c.max);
    // Lays out at once, so no frame has to pass before the width is read.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(text->rectTransform());
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, c.expectedWidth) << "preferred " << c.preferred;
    EXPECT_FLOAT_EQ(text->rectTransform()->rect().height, 40.0f) << "preferred " << c.preferred;
    // Height must stay free for other code to set, not merely happen to keep its value.
    EXPECT_FALSE(limiter->tracker().IsDriven(text->rectTransform(), Marovia::DrivenProperty::SizeDeltaY));
    engine::DestroyImmediate(text->gameObject());
  }
}

TEST_F(PreferredSizeLimiterTest, ChangingALimitRelaysOutAndDisablingReleasesTheRectangle) {
  engine::Text* text = Label(500);
  auto* limiter = text->gameObject()->AddComponent<PreferredSizeLimiter>();
  limiter->SetMaxSize({300, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 300.0f);
  EXPECT_TRUE(limiter->tracker().IsDriven(text->rectTransform(), Marovia::DrivenProperty::SizeDeltaX));
  // Nothing asks for a rebuild here; the setter itself has to mark the layout as stale so that the
  // next frame applies 250.
  limiter->SetMaxSize({250, 0});
  Frames(1);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 250.0f);
  limiter->SetEnabled(false);
  // Checked without running a frame, so the release must happen while the component is being
  // disabled.
  EXPECT_TRUE(limiter->tracker().Empty());
}

TEST_F(PreferredSizeLimiterTest, CustomFitterRelaysOutAtTheEndOfItsFirstFrame) {
  engine::Text* text = Label(120);
  // Adding the fitter to an inactive object lets the fit mode be set before the component is
  // enabled. Activation then starts the coroutine counted below, which is gone after one frame.
  text->gameObject()->SetActive(false);
  auto* fitter = text->gameObject()->AddComponent<Marovia::CustomContentSizeFitter>();
  fitter->SetHorizontalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  text->gameObject()->SetActive(true);
  EXPECT_EQ(fitter->RunningCoroutineCount(), 1u);
  Frames(1);
  EXPECT_EQ(fitter->RunningCoroutineCount(), 0u);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 120.0f);
}

class LongPressHandleTest : public uitest::UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    auto* image = Img("Hold", canvasObject->transform(), {0, 0}, {200, 200});
    handle = image->gameObject()->AddComponent<Marovia::LongPressHandle>();
    handle->SetLongPressAction([this](bool held) { calls.push_back({held, engine::Time::time() - downAt}); });
  }
  void Hold(float seconds) {
    // Taken before the press starts because the callbacks run during LongPress and subtract this
    // time.
    downAt = engine::Time::time();
    ASSERT_TRUE(engine::UiTestDriver::LongPress("Canvas/Hold", seconds));
  }
  struct Call {
    bool held;
    float at;
  };
  Marovia::LongPressHandle* handle = nullptr;
  std::vector<Call> calls;
  float downAt = 0.0f;
};

TEST_F(LongPressHandleTest, HoldingRepeatsAfterTheThresholdThenReleases) {
  Hold(1.0f);
  ASSERT_EQ(calls.size(), 4u);
  // The calls are 0.17 s apart, so a fourth would come at about 1.04 s, after the release; three
  // held calls and one release make four. The tolerance of 2.5 frames at 60 per second is about
  // 0.042 s, well below that spacing, so no call can pass for its neighbour.
  const float expected[] = {0.53f, 0.70f, 0.87f};
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(calls[i].held);
    EXPECT_NEAR(calls[i].at, expected[i], 2.5f / 60.0f) << i;
  }
  EXPECT_FALSE(calls[3].held);
  EXPECT_FALSE(handle->isPressed);
}

TEST_F(LongPressHandleTest, ShortTapOnlyReleases) {
  // The press ends before the first held call is due at about 0.53 s, yet the release is still
  // reported.
  Hold(0.3f);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_FALSE(calls[0].held);
}

TEST_F(LongPressHandleTest, WithoutAnActionNothingIsCalled) {
  handle->SetLongPressAction(nullptr);
  Hold(1.0f);
  EXPECT_TRUE(calls.empty());
}

TEST(SetPropertyUtilityExtTest, SettersAnswerWhetherTheValueChanged) {
  using Marovia::SetPropertyUtilityExt;
  engine::Color32 colour{1, 2, 3, 4};
  EXPECT_FALSE(SetPropertyUtilityExt::SetColor(colour, {1, 2, 3, 4}));
  // Only the alpha differs, and that alone counts as a change.
  EXPECT_TRUE(SetPropertyUtilityExt::SetColor(colour, {1, 2, 3, 5}));
  EXPECT_EQ(colour.a, 5);

  engine::Vector2 v{1, 2};
  EXPECT_FALSE(SetPropertyUtilityExt::SetStruct(v, engine::Vector2{1, 2}));
  EXPECT_TRUE(SetPropertyUtilityExt::SetStruct(v, engine::Vector2{3, 2}));
  EXPECT_FLOAT_EQ(v.x, 3.0f);

  auto a = std::make_shared<int>(1);
  // Equal contents in a second object: SetClass compares the pointers and not what they point to,
  // so swapping one for the other is a change, while null to null is not.
  auto same = std::make_shared<int>(1);
  std::shared_ptr<int> current;
  EXPECT_FALSE(SetPropertyUtilityExt::SetClass(current, std::shared_ptr<int>()));
  EXPECT_TRUE(SetPropertyUtilityExt::SetClass(current, a));
  EXPECT_FALSE(SetPropertyUtilityExt::SetClass(current, a));
  EXPECT_TRUE(SetPropertyUtilityExt::SetClass(current, same));  // another object, equal contents
  EXPECT_EQ(current, same);
  EXPECT_TRUE(SetPropertyUtilityExt::SetClass(current, std::shared_ptr<int>()));
  EXPECT_EQ(current, nullptr);
}

}  // namespace
