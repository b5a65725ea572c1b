// The provider login view: what its opening shows, the content fitted to its layout at the end of
// the frame, and the cancelled login its close reports.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "online/cloudsave/CloudSaveTestScope.h"
#include "online/settings/account/SettingLoginView.h"

namespace cloudtest {
namespace {

using Marovia::SettingLoginView;

// Builds the view by hand with just the objects it uses, so layout heights are known numbers.
class SettingLoginViewTest : public CloudSaveTest {
 protected:
  void SetUp() override {
    CloudSaveTest::SetUp();
    Boot();
    auto* go = engine::GameObject::Create("SettingLoginView");
    go->AddComponent<engine::RectTransform>();
    view = go->AddComponent<SettingLoginView>();
    auto* bg = engine::GameObject::Create("bgImg", go->transform());
    bg->AddComponent<engine::RectTransform>();
    view->bgImg = bg->AddComponent<engine::Image>();
    auto* content = engine::GameObject::Create("Content", go->transform());
    view->Content = content->AddComponent<engine::RectTransform>();
    // The starting height of 100 differs from the fitted one, so a fit that never ran would be
    // noticed.
    view->Content->SetSizeDelta(engine::Vector2(760.0f, 100.0f));
    auto* providers = engine::GameObject::Create("providers", content->transform());
    providers->AddComponent<engine::RectTransform>();
    view->verticalLayoutGroup = providers->AddComponent<engine::VerticalLayoutGroup>();
    // A caption row that stays: the layout keeps a height of its own when the providers hide.
    auto* caption = engine::GameObject::Create("caption", providers->transform());
    caption->AddComponent<engine::RectTransform>();
    caption->AddComponent<engine::LayoutElement>()->SetPreferredHeight(40.0f);
    // Walks over pointers to the view's three button fields, so that each field receives its own
    // button. Each provider row asks for a height of 80, which would show up in the content if it
    // were not hidden.
    for (auto* slot : {&view->googleBtn, &view->fackbookBtn, &view->appleBtn}) {
      auto* b = engine::GameObject::Create("provider", providers->transform());
      b->AddComponent<engine::RectTransform>();
      b->AddComponent<engine::LayoutElement>()->SetPreferredHeight(80.0f);
      *slot = b->AddComponent<engine::Button>();
    }
    view->closeBtn = engine::GameObject::Create("closeBtn", content->transform())->AddComponent<engine::Button>();
    // Show has to find the view hidden, as its opening is what the test observes. The step then
    // lets a frame pass, so that setup work does not run into the first case.
    go->SetActive(false);
    engine::Engine::Step(1.0f / 30.0f);
  }

  SettingLoginView* view = nullptr;
};

TEST_F(SettingLoginViewTest, OpeningHidesTheProvidersAndFitsTheContentAtTheEndOfTheFrame) {
  struct Case {
    bool isGuide;
    const char* target;
  };
  // Both cases use the same view one after the other, which also shows that a closed view can be
  // opened again with another target.
  for (const Case c : {Case{false, "set_login"}, Case{true, "guide_login"}}) {
    std::vector<bool> results;
    // Every result is collected, so a callback that ran twice would fail the comparison below.
    view->Show(scope.get(), c.isGuide, [&](bool ok) { results.push_back(ok); });
    EXPECT_TRUE(view->gameObject()->activeSelf());
    for (auto* btn : {view->googleBtn.Get(), view->fackbookBtn.Get(), view->appleBtn.Get()})
      EXPECT_FALSE(btn->gameObject()->activeSelf()) << c.target;
    // The background image belongs to the guide opening only.
    EXPECT_EQ(view->bgImg->gameObject()->activeSelf(), c.isGuide) << c.target;
    EXPECT_EQ(view->LoginTargetId(), c.target);
    // The fit happens at the end of the frame, so the height is right only after this step.
    engine::Engine::Step(1.0f / 30.0f);
    // Only the caption row is left in the layout.
    EXPECT_FLOAT_EQ(view->Content->rect().height, 40.0f + SettingLoginView::DefaultContentH) << c.target;

    // Drops anything tracked while opening, leaving exactly the one event that closing reports.
    track->logins.clear();
    view->closeBtn->onClick().Invoke();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(results, std::vector<bool>{false}) << c.target;
    ASSERT_EQ(track->logins.size(), 1u);
    EXPECT_EQ(track->logins[0].account, FirebaseExt::FirebaseAccount::Unknown);
    EXPECT_EQ(track->logins[0].targetId, c.target);
    EXPECT_EQ(track->logins[0].flags, "cancel");
    // Without this pause, the next case's click on the same button could be ignored.
    engine::Engine::Step(0.5f);  // past the click throttle
  }
}

}  // namespace
}  // namespace cloudtest
