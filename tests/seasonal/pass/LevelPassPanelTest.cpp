// The level pass panel and its two purchase pop-ups on their bundled templates: the level view,
// the columns' slots and marks, claims and their tips, claim-all, the level count's steps and
// price, the rewards a purchase previews, and the premium card's folded rewards.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/i18n/I18n.h"
#include "common/i18n/LanguageTextAsset.h"
#include "common/i18n/TextHolder.h"
#include "common/time/TimeSystem.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "common/widgets/LongPressHandle.h"
#include "common/widgets/UIGrayscale.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerEventData.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "runtime/core/Clock.h"
#include "seasonal/pass/EdPassBuyPanels.h"
#include "seasonal/pass/EdPassCardPanel.h"
#include "seasonal/pass/EdPassCardSmallMono.h"
#include "seasonal/pass/PassWorld.h"
#include "support/BundledTemplate.h"
#include "utility/button/GlobalClickedUtils.h"

namespace passtest {
namespace {

using G = MaroviaCommon::GoodsType;
using R = MaroviaCommon::RoleType;

// Open adds the panel's name and the ending, so the panel's own name is all a test passes.
constexpr const char* kFolder = "MaroviaCore/UIPanelsSync/EdPassCard/";

// The order of a test is the table first (SetLadder, SetCards), then Start, then the record, then
// Open. A panel draws from the record when it is shown, so values written later need a refresh to
// be seen.
class LevelPassPanelTest : public PassTest {
 protected:
  void SetUp() override {
    PassTest::SetUp();
    // Some tests tap the same slot twice with no time stepped in between, so no delay between
    // clicks may stand in the way.
    Utility::GlobalClickedUtils::SetDelay(0);
    using namespace StagioSDK;
    std::vector<uint8_t> index = LanguageTextWriter().Add("English", "English").Bytes();
    std::vector<uint8_t> english = LanguageTextWriter()
                                       .Add("Gift_des_basicactivation", "Reach the level first")
                                       .Add("Gift_des_vipactivation", "Get the premium card first")
                                       .Add("Portrait_button_completed", "Claimed")
                                       .Bytes();
    // The loader captures both byte lists by value, because it is kept after SetUp has returned
    // and its locals are gone. Paths other than these two give no data. It is set before
    // I18n::Init, which needs the texts.
    ResourcesTextHolder::SetLoader([index, english](const std::string& path) -> std::optional<std::vector<uint8_t>> {
      if (path == "StagioI18n/i18n") return index;
      if (path == "StagioI18n/English") return english;
      return std::nullopt;
    });
    I18n::Init(SystemLanguageExtend::English());
    TimeSystem::ForbidCheck(true);
    SetLocalNow(sys::DateTime(2026, 3, 10, 12, 0, 0), 8);
    // The second figure is the experience needed to come from the level before, not a total: 100
    // leads from level 1 to 2, and a further 150 from 2 to 3.
    SetLadder({{1, 0}, {2, 100}, {3, 150}});
    // The 40 at the end is the price in diamonds of one bought level, which the purchase tests
    // count on.
    AddSeason(7, BeginAtUtc8(2026, 3, 1), 30, 40);
    // Premium rows of every shape: one reward, two rewards, one visitor.
    SetCards(7, {{1, {Goods(G::coin, 100)}}, {2, {Goods(G::coin, 200)}}, {3, {Goods(G::coin, 300)}}},
             {{1, {Goods(G::diamond, 100)}},
              {2, {Goods(G::diamond, 200), Goods(G::EmployeeCertificate, 2)}},
              {3, {Goods(G::Visitor, 1, R::Doctor)}}});
  }
  void TearDown() override {
    // The panel is destroyed while the scope it points to is still there; the base's teardown
    // follows.
    if (root) engine::DestroyImmediate(root);
    PassTest::TearDown();
  }

  // Works for the panel and both pop-ups. It does not remove an earlier panel, so a test that
  // opens several destroys root itself and sets it to null before the next one, or TearDown would
  // destroy it twice.
  template <class P>
  P* Open(const std::string& name, const sys::Args& args = {}) {
    tpl = testsupport::BundledTemplate(std::string(kFolder) + name + ".prefab");
    EXPECT_TRUE(tpl) << name;
    if (!tpl) return nullptr;
    root = tpl->Instantiate();
    P* panel = root->GetComponent<P>();
    panel->ThisScope = scope.get();
    panel->Show(args);
    return panel;
  }
  EdPassCardPanel* OpenPass(int32_t lv, bool vip = false) {
    Start();
    Record().CurLv = lv;
    // Experience is kept as a total. The least total for the level puts the bar at zero progress,
    // so tests that care about the bar write their own figure.
    Record().CurrentExp = System().GetCurLvNeedMinExp(lv);
    Record().IsVipUser = vip;
    return Open<EdPassCardPanel>("EdPassCardPanel");
  }
  std::string TextOf(engine::Text* t) const { return t ? t->text() : std::string("<none>"); }
  static bool On(engine::GameObject* go) { return go && go->activeInHierarchy(); }
  // Asks for visibility through the parents too, so a mark that is switched on inside a hidden
  // slot counts as off. Null counts as off as well.
  static bool On(engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  // Invokes the click event directly, with no pointer involved. The assertion ends Tap and not the
  // calling test, which goes on with its failure noted.
  static void Tap(engine::Button* b) {
    ASSERT_NE(b, nullptr);
    b->onClick().Invoke();
  }
  void Step(float seconds) {
    // Rounding in the sum can add one frame of 0.05 s, so the tests wait a little longer than the
    // time they need and do not check exact frames.
    for (float t = 0.0f; t < seconds; t += 0.05f) engine::Engine::Step(0.05f);
  }

  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
};

// ---- the level view ----

struct ViewCase {
  const char* name;
  int32_t lv;
  int32_t progress;  // experience into the next level
  bool vip;
  const char* right;
  const char* exp;
  float fill;
  // Whether the line that marks the next goal shows; it has no place once the top is reached.
  bool marker;
};

TEST_F(LevelPassPanelTest, TheLevelViewShowsTheNextLevelOrMaxAndThePremiumLockOnlyWithoutTheCard) {
  const ViewCase cases[] = {
      {"first level, half a bar", 1, 50, false, "2", "50/100", 0.5f, true},
      {"premium, below the top", 2, 0, true, "3", "0/150", 0.0f, true},
      // At the top the bar divides by the top level's own figure.
      {"the top", 3, 0, false, "Max", "0/150", 0.0f, false},
  };
  for (const ViewCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is a full start and shutdown, so the record of one level cannot leak into the
    // next.
    Start();
    Record().CurLv = c.lv;
    // The total is the level's least experience plus the progress: at level 1 that is 0 + 50,
    // shown as 50/100 and half a bar.
    Record().CurrentExp = System().GetCurLvNeedMinExp(c.lv) + c.progress;
    Record().IsVipUser = c.vip;
    auto* panel = Open<EdPassCardPanel>("EdPassCardPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->leftLvText.Get()), std::to_string(c.lv));
    EXPECT_EQ(TextOf(panel->rightLvText.Get()), c.right);
    EXPECT_EQ(TextOf(panel->expText.Get()), c.exp);
    EXPECT_FLOAT_EQ(panel->progressImg->fillAmount(), c.fill);
    EXPECT_EQ(On(panel->buyHighBtn.Get()), !c.vip);
    EXPECT_EQ(On(panel->highLockGo.Get()), !c.vip);
    EXPECT_EQ(On(panel->targetLine.Get()), c.marker);
    if (c.marker) {
      // One column is 310 wide, so the line stands at 301 for level 1 and 611 for level 2.
      EXPECT_FLOAT_EQ(panel->targetLine->anchoredPosition().x, c.lv * 310.0f - 9.0f);
    }
    // The long bar ends in the middle of the current level's column. With three levels, level 1
    // fills 0.5 / 3 and the top 2.5 / 3, so it is not full even at the top.
    EXPECT_FLOAT_EQ(panel->bigProgressFillImg->fillAmount(), (c.lv - 0.5f) / 3.0f);
    engine::DestroyImmediate(root);
    root = nullptr;
    // The panel is destroyed first, as it still points into what Shutdown takes down. Root is
    // cleared so TearDown does not touch it again.
    Shutdown();
  }
}

// ---- columns ----

TEST_F(LevelPassPanelTest, EachColumnShowsThePremiumSlotItsRowCallsForWithTheRowsAmounts) {
  auto* panel = OpenPass(2);
  ASSERT_NE(panel, nullptr);
  struct SlotCase {
    int32_t lv;
    // A function and not a pointer to the slot, because the column it belongs to is not found
    // until the loop runs. The lambdas capture nothing, so they convert to this type.
    ItemGrowthReward* (*slot)(EdPassRewardItem&);
    const char* firstAmount;
  };
  const SlotCase cases[] = {
      {1, [](EdPassRewardItem& c) { return c.highSimpleReward.Get(); }, "+100"},
      {2, [](EdPassRewardItem& c) { return c.highDoubleReward.Get(); }, "+200"},
      {3, [](EdPassRewardItem& c) { return c.highManagerReward.Get(); }, nullptr},
  };
  for (const SlotCase& c : cases) {
    SCOPED_TRACE(c.lv);
    EdPassRewardItem* column = panel->Column(c.lv);
    ASSERT_NE(column, nullptr);
    EXPECT_EQ(TextOf(column->lvText.Get()), std::to_string(c.lv));
    ItemGrowthReward* shown = c.slot(*column);
    EXPECT_EQ(column->ShownHighSlot(), shown);
    // Checks the three slots together, so a column that showed the right slot and left another on
    // as well would fail.
    for (ItemGrowthReward* s : {column->highSimpleReward.Get(), column->highDoubleReward.Get(), column->highManagerReward.Get()})
      EXPECT_EQ(On(s), s == shown);
    if (c.firstAmount) {
      EXPECT_EQ(TextOf(shown->goodTexts[0].Get()), c.firstAmount);
    } else {
      // A visitor has no amount to print, so its slot is checked by the role it shows.
      EXPECT_EQ(shown->ShownVisitor(), R::Doctor);
    }
  }
  // The second reward of the double slot, two certificates; the loop above looked at the first
  // amount alone.
  EXPECT_EQ(TextOf(panel->Column(2)->highDoubleReward->goodTexts[1].Get()), "+2");
  EXPECT_EQ(TextOf(panel->Column(3)->noneReward->goodTexts[0].Get()), "+300");
}

// The expected marks are those of column 2, so the level decides whether that column is reached.
// The last field is about the premium slot in the same column, the others about the free one.
struct MarkCase {
  const char* name;
  int32_t lv;
  bool vip;
  bool freeClaimed;
  bool locked;   // the free slot
  bool done;
  bool gift;
  bool vipLocked;
};

// The gift mark needs a reached level and no claim yet, so it never shows beside the lock or the
// done mark. The premium lock has two causes: the first case has the level and no card, the last
// the card and no level.
TEST_F(LevelPassPanelTest, ASlotIsLockedBelowItsLevelAndThePremiumOneAlsoWithoutTheCard) {
  const MarkCase cases[] = {
      {"reached, unclaimed, no card", 2, false, false, false, false, true, true},
      {"reached, claimed, with the card", 2, true, true, false, true, false, false},
      {"not reached, with the card", 1, true, false, true, false, false, true},
  };
  for (const MarkCase& c : cases) {
    SCOPED_TRACE(c.name);
    Start();
    Record().CurLv = c.lv;
    Record().IsVipUser = c.vip;
    // Written before the panel opens, so the marks come from the saved claim and not from a tap.
    Record().RewardsData[EDPassCardType::Free][2] = c.freeClaimed;
    auto* panel = Open<EdPassCardPanel>("EdPassCardPanel");
    ItemGrowthReward* free = panel->Column(2)->noneReward.Get();
    EXPECT_EQ(On(free->lockGo.Get()), c.locked);
    EXPECT_EQ(On(free->doneGo.Get()), c.done);
    EXPECT_EQ(On(free->giftGo.Get()), c.gift);
    EXPECT_EQ(On(free->lightOrStartObj[0].Get()), c.gift);
    const engine::Color tint = free->bgImg->color();
    // A claimed slot is darkened through its background's tint; the red channel stands for the
    // whole color here.
    EXPECT_FLOAT_EQ(tint.r, c.done ? ItemGrowthReward::ClaimedTint : 1.0f);
    EXPECT_EQ(On(panel->Column(2)->ShownHighSlot()->lockGo.Get()), c.vipLocked);
    engine::DestroyImmediate(root);
    root = nullptr;
    Shutdown();
  }
}

// ---- claims ----

TEST_F(LevelPassPanelTest, AClaimedSlotTurnsDoneWhenItsPopUpCompletesAndASecondTapOnlySaysSo) {
  auto* panel = OpenPass(2);
  ItemGrowthReward* free = panel->Column(2)->noneReward.Get();
  const BigNum coins = scope->model->GetCoin();
  Tap(free->button.Get());
  // The coins arrive with the tap, before the pop-up completes. Completing it changes the slot's
  // look and pays nothing more.
  EXPECT_EQ(scope->model->GetCoin() - coins, BigNum(200));
  ASSERT_NE(LastReward(), nullptr);
  LastReward()->OnComplete();
  EXPECT_TRUE(On(free->doneGo.Get()));
  EXPECT_TRUE(Saved().RewardsData[EDPassCardType::Free][2]) << "marked at the grant";

  Tap(free->button.Get());
  // Still 200 more than at the start: the second tap went to the tip and not to the grant.
  EXPECT_EQ(scope->model->GetCoin() - coins, BigNum(200));
  EXPECT_TRUE(On(panel->DetailPop.Get()));
  EXPECT_EQ(panel->DetailText(), "Claimed");
  // The slide-in time and the showing time together, with 0.2 s to spare for the tip to go.
  Step(EdPassCardPanel::PopTime + EdPassCardPanel::PopShowTime + 0.2f);
  EXPECT_FALSE(On(panel->DetailPop.Get())) << "the tip hides after its time";
}

// Both taps fall on a panel at level 2 without the card, so each row has exactly one reason to
// refuse.
struct TipCase {
  const char* name;
  int32_t lv;
  bool high;
  const char* tip;
};

TEST_F(LevelPassPanelTest, AClaimThatCannotBeMadeShowsItsReasonAtTheSlot) {
  const TipCase cases[] = {
      {"below the level", 3, false, "Reach the level first"},
      {"premium row without the card", 1, true, "Get the premium card first"},
  };
  auto* panel = OpenPass(2);
  for (const TipCase& c : cases) {
    SCOPED_TRACE(c.name);
    EdPassRewardItem* column = panel->Column(c.lv);
    // The two cases share one open panel with no time between them, so the second tip has to
    // replace the text of the first while that one may still be showing.
    Tap(c.high ? column->ShownHighSlot()->button.Get() : column->noneReward->button.Get());
    EXPECT_EQ(panel->DetailText(), c.tip);
    EXPECT_TRUE(On(panel->DetailPop.Get()));
  }
  EXPECT_EQ(rewardPopup->ShowCount(), 0);
}

TEST_F(LevelPassPanelTest, ClaimAllIsShownOnlyWithSomethingToClaimAndPaysEveryReachedRow) {
  auto* panel = OpenPass(2, true);
  EXPECT_TRUE(On(panel->getAllBtn.Get()));
  panel->OnClickGetAll();
  ASSERT_NE(LastReward(), nullptr);
  LastReward()->OnComplete();
  for (int32_t lv : {1, 2}) {
    EXPECT_TRUE(Record().RewardsData[EDPassCardType::Free][lv]) << lv;
    EXPECT_TRUE(Record().RewardsData[EDPassCardType::Vip][lv]) << lv;
    EXPECT_TRUE(On(panel->Column(lv)->noneReward->doneGo.Get())) << lv;
  }
  // Level 3 is not reached, and claim-all leaves its row open for later.
  EXPECT_FALSE(Record().RewardsData[EDPassCardType::Free][3]);
  EXPECT_FALSE(On(panel->getAllBtn.Get()));

  // Pressed again before a refresh: a toast, nothing paid.
  const int32_t shows = rewardPopup->ShowCount();
  // Called directly, as the button is hidden by now. This covers a press that was already on its
  // way when the last reward was taken.
  panel->OnClickGetAll();
  EXPECT_EQ(rewardPopup->ShowCount(), shows);
  ASSERT_EQ(toast->ShowCount(), 1);
  EXPECT_EQ(sys::ArgAt<std::string>(toast->LastArgs(), 0), "没有可以领取的奖励");
}

TEST_F(LevelPassPanelTest, TheButtonsOpenThePurchasePopUpsWithTheirCompletions) {
  auto* panel = OpenPass(1);
  Tap(panel->buyLevelBtn.Get());
  ASSERT_EQ(expBuy->ShowCount(), 1);
  Tap(panel->buyHighBtn.Get());
  ASSERT_EQ(vipBuy->ShowCount(), 1);
  // The premium pop-up's completion redraws the view: the lock goes once the card is held.
  Record().IsVipUser = true;
  // The first argument is what the pop-up calls after a purchase. The test plays the pop-up's
  // part: the card is set in the record first, then the call makes the panel read it. Column 1
  // loses its lock too, since level 1 is reached.
  sys::ArgAt<std::function<void()>>(vipBuy->LastArgs(), 0)();
  EXPECT_FALSE(On(panel->highLockGo.Get()));
  EXPECT_FALSE(On(panel->Column(1)->ShownHighSlot()->lockGo.Get()));
}

TEST_F(LevelPassPanelTest, TheTopAndBottomSlideInAndTheCloseWaitsForThemToSlideOut) {
  auto* panel = OpenPass(1);
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->topPanel && panel->bottomPanel);
  // Read before any frame has run, so these are the places the slide starts from; the close must
  // bring both parts back to them.
  const float topAway = panel->topPanel->anchoredPosition().y;
  const float bottomAway = panel->bottomPanel->anchoredPosition().y;
  EXPECT_TRUE(panel->IsHidePanel());
  // If this call were obeyed, the panel would be on its way out and the rest places read below
  // would be wrong.
  panel->Close();  // ignored while sliding in
  Step(panel->showAnimDua + 0.1f);
  EXPECT_FALSE(panel->IsHidePanel());
  const float topRest = panel->topPanel->anchoredPosition().y;
  const float bottomRest = panel->bottomPanel->anchoredPosition().y;
  EXPECT_GT(topAway, topRest) << "the top comes down from above";
  EXPECT_LT(bottomAway, bottomRest) << "the bottom comes up from below";

  int closed = 0;
  panel->Close([&] { ++closed; });
  EXPECT_TRUE(panel->IsHidePanel());
  // A caller that destroys the panel or opens another one in the callback can rely on the slide
  // being over.
  EXPECT_EQ(closed, 0) << "the callback waits for the slide-out";
  Step(panel->showAnimDua + 0.1f);
  EXPECT_EQ(closed, 1);
  EXPECT_FLOAT_EQ(panel->topPanel->anchoredPosition().y, topAway);
  EXPECT_FLOAT_EQ(panel->bottomPanel->anchoredPosition().y, bottomAway);
}

// ---- the level purchase pop-up ----

TEST_F(LevelPassPanelTest, AHeldStepButtonRepeatsUntilReleasedAndBlocksTheOther) {
  // Eight levels leave seven to buy from level 1, so the count has room to repeat and does not
  // stop at the limit after a step or two.
  SetLadder({{1, 0}, {2, 100}, {3, 100}, {4, 100}, {5, 100}, {6, 100}, {7, 100}, {8, 100}});
  Start();
  Record().CurLv = 1;
  auto* pop = Open<EdPassExpBuyPanel>("EdPassExpBuyPanel");
  ASSERT_NE(pop, nullptr);
  // The press is handled by a component on the button's own object. Pointer events are sent to it
  // directly, because a click alone would not hold the button down.
  auto* add = pop->addBtn->gameObject()->GetComponent<Marovia::LongPressHandle>();
  auto* minus = pop->minusBtn->gameObject()->GetComponent<Marovia::LongPressHandle>();
  ASSERT_TRUE(add && minus);
  engine::PointerEventData press;
  Step(0.1f);
  add->OnPointerDown(press);
  Step(1.2f);
  const int32_t held = pop->CurBuyLevel();
  EXPECT_GE(held, 4) << "steps repeat while the finger stays down";
  minus->OnPointerDown(press);  // a second finger on minus changes nothing while add is held
  Step(0.6f);
  // Not an exact figure: add is still held and may go on counting up to the limit. What matters is
  // that minus took nothing off.
  EXPECT_GE(pop->CurBuyLevel(), held);
  // Minus is let go first, while add is still down, so the release of the blocked button must not
  // free or stop the other in a harmful way before both are up.
  minus->OnPointerUp(press);
  add->OnPointerUp(press);
  const int32_t released = pop->CurBuyLevel();
  Step(1.0f);
  EXPECT_EQ(pop->CurBuyLevel(), released) << "no step after the release";
  EXPECT_EQ(TextOf(pop->levelText.Get()), std::to_string(released));

  minus->OnPointerDown(press);
  Step(1.5f);
  minus->OnPointerUp(press);
  // Shows that the block ends with the release of add: the same press on minus that did nothing
  // before now lowers the count.
  EXPECT_LT(pop->CurBuyLevel(), released) << "the minus button repeats once add let go";
}


TEST_F(LevelPassPanelTest, TheLevelCountStepsWithinTheLevelsLeftAndPricesEachLevel) {
  Start();
  Record().CurLv = 1;
  auto* pop = Open<EdPassExpBuyPanel>("EdPassExpBuyPanel");
  ASSERT_NE(pop, nullptr);
  // Level 1 of 3 leaves two levels. The pop-up starts at one level, at its price of 40.
  EXPECT_EQ(pop->MaxBuySum(), 2);
  EXPECT_EQ(TextOf(pop->levelText.Get()), "1");
  EXPECT_EQ(TextOf(pop->priceText.Get()), "40");

  struct StepCase {
    bool up;
    // Time since the previous call, in milliseconds. A step after 30 is refused and one after 100
    // is taken, so the least gap lies between them.
    int64_t gapMs;
    int32_t count;
  };
  const StepCase steps[] = {
      {true, 100, 2},
      {true, 100, 2},   // held at the levels left
      {false, 30, 2},   // too soon after the last step
      {false, 100, 1},
      {false, 100, 1},  // never below one
  };
  int64_t now = sys::Clock::UtcNowTicks();
  for (const StepCase& s : steps) {
    now += s.gapMs * sys::TimeSpan::TicksPerMillisecond;
    // The clock is moved by hand, because FixLevel is called directly and no frames pass. The
    // offset is the same eight hours SetUp uses.
    sys::Clock::UseSimulated(now, 8 * sys::TimeSpan::TicksPerHour);
    pop->FixLevel(s.up);
    EXPECT_EQ(pop->CurBuyLevel(), s.count);
    EXPECT_EQ(TextOf(pop->levelText.Get()), std::to_string(s.count));
    // Two levels cost 2 × 40 = 80. The refused steps must leave the price alone as well as the
    // count.
    EXPECT_EQ(TextOf(pop->priceText.Get()), std::to_string(s.count * 40));
  }
}

TEST_F(LevelPassPanelTest, ThePurchasePreviewFoldsTheUnclaimedRewardsOfTheLevelsBought) {
  Start();
  Record().CurLv = 1;
  // With the card held the preview includes the premium row, which is where the diamonds and
  // certificates come from.
  Record().IsVipUser = true;
  scope->model->PropertySaveData->Diamond = 500;
  int32_t bought = 0;
  auto* pop = Open<EdPassExpBuyPanel>("EdPassExpBuyPanel", sys::MakeArgs(std::function<void()>([&bought] { ++bought; })));
  std::vector<std::string> shown;
  for (auto* item : pop->ShownItems()) shown.push_back(TextOf(item->rewardText.Get()));
  // Coins and diamonds both read 200 but remain two entries, since amounts are folded by kind of
  // goods.
  EXPECT_EQ(shown, (std::vector<std::string>{"+200", "+200", "+2"})) << "level 2: coins, diamonds, certificates";

  pop->OnClickBuy();
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(Record().CurLv, 2);
  // 500 - 40 = 460. The 200 diamonds of the level 2 premium row are not in this figure: buying a
  // level reaches the row, and claiming it remains a separate step.
  EXPECT_EQ(scope->model->GetDiamond(), 460);
  pop->OnClickBuy();
  EXPECT_EQ(bought, 1) << "closing has begun";
}

TEST_F(LevelPassPanelTest, AtTheTopNothingCanBeBoughtAndThePreviewIsEmpty) {
  Start();
  Record().CurLv = 3;
  auto* pop = Open<EdPassExpBuyPanel>("EdPassExpBuyPanel");
  EXPECT_EQ(pop->MaxBuySum(), 0);
  pop->FixLevel(true);
  // The count stays at its least value of 1 even with nothing to buy, so it must not be taken as
  // proof that a purchase is possible; MaxBuySum tells that.
  EXPECT_EQ(pop->CurBuyLevel(), 1);
  EXPECT_TRUE(pop->ShownItems().empty());
  ASSERT_EQ(toast->ShowCount(), 1);
  const int32_t diamonds = scope->model->GetDiamond();
  pop->OnClickBuy();
  EXPECT_EQ(Record().CurLv, 3);
  // A buy at the top changes neither the level nor the diamonds, although the count of 1 has a
  // price.
  EXPECT_EQ(scope->model->GetDiamond(), diamonds);
}

// ---- the premium card pop-up ----

// The card is a paid product: its grant comes from the store's confirmation (the play flows of
// purchases drive it), so a tap with no purchase behind it grants nothing.
TEST_F(LevelPassPanelTest, ThePremiumPopUpFoldsTheCardsRewardsByKindAndItsTapAloneGrantsNothing) {
  // Removes the cards SetUp gave this season, so the sums below come from these rows alone.
  cards.clear();
  SetCards(7, {{1, {}}, {2, {}}, {3, {}}},
           {{1, {Goods(G::diamond, 100), Goods(G::Visitor, 1, R::Doctor)}},
            {2, {Goods(G::diamond, 200), Goods(G::Visitor, 1, R::Doctor)}},
            {3, {Goods(G::diamond, 300)}}});
  Start();
  int32_t granted = 0;
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    // Open leaves an earlier pop-up in place, so the first one is destroyed here before the second
    // is made.
    if (root) engine::DestroyImmediate(root);
    auto* pop = Open<EdPassVipCardBuyPanel>("EdPassVipCardBuyPanel",
                                            sys::MakeArgs(std::function<void()>([&granted] { ++granted; })));
    ASSERT_NE(pop, nullptr);
    ASSERT_EQ(pop->ShownItems().size(), 1u);
    // 100 + 200 + 300 over the three levels. The test never raises the record's level, so the
    // preview covers the whole card and not just the rows already reached.
    EXPECT_EQ(TextOf(pop->ShownItems()[0]->_countText.Get()), "+600");
    ASSERT_EQ(pop->ShownVisitors().size(), 1u) << "a repeated visitor is shown once";
    EXPECT_EQ(pop->ShownVisitors()[0]->role, R::Doctor);
    pop->UpdatePanel();
    Tap(pop->buyBtn.Get());
    EXPECT_FALSE(Record().IsVipUser) << "no store confirmed a purchase";
    EXPECT_EQ(granted, 0);
  }
}

// ---- the small card ----

class LevelPassSmallCardTest : public LevelPassPanelTest {
 protected:
  EdPassCardSmallMono* MakeCard() {
    auto* rt = engine::GameObject::Create("card")->AddComponent<engine::RectTransform>();
    // Kept as root, so the inherited TearDown destroys the card with its children.
    root = rt->gameObject();
    card = root->AddComponent<EdPassCardSmallMono>();
    auto text = [rt](const char* name) {
      return engine::GameObject::Create(name, rt)->AddComponent<engine::Text>();
    };
    auto child = [rt](const char* name) { return engine::GameObject::Create(name, rt)->AddComponent<engine::RectTransform>(); };
    card->timeTxt = text("time");
    card->lvTxt = text("lv");
    card->expTxt = text("exp");
    card->expImg = child("bar")->gameObject()->AddComponent<engine::Image>();
    card->costTime = 0.5f;
    card->normalContent = child("normal")->gameObject();
    card->vipContent = child("vip")->gameObject();
    card->normalRewardContent = child("normalItems");
    card->vipRewardContent = child("vipItems");
    auto* item = child("item");
    // The sample for a reward line, of which the card fills its two contents with copies. Its
    // label is its own child, so that a copy brings a label along.
    card->edPassSmallMonoRewardItem = item->gameObject()->AddComponent<EdPassSmallMonoRewardItem>();
    card->edPassSmallMonoRewardItem->text = engine::GameObject::Create("text", item)->AddComponent<engine::Text>();
    card->tipsContent = child("tips")->gameObject();
    card->tipsTxt = text("tipsText");
    // The scope is handed over here because the tests call Init right after, and Init reads the
    // record through it.
    card->SetLifeScope(scope.get());
    return card;
  }
  std::vector<std::string> Amounts(engine::RectTransform* parent) const {
    std::vector<std::string> out;
    // Children without the item component are skipped, so the result is the reward lines alone, in
    // the order they stand.
    for (int32_t i = 0; i < parent->childCount(); ++i)
      if (auto* item = parent->GetChild(i)->gameObject()->GetComponent<EdPassSmallMonoRewardItem>())
        out.push_back(item->text->text());
    return out;
  }
  EdPassCardSmallMono* card = nullptr;
};

TEST_F(LevelPassSmallCardTest, AnOpenPassShowsTheNextLevelsRowsAndAClosedOneItsNotice) {
  Start();
  Record().CurLv = 1;
  // At level 1 the card advertises the rows of level 2: 200 coins free, and 200 diamonds with 2
  // certificates for the premium side. The goTo button is not wired in this half, so Init has to
  // manage without it.
  MakeCard()->Init(nullptr);
  EXPECT_EQ(card->lvTxt->text(), "1");
  EXPECT_EQ(card->expTxt->text(), "0/100");
  EXPECT_FALSE(On(card->tipsContent.Get()));
  EXPECT_EQ(Amounts(card->normalRewardContent.Get()), (std::vector<std::string>{"200"}));
  EXPECT_EQ(Amounts(card->vipRewardContent.Get()), (std::vector<std::string>{"200", "2"}));
  engine::DestroyImmediate(root);
  root = nullptr;
  Shutdown();

  // Switched off before Start, so the pass is already closed when the card asks for it.
  passSwitch = false;
  Start();
  MakeCard();
  card->goToEdPassBtn = engine::GameObject::Create("goTo", root->transform())->AddComponent<engine::Button>();
  auto* grey = card->goToEdPassBtn->gameObject()->AddComponent<Marovia::UIGrayscale>();
  // Turned off first, so finding it on afterwards shows that Init did it.
  grey->SetEnabled(false);
  card->Init(nullptr);
  EXPECT_TRUE(grey->enabled()) << "a closed pass greys its button";
  EXPECT_TRUE(On(card->tipsContent.Get()));
  EXPECT_FALSE(On(card->normalContent.Get()));
  EXPECT_FALSE(On(card->vipContent.Get()));
  // The time label carries the notice in place of a countdown, as there is no season to count
  // down.
  card->RefreshCutTime();
  EXPECT_EQ(card->timeTxt->text(), "每日任务通行证未开启");
}

TEST_F(LevelPassSmallCardTest, ExperienceForTwoLevelsSweepsTheBarTwiceThenSettlesInTheNewLevel) {
  SetLadder({{1, 0}, {2, 100}, {3, 100}, {4, 100}});
  Start();
  Record().CurLv = 1;
  Record().CurrentExp = 50;
  MakeCard()->Init(nullptr);
  EXPECT_FLOAT_EQ(card->expImg->fillAmount(), 0.5f);
  // The record takes the gain at once: 50 + 210 = 260, less 100 for level 2 and 100 for level 3,
  // leaves 60. The card's display lags behind until ShowAddExp plays it.
  card->AddExpCallBack(210);  // 260: level 3 and 60 into the next
  ASSERT_EQ(Record().CurLv, 3);
  // The argument is the number of levels gained, from 1 to 3, and so the number of times the bar
  // runs full.
  card->ShowAddExp(2);
  EXPECT_EQ(card->lvTxt->text(), "2") << "the first level-up shows at once";
  Step(2.0f);
  EXPECT_EQ(card->ShownLevel(), 3);
  EXPECT_EQ(card->lvTxt->text(), "3");
  // The fill is reached by an animation, so it is compared with a small tolerance; the text and
  // the shown figures must match exactly.
  EXPECT_NEAR(card->expImg->fillAmount(), 0.6f, 1e-4);
  EXPECT_EQ(card->expTxt->text(), "60/100");
  EXPECT_EQ(card->ShownExp(), 60);
}

}  // namespace
}  // namespace passtest
