// The HUD's counters: one subscription however often they initialise, counts that go on from
// what shows, the coin pop with its exact-count bubble, the fuel bar's colour at a tenth, fuel of
// a level-up held back, and the level view's first drawing without a tween.
#include <gtest/gtest.h>

#include <string>

#include "common/managers/PropertyAnimaManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "framework/support/ScopeFixtures.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "support/WorldTest.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/ExpView.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "utility/button/GlobalClickedUtils.h"
#include "support/doubles/RecordingExecutor.h"

namespace Marovia {
namespace {

using MaroviaCommon::PropertyChange;

// Drives the counters against a save model and a recording shop that share one scope. A test
// writes the new amount into the save, announces the change through PropertyAnimaManager or a
// direct refresh, then steps the engine and reads texts, sizes and listener counts. The
// announcement carries no amount, so the save has to be written first.
class HudCountersTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Tests tap twice without an engine step in between, coinBtn then addBtn for instance, and
    // both taps have to count.
    Utility::GlobalClickedUtils::SetDelay(0);
    save = std::make_shared<MaroviaSaveModel>();
    save->PropertySaveData = std::make_shared<PropertySaveData>();
    save->PropertySaveData->Lv = 1;
    scope = vosktest::Build<vosktest::RootScope>(nullptr, "Marovia", [this](vosktest::RootScope& s) {
      s.Register(save).As<Vosk::IModel>();
      // Registered under the panel's own type, so a counter that asks for the shop gets the
      // recorder and no panel opens.
      s.Register<ShopPanelUIExecutor>(shop).As<Vosk::IExecutor>();
    });
    root = engine::GameObject::Create("hud");
    root->AddComponent<engine::RectTransform>();
  }
  void TearDown() override {
    scope->Dispose();
    scope.reset();
    WorldTest::TearDown();
  }
  engine::RectTransform* Node(const char* name, engine::Transform* parent) {
    auto* rect = engine::GameObject::Create(name, parent ? parent : root->transform())->AddComponent<engine::RectTransform>();
    return rect;
  }
  engine::Text* TextNode(const char* name, engine::Transform* parent = nullptr) {
    return Node(name, parent)->gameObject()->AddComponent<engine::Text>();
  }
  engine::Button* ButtonNode(const char* name, engine::Transform* parent = nullptr) {
    return Node(name, parent)->gameObject()->AddComponent<engine::Button>();
  }
  // The ancestors run group, bar, root, so the third one is the hud root, where the coin bubble is
  // expected while it shows. Each call builds its own bar and group, so two widgets share only the
  // root.
  template <class T>
  T* Widget(const char* name) {
    // Three levels deep, as on the HUD: the coin bubble climbs to the third ancestor.
    auto* a = Node("bar", nullptr);
    auto* b = Node("group", a);
    auto* c = Node(name, b);
    T* w = c->gameObject()->AddComponent<T>();
    w->SetLifeScope(scope.get());
    return w;
  }
  static void Run(float seconds) {
    // The 1e-4 margin absorbs the rounding of the summed steps: Run(0.1f) takes five steps of 0.02
    // s, even if the sum then lies a hair under 0.1.
    for (float t = 0; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }

  std::shared_ptr<MaroviaSaveModel> save;
  std::shared_ptr<testsupport::RecordingExecutor<ShopPanelUIExecutor>> shop = std::make_shared<testsupport::RecordingExecutor<ShopPanelUIExecutor>>();
  std::shared_ptr<vosktest::RootScope> scope;
  engine::GameObject* root = nullptr;
};

TEST_F(HudCountersTest, RepeatedInitSubscribesOnce) {
  auto* diamonds = Widget<DiamondBtn>("diamonds");
  diamonds->diamondText = TextNode("text", diamonds->transform());
  auto* coins = Widget<MoneyBtn>("coins");
  for (int i = 0; i < 3; ++i) {
    diamonds->Init(nullptr, true);
    coins->Init(nullptr, true, true);
  }
  EXPECT_EQ(PropertyAnimaManager::I().DiamondListenerCount(), 1u);
  EXPECT_EQ(PropertyAnimaManager::I().CoinListenerCount(), 1u);
  // Disabled, a counter stops listening until its next Init.
  diamonds->gameObject()->SetActive(false);
  EXPECT_EQ(PropertyAnimaManager::I().DiamondListenerCount(), 0u);
}

// Each announcement waits 0.5 s and then counts for at most 0.5 s more. The first is cut off at
// 0.7 s, about 0.2 s into its count, somewhere between 100 and 200.
TEST_F(HudCountersTest, ASecondDiamondCountGoesOnFromTheValueShown) {
  auto* diamonds = Widget<DiamondBtn>("diamonds");
  diamonds->diamondText = TextNode("text", diamonds->transform());
  save->PropertySaveData->Diamond = 100;
  diamonds->Init(nullptr, true);
  EXPECT_EQ(diamonds->diamondText->text(), "100");
  save->PropertySaveData->Diamond = 200;
  PropertyAnimaManager::I().PlayPropertyAnima(PropertyChange::Add, true);
  Run(0.4f);  // still waiting out the 0.5 s delay
  EXPECT_EQ(diamonds->diamondText->text(), "100");
  Run(0.3f);
  const int32_t midway = std::stoi(diamonds->diamondText->text());
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 200);
  save->PropertySaveData->Diamond = 300;
  PropertyAnimaManager::I().PlayPropertyAnima(PropertyChange::Add, true);
  // The second announcement starts a new 0.5 s wait, during which the text must hold the half-way
  // value: neither the old count running on to 200 nor a jump back to 100 is allowed.
  Run(0.5f);
  EXPECT_EQ(std::stoi(diamonds->diamondText->text()), midway) << "the new count starts where the old one stopped";
  Run(0.5f);
  EXPECT_EQ(diamonds->diamondText->text(), "300");
  EXPECT_EQ(diamonds->InitDiamondNum, 300);
  // A tap opens the shop on the diamond page.
  diamonds->diamondBtn = ButtonNode("btn", diamonds->transform());
  // The button was still unset at the earlier Init, so a further one is needed to attach the tap.
  diamonds->Init(nullptr, true);
  diamonds->diamondBtn->onClick().Invoke();
  ASSERT_EQ(shop->ShowCount(), 1);
  // any_cast throws unless the argument was stored as exactly int32_t, so this checks the type as
  // well as the page: 1 for diamonds, 0 for coins.
  EXPECT_EQ(std::any_cast<int32_t>(shop->LastArgs()[0]), 1);
}

// Time line from the announcement: at 0.1 s the bubble is between the totals, at 0.2 s it reads
// 1,500 and the text peaks at 1.2 times its size, at 0.4 s the text is back to 1, and by 1.3 s the
// bubble is hidden and back under its home node.
TEST_F(HudCountersTest, ACoinGainPopsTheTextAndCountsInTheBubble) {
  auto* coins = Widget<MoneyBtn>("coins");
  coins->coinText = TextNode("coinText", coins->transform());
  coins->coinNumText = TextNode("num");
  coins->coinNumCon = coins->coinNumText->rectTransform();
  auto* home = Node("home", coins->transform());
  coins->coinNumCon->SetParent(home, false);
  coins->coinNumConParent = home;
  coins->coinBtn = ButtonNode("coinBtn", coins->transform());
  coins->addBtn = ButtonNode("addBtn", coins->transform());
  save->PropertySaveData->Coin = BigNum(1000);
  coins->Init(nullptr, true, true);
  EXPECT_FALSE(coins->coinNumCon->gameObject()->activeSelf());

  save->PropertySaveData->Coin = BigNum(1500);
  PropertyAnimaManager::I().PlayCoinPropertyAnima(PropertyChange::Add, true);
  engine::Transform* text = coins->coinText->transform();
  Run(0.1f);
  std::string midway = coins->coinNumText->text();
  // stoi stops at the first comma and would read "1,234" as 1.
  std::erase(midway, ',');
  EXPECT_GT(std::stoi(midway), 1000) << "the bubble counts from the last total";
  EXPECT_LT(std::stoi(midway), 1500) << "the bubble jumps to the total";
  Run(0.1f);
  EXPECT_NEAR(text->localScale().x, 1.2f, 1e-3f);
  EXPECT_TRUE(coins->coinNumCon->gameObject()->activeSelf());
  EXPECT_EQ(coins->coinNumCon->parent(), root->transform()) << "the bubble draws above the bar";
  EXPECT_EQ(coins->coinNumText->text(), "1,500");
  Run(0.2f);
  EXPECT_NEAR(text->localScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(coins->coinText->text(), BigNum(1500).ToString());
  Run(0.9f);
  EXPECT_FALSE(coins->coinNumCon->gameObject()->activeSelf());
  EXPECT_EQ(coins->coinNumCon->parent(), home);
  EXPECT_FLOAT_EQ(coins->coinNumCon->anchoredPosition().y, -8.0f);

  // On the HUD the counter itself only shows the bubble; the plus opens the coin page.
  coins->coinBtn->onClick().Invoke();
  EXPECT_TRUE(coins->coinNumCon->gameObject()->activeSelf());
  EXPECT_EQ(shop->ShowCount(), 0);
  coins->addBtn->onClick().Invoke();
  ASSERT_EQ(shop->ShowCount(), 1);
  EXPECT_EQ(std::any_cast<int32_t>(shop->LastArgs()[0]), 0);
}

class FuelOilBtnTest : public HudCountersTest {
 protected:
  // Wires every field before Init, which already draws: the level-up test relies on 10/100 showing
  // without a refresh. The tests tell the two sprites apart by name.
  FuelOilBtn* Make(bool isMainPanel) {
    auto* fuel = Widget<FuelOilBtn>("fuel");
    fuel->oilText = TextNode("oilText", fuel->transform());
    fuel->progressMaskRect = Node("mask", fuel->transform());
    fuel->progressBarImg = Node("bar", fuel->transform())->gameObject()->AddComponent<engine::Image>();
    fuel->redProgressBarSp = engine::Sprite::Create("red", {0, 0, 8, 8});
    fuel->greenProgressBarSp = engine::Sprite::Create("green", {0, 0, 8, 8});
    fuel->Init(false, nullptr, isMainPanel);
    return fuel;
  }
};

// The bubble's number is bounded while the counter's text is not: the text has to match BigNum's
// own ToString for the full amount, and neither Init nor the animated gain may throw.
TEST_F(HudCountersTest, CoinsPastWhatTheCounterCanCountDrawAtItsLargestCount) {
  auto* coins = Widget<MoneyBtn>("coins");
  coins->coinText = TextNode("coinText", coins->transform());
  coins->coinNumText = TextNode("num");
  coins->coinNumCon = coins->coinNumText->rectTransform();
  coins->coinNumConParent = Node("home", coins->transform());
  save->PropertySaveData->Coin = BigNum(18.5, 6);  // 1.85e19, past 2^64
  EXPECT_NO_THROW(coins->Init(nullptr, true, true));
  EXPECT_EQ(coins->coinText->text(), BigNum(18.5, 6).ToString());
  save->PropertySaveData->Coin = BigNum(40.0, 7);
  EXPECT_NO_THROW(PropertyAnimaManager::I().PlayCoinPropertyAnima(PropertyChange::Add, true));
  Run(1.5f);
  // 2^64 - 2048, the largest double below 2^64. Doubles lie 2048 apart there, and the greatest
  // unsigned 64-bit integer would round up to 2^64 itself, which no longer fits.
  EXPECT_EQ(coins->coinNumText->text(), "18,446,744,073,709,549,568");
}

// The mask is 29 wide when empty and grows by 177 to 206 when full: 9/100 gives 29 + 15.93 =
// 44.93. The share stays within 0 and 1, so 12000/100 draws a full bar and -5/100 an empty one,
// while the text has its own bounds, 0 and 9999.
TEST_F(FuelOilBtnTest, TheBarIsRedUpToATenthAndNeverNaN) {
  struct Case {
    int32_t oil, max;
    const char* sprite;
    float width;
    const char* text;
  };
  const Case cases[] = {
      {9, 100, "red", 29.0f + 177.0f * 0.09f, "9/100"},
      {10, 100, "green", 29.0f + 177.0f * 0.1f, "10/100"},  // a float tenth lies above the double one
      {1, 10, "green", 29.0f + 177.0f * 0.1f, "1/10"},
      {100, 100, "green", 206.0f, "100/100"},
      {12000, 100, "green", 206.0f, "9999/100"},
      {-5, 100, "red", 29.0f, "0/100"},
      {5, 0, "red", 29.0f, "5/0"},  // a tank without a size: an empty bar
  };
  FuelOilBtn* fuel = Make(true);
  for (const Case& c : cases) {
    save->PropertySaveData->Oil = c.oil;
    save->PropertySaveData->MaxOil = c.max;
    fuel->RefreshUI(PropertyChange::None, false, false);
    EXPECT_EQ(fuel->progressBarImg->sprite()->name, c.sprite) << c.oil << "/" << c.max;
    EXPECT_NEAR(fuel->progressMaskRect->sizeDelta().x, c.width, 1e-3f) << c.oil << "/" << c.max;
    EXPECT_EQ(fuel->oilText->text(), c.text);
  }
}

// The same refresh goes to two counters that differ only in the main-panel flag. The third
// argument marks the fuel as held back, and only the HUD's counter obeys it.
TEST_F(FuelOilBtnTest, FuelOfALevelUpWaitsForItsIconsOnTheHud) {
  save->PropertySaveData->Oil = 10;
  save->PropertySaveData->MaxOil = 100;
  FuelOilBtn* hud = Make(true);
  FuelOilBtn* shopPage = Make(false);
  save->PropertySaveData->Oil = 60;
  hud->RefreshUI(PropertyChange::Add, true, true);
  shopPage->RefreshUI(PropertyChange::Add, true, true);
  Run(0.6f);
  EXPECT_EQ(hud->oilText->text(), "10/100") << "held until the icons arrive";
  EXPECT_EQ(shopPage->oilText->text(), "60/100");
  // The arrival (HUD message 72) redraws with the count.
  hud->RefreshUI(PropertyChange::Add, true, false);
  // Unlike the diamond count this one starts without the 0.5 s wait: it is under way at 0.2 s and
  // done by 0.6 s.
  Run(0.2f);
  const int32_t counting = std::stoi(hud->oilText->text());
  EXPECT_GT(counting, 10);
  EXPECT_LT(counting, 60);
  Run(0.4f);
  EXPECT_EQ(hud->oilText->text(), "60/100");
  EXPECT_NEAR(hud->progressMaskRect->sizeDelta().x, 29.0f + 177.0f * 0.6f, 1e-3f);
}

TEST_F(HudCountersTest, TheLevelViewDrawsItsFirstRefreshAtOnce) {
  auto* view = Widget<ExpView>("exp");
  view->lvText = TextNode("lv", view->transform());
  view->expText = TextNode("exp", view->transform());
  view->lvProgressMaskRect = Node("mask", view->transform());
  save->PropertySaveData->Lv = 3;  // without a demand: the top of the ladder
  view->Init(nullptr);
  EXPECT_EQ(view->lvText->text(), "Lv.3");
  EXPECT_FLOAT_EQ(view->lvProgressMaskRect->sizeDelta().x, ExpView::LvProgressMaxWidth);
  EXPECT_FALSE(engine::Tweens::IsTweening(view->lvProgressMaskRect.Get()));
  EXPECT_FALSE(view->expText->gameObject()->activeSelf()) << "the maximum shows its picture instead";
  // A later change slides the bar.
  view->lvProgressMaskRect->SetSizeDelta({100.0f, 10.0f});
  save->PropertySaveData->Lv = 4;
  view->Refresh();
  EXPECT_TRUE(engine::Tweens::IsTweening(view->lvProgressMaskRect.Get()));
  Run(0.6f);
  EXPECT_FLOAT_EQ(view->lvProgressMaskRect->sizeDelta().x, ExpView::LvProgressMaxWidth);
  EXPECT_EQ(view->LvMark(), 4);
}

}  // namespace
}  // namespace Marovia
