// The toast: the box grows with the text from its minimum height, and a second toast restarts
// the box with its own text and full time on screen.
#include "ui/hud/common/ToastPanel.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

class ToastPanelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    auto* root = engine::GameObject::Create("ToastPanel");
    root->AddComponent<engine::RectTransform>();
    auto* box = engine::GameObject::Create("content", root->transform())->AddComponent<engine::RectTransform>();
    box->SetSizeDelta({800, 236});
    group = box->gameObject()->AddComponent<engine::CanvasGroup>();
    auto* textObj = engine::GameObject::Create("text", box->transform());
    auto* textRect = textObj->AddComponent<engine::RectTransform>();
    // Stretched with a 50 inset on the left and right.
    textRect->SetAnchorMin({0, 0});
    textRect->SetAnchorMax({1, 1});
    textRect->SetOffsetMin({50, 0});
    textRect->SetOffsetMax({-50, 0});
    text = textObj->AddComponent<engine::Text>();
    text->SetFontSize(40);
    panel = root->AddComponent<ToastPanel>();
    panel->content = box;
    panel->toastText = text;
    panel->canvasGroup = group;
  }
  float BoxHeight() const { return panel->content->rect().height; }
  float Scale() const { return panel->content->localScale().x; }
  static void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) engine::Engine::Step(0.05f);
  }

  ToastPanel* panel = nullptr;
  engine::Text* text = nullptr;
  engine::CanvasGroup* group = nullptr;
};

TEST_F(ToastPanelTest, TheBoxHeightFollowsTheTextAboveItsMinimum) {
  panel->Show({std::string("Not enough coins")});
  EXPECT_FLOAT_EQ(BoxHeight(), 236.0f);
  EXPECT_FLOAT_EQ(text->rectTransform()->rect().width, 700.0f);
  // Four lines at a line height of 50: a preferred height of 200.
  text->SetLineSpacing(50.0f / 46.0f);
  panel->Show({std::string("a\nb\nc\nd")});
  EXPECT_NEAR(text->preferredHeight(), 200.0f, 1e-3f);
  EXPECT_NEAR(BoxHeight(), 314.0f, 1e-3f);
}

TEST_F(ToastPanelTest, ASecondToastReplacesTheTextAndLastsItsOwnTime) {
  panel->Show({std::string("first")});
  Run(0.5f);
  panel->Show({std::string("second")});
  EXPECT_EQ(text->text(), "second");
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  // The first toast's 1.5 s have run out; the second stays at full size until its own 1.3 s.
  Run(1.2f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  Run(0.4f);
  EXPECT_FLOAT_EQ(Scale(), 0.0f);
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  // The text can be replaced without a new layout.
  panel->Invoke(ToastPanel::SetText, {std::string("third")});
  EXPECT_EQ(text->text(), "third");
}

}  // namespace
}  // namespace Marovia
