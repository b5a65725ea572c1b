/*
 * Drives the interactive widgets through simulated taps, drags and typing, and checks both their
 * state and the events they send. Listeners append to vectors, so a test can verify the order of
 * events and also that none was sent. ScrollRectTest adds a scrolling view to the UI fixture and
 * steps frames to follow its motion. The other widgets are built inside their own tests, with
 * positions chosen so that screen coordinates are easy to work out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiFixture.h"
#include "engine/input/UiTestDriver.h"
#include "engine/math/Mathf.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace {

using engine::UiTestDriver;
using engine::Vector2;

class ScrollRectTest : public uitest::UiFixture {
 protected:
  // The base set-up must run first, as it makes the canvas that the view is attached to.
  void SetUp() override {
    UiFixture::SetUp();
    // A 200 x 200 view (screen 400..600 x 900..1100) over a 200 x 1000 content hanging from its top.
    auto* view = Img("Scroll", canvas->transform(), {0, 0}, {200, 200});
    scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    content = Rect("Content", view->transform(), {0, 0}, {0, 1000});
    // Anchored along the view's top edge with the pivot at its own top, the content is at its
    // start when y is 0 and at its end when y is 1000 - 200 = 800. Its width is the view's plus a
    // sizeDelta of 0.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    scroll->SetHorizontal(false);
    scroll->onValueChanged().AddListener([this](Vector2 v) { changes.push_back(v); });
  }
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, InertiaDeceleratesByTheRatePerSecond) {
  scroll->SetVelocity({0, 1000});
  Frames(1, 0.1f);
  // The velocity is slowed before it moves the content, so the first step already uses the reduced
  // value, about 818.5, and moves by about 81.9.
  float v1 = 1000.0f * engine::Mathf::Pow(0.135f, 0.1f);
  EXPECT_NEAR(scroll->velocity().y, v1, 0.01f);
  EXPECT_NEAR(content->anchoredPosition().y, v1 * 0.1f, 0.01f);
  ASSERT_FALSE(changes.empty());
  // 1 is the top; 800 of the content are hidden below the view.
  EXPECT_NEAR(changes.back().y, 1.0f - v1 * 0.1f / 800.0f, 1e-4f);
  Frames(100, 0.1f);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
  float rest = content->anchoredPosition().y;
  // The steps form a geometric series, about 81.9 / (1 - 0.8185) = 451 in total. That is short of
  // the end at 800, so the content stops through deceleration alone.
  EXPECT_GT(rest, 400.0f);
  EXPECT_LT(rest, 460.0f);
  Frames(5, 0.1f);
  EXPECT_EQ(content->anchoredPosition().y, rest);
}

TEST_F(ScrollRectTest, ElasticContentSpringsBack) {
  // No movement type has been set, so this part relies on elastic being the default.
  content->SetAnchoredPosition({0, -100});  // pulled down: a gap of 100 above it
  Frames(1);
  float first = content->anchoredPosition().y;
  EXPECT_GT(first, -100.0f);
  EXPECT_LT(first, 0.0f);
  float previous = first;
  for (int i = 0; i < 10; ++i) {
    Frames(1);
    // The spring must approach the edge without swinging back.
    EXPECT_GE(content->anchoredPosition().y, previous);
    previous = content->anchoredPosition().y;
  }
  Frames(120);
  EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 0.01f);
  EXPECT_EQ(scroll->velocity().y, 0.0f);

  // Clamped content is put back at once.
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  content->SetAnchoredPosition({0, 900});
  Frames(1);
  // 800 is the furthest the content can go while still filling the view.
  EXPECT_NEAR(content->anchoredPosition().y, 800.0f, 0.01f);
}

TEST_F(ScrollRectTest, DragMovesTheContentAndFlings) {
  // Five steps of 20 pixels upwards, both ends inside the view. The first step is used up in
  // recognising the drag, which leaves 80 for the content.
  UiTestDriver::DragAt({500, 950}, {500, 1050}, 5);
  // The content follows the finger from where the drag began (20 px past the press).
  EXPECT_GE(content->anchoredPosition().y, 80.0f);
  EXPECT_GT(scroll->velocity().y, 0.0f);
  Frames(300);
  EXPECT_EQ(scroll->velocity().y, 0.0f);
  EXPECT_GT(content->anchoredPosition().y, 80.0f);
  EXPECT_LE(content->anchoredPosition().y, 800.0f);
}

class WidgetTest : public uitest::UiFixture {};

TEST_F(WidgetTest, ToggleGroupKeepsOneOn) {
  auto* groupGo = Rect("Tabs", canvas->transform(), {0, 0}, {600, 100})->gameObject();
  auto* group = groupGo->AddComponent<engine::ToggleGroup>();
  std::vector<engine::Toggle*> toggles;
  std::vector<std::string> log;
  for (int i = 0; i < 3; ++i) {
    auto* img = Img("Tab" + std::to_string(i), groupGo->transform(), {-200.0f + 200.0f * static_cast<float>(i), 0}, {150, 100});
    auto* t = img->gameObject()->AddComponent<engine::Toggle>();
    // The state is set before the toggle joins the group and gets its listener, so the log starts
    // empty with tab 0 as the one that is on.
    t->SetIsOnWithoutNotify(i == 0);
    t->SetGroup(group);
    t->onValueChanged().AddListener([&log, i](bool on) { log.push_back(std::to_string(i) + (on ? "+" : "-")); });
    toggles.push_back(t);
  }
  UiTestDriver::Tap("Canvas/Tabs/Tab1");
  EXPECT_FALSE(toggles[0]->isOn());
  EXPECT_TRUE(toggles[1]->isOn());
  // The toggle that loses its place reports before the tapped one does.
  EXPECT_EQ(log, (std::vector<std::string>{"0-", "1+"}));
  EXPECT_EQ(group->GetFirstActiveToggle(), toggles[1]);

  // Switching the only one off is refused (it stays on and says so).
  log.clear();
  UiTestDriver::Tap("Canvas/Tabs/Tab1");
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"1+"}));

  group->SetAllowSwitchOff(true);
  // The same tap that was refused above now works, and leaves the group with none on.
  UiTestDriver::Tap("Canvas/Tabs/Tab1");
  EXPECT_FALSE(group->AnyTogglesOn());

  log.clear();
  // A silent change sends no event but still counts in the group's list of active toggles.
  toggles[2]->SetIsOnWithoutNotify(true);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(group->ActiveToggles().size(), 1u);
}

TEST_F(WidgetTest, SliderClampsRoundsAndFollowsThePointer) {
  auto* img = Img("Slider", canvas->transform(), {0, 0}, {400, 40});  // screen x 300..700
  auto* slider = img->gameObject()->AddComponent<engine::Slider>();
  std::vector<float> values;
  slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
  slider->SetMaxValue(10);
  slider->SetWholeNumbers(true);
  slider->SetValue(2.5f);  // halves to even
  EXPECT_FLOAT_EQ(slider->value(), 2.0f);
  slider->SetValue(12);
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 1.0f);
  slider->SetValueWithoutNotify(0);
  // The clamped and rounded values are what listeners receive, and the silent reset to 0 is
  // absent. Setting the maximum and whole numbers sent nothing either.
  EXPECT_EQ(values, (std::vector<float>{2.0f, 10.0f}));

  slider->SetWholeNumbers(false);
  UiTestDriver::TapAt({400, 1000});
  // The tap is 100 pixels into the 400 wide slider, so a quarter of 10. With whole numbers still
  // on, it would have been rounded to 2.
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
}

TEST_F(WidgetTest, InputFieldValidatesLimitsAndEndsEditing) {
  auto* img = Img("Field", canvas->transform(), {0, 0}, {300, 60});
  auto* label = Rect("Text", img->transform(), {0, 0}, {300, 60})->gameObject()->AddComponent<engine::Text>();
  // The text covers the whole field, so it must not catch the pointer in place of the image that
  // carries the InputField.
  label->SetRaycastTarget(false);
  auto* field = img->gameObject()->AddComponent<engine::InputField>();
  field->SetTextComponent(label);
  field->SetContentType(engine::InputField::ContentType::IntegerNumber);
  field->SetCharacterLimit(4);
  std::vector<std::string> changed, ended;
  field->onValueChanged().AddListener([&](const std::string& s) { changed.push_back(s); });
  field->onEndEdit().AddListener([&](const std::string& s) { ended.push_back(s); });

  field->TypeText("1");  // not focused yet
  EXPECT_EQ(field->text(), "");
  UiTestDriver::Tap("Canvas/Field");
  EXPECT_TRUE(field->isFocused());
  // The minus is accepted at the start, the letter is dropped without using up the limit, and
  // after the 3 the four characters are full, so 4 and 5 are ignored.
  field->TypeText("-12a345");
  EXPECT_EQ(field->text(), "-123");
  EXPECT_EQ(label->text(), "-123");
  field->Backspace();
  EXPECT_EQ(field->text(), "-12");
  field->Submit();
  EXPECT_FALSE(field->isFocused());
  // One TypeText call sends a single change event with the final text, however many characters it
  // holds. The attempt made without focus sent none.
  EXPECT_EQ(changed, (std::vector<std::string>{"-123", "-12"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"-12"}));

  // Text set by code passes the same rules; a password shows asterisks.
  field->SetText("98x76");
  EXPECT_EQ(field->text(), "9876");
  field->SetContentType(engine::InputField::ContentType::Password);
  // Changing the content type redraws the label at once, with one asterisk for each of the four
  // characters.
  EXPECT_EQ(label->text(), "****");
}

}  // namespace
