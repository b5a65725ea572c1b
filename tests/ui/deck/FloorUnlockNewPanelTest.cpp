// The new-deck celebration: the row of cards (three cards 872 wide at 132 / 436 / 740), continue
// ignored until the cards have landed, and a completion that may be null.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/support/ScopeFixtures.h"
#include "support/WorldTest.h"
#include "ui/building/NewBuildingItem.h"
#include "ui/deck/FloorUnlockNewPanel.h"

namespace Marovia {
namespace {

// Shows the celebration panel with three cards and steps the engine to follow it from entrance to
// exit. SetUp puts three rows under deck 3, and Make builds a panel with an inactive card template
// for it to work from. The first test checks the layout right after Show, with no time passing.
// The second walks the timed sequence: a tap that comes too early, the landing, an accepted tap,
// the shrinking, and the completion on hiding.
class FloorUnlockNewPanelTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // The rows stay at their defaults, as only their number matters for the layout: one card per
    // row.
    assets->Collections().FloorUnlockHintItemInfo.Set(3, std::vector<FloorUnlockHintItemInfo>(3));
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(assets).As<Vosk::ISystem>();
    });
  }
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  FloorUnlockNewPanel* Make() {
    auto* go = engine::GameObject::Create("FloorUnlockNewPanel");
    go->AddComponent<engine::RectTransform>();
    auto* p = go->AddComponent<FloorUnlockNewPanel>();
    p->ThisScope = scope.get();
    p->itemContent = engine::GameObject::Create("content", go->transform())->AddComponent<engine::RectTransform>();
    auto* card = engine::GameObject::Create("card", go->transform());
    card->AddComponent<engine::RectTransform>();
    card->AddComponent<NewBuildingItem>();
    // The template is inactive and sits beside the content node, not in it, so it is not itself
    // part of the row.
    card->SetActive(false);
    p->buildingItemObj = card;
    p->bgImg = engine::GameObject::Create("bg", go->transform())->AddComponent<engine::Image>();
    p->titleCanvasGroup = engine::GameObject::Create("title", go->transform())->AddComponent<engine::CanvasGroup>();
    p->allConCanvasGroup = go->AddComponent<engine::CanvasGroup>();
    p->continueText = engine::GameObject::Create("continue", go->transform())->AddComponent<engine::Text>();
    return p;
  }
  static void Run(float seconds) {
    // Adding 0.02f up in floats can end just below the target and cost one extra step, so 0.5 s
    // may take 25 or 26 steps. The checks therefore keep well away from exact end times.
    for (float t = 0; t < seconds; t += 0.02f) engine::Engine::Step(0.02f);
  }

  std::shared_ptr<AssetsManager> assets = std::make_shared<AssetsManager>();
  std::shared_ptr<vosktest::RootScope> scope;
};

TEST_F(FloorUnlockNewPanelTest, ThreeCardsMakeARow872WideAt132And436And740) {
  // Each card after the first adds 304, (872 - 264) / 2, which is also the distance between
  // neighbouring positions. The first card stands at 132, half of 264, and the last at 740, which
  // leaves 132 to the right edge.
  EXPECT_FLOAT_EQ(FloorUnlockNewPanel::ContentWidth(3), 872.0f);
  EXPECT_FLOAT_EQ(FloorUnlockNewPanel::ContentWidth(1), 264.0f);
  FloorUnlockNewPanel* p = Make();
  // Here the completion is present but empty; the next test leaves the argument out altogether.
  p->Show(sys::MakeArgs(int32_t{3}, std::function<void()>()));
  EXPECT_FLOAT_EQ(p->itemContent->sizeDelta().x, 872.0f);
  // The loop below indexes three items, so a wrong count has to end the test first.
  ASSERT_EQ(p->Items().size(), 3u);
  const float xs[] = {132.0f, 436.0f, 740.0f};
  for (size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(p->Items()[i]->anchoredPosition().x, xs[i]) << i;
  // Wrapping the key in std::string compares the characters and not two pointers.
  EXPECT_EQ(std::string(FloorUnlockNewPanel::TitleKey(-1)), "Main_title_floor_unlock3");
  EXPECT_EQ(std::string(FloorUnlockNewPanel::TitleKey(5)), "");
}

TEST_F(FloorUnlockNewPanelTest, ContinueIsIgnoredUntilTheCardsHaveLandedAndANullCompletionIsAllowed) {
  for (const bool withCompletion : {false, true}) {
    int completed = 0;
    FloorUnlockNewPanel* p = Make();
    // The callback refers to this round's counter, which is still alive when OnHide runs below.
    p->Show(withCompletion ? sys::MakeArgs(int32_t{3}, std::function<void()>([&] { ++completed; })) : sys::MakeArgs(int32_t{3}));
    Run(0.5f);  // title shown, cards still flying
    p->OnContinueBtnClick();
    EXPECT_FALSE(p->CanClose());
    // The exit shrinks the cards, so a scale still near 1 shows that the early tap neither started
    // it nor was kept for later.
    EXPECT_GT(p->Items()[0]->transform()->localScale().x, 0.99f) << "an early tap started the exit";
    Run(1.0f);
    EXPECT_TRUE(p->CanClose());
    // The third card is the one checked for landing, at height 0.
    EXPECT_FLOAT_EQ(p->Items()[2]->anchoredPosition().y, 0.0f);
    p->OnContinueBtnClick();
    // An accepted tap takes CanClose back at once, while the cards are still shrinking.
    EXPECT_FALSE(p->CanClose());
    Run(1.0f);
    EXPECT_FLOAT_EQ(p->Items()[0]->transform()->localScale().x, 0.0f);
    p->OnHide();
    // Counted only after OnHide. A value of 1 also rules out a second call from the tap itself.
    EXPECT_EQ(completed, withCompletion ? 1 : 0);
  }
}

}  // namespace
}  // namespace Marovia
