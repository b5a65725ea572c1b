// The fund panel's progress: the bar's fraction by the free rows, and a visit's level count and
// scroll, 0.1 s a level and 0.3 s a free row crossed, with no animation when the level stayed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/json/JsonUtils.h"
#include "seasonal/pass/PassCardBuyPanel.h"
#include "seasonal/pass/PassCardManager.h"
#include "seasonal/pass/PassCardPanel.h"
#include "seasonal/pass/PassWorld.h"
#include "seasonal/pass/ProgressBar.h"
#include "store/offers/StoreIAPManager.h"
#include "support/BundledTemplate.h"

namespace passtest {
namespace {

using G = MaroviaCommon::GoodsType;

// Rows differ by level alone: the value is 100 coins a level, so the row of level 4 holds 400.
// Claims are not made in these tests, so the goods serve as filler for the table.
PassCardGiftItemInfo FundPanelRow(int32_t id, int32_t level) {
  PassCardGiftItemInfo row;
  row.GiftBagId = id;
  row.Level = level;
  row.GoodsType = static_cast<int32_t>(G::coin);
  row.GoodsValue = 100 * level;
  return row;
}

// Holds one open panel at a time. StartFund must run before Open, since Open hands the panel the
// scope that Boot sets up, and the panel reads its levels from that scope's model.
class GrowthFundPanelTest : public PassTest {
 protected:
  void TearDown() override {
    // The panel goes before the base's teardown, because it was given a plain pointer to the scope
    // the base holds.
    if (root) engine::DestroyImmediate(root);
    PassTest::TearDown();
  }
  // The free tier's rows at levels 2, 4, 6 and 8.
  void StartFund(int32_t shipLv, int32_t shownLv) {
    // Boot comes first, as the lines below write into the scope's model. The ship level and the
    // table are in place before InitManager, which sets the fund up from them.
    Boot();
    scope->model->PropertySaveData->Lv = shipLv;
    PassCardConfig tier;
    tier.Id = PassCardType::Normal;
    tier.Infos = {FundPanelRow(1, 2), FundPanelRow(2, 4), FundPanelRow(3, 6), FundPanelRow(4, 8)};
    scope->assets->ParseTable("PassConfig", Vosk::JsonUtils::ToJson(std::vector<PassCardConfig>{tier}));
    PassCardManager::I().InitManager(scope.get());
    // Written last, so the level the panel takes as shown before is the test's own, whatever the
    // set-up did to the field.
    scope->model->PassCardSaveData->passAnimaLv = shownLv;
  }
  // A second call replaces the panel: the old one is destroyed first, so a pointer from an earlier
  // call must not be used afterwards. The save is left alone, which lets a test play two visits in
  // a row.
  PassCardPanel* Open() {
    if (root) engine::DestroyImmediate(root);
    tpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/PassCardPanel.prefab");
    // A fatal assertion needs a function that returns void, so a missing template is recorded here
    // and the null goes back to the caller, which stops the test with its own ASSERT_NE.
    EXPECT_TRUE(tpl);
    if (!tpl) return nullptr;
    root = tpl->Instantiate();
    auto* panel = root->GetComponent<PassCardPanel>();
    panel->ThisScope = scope.get();
    panel->Show({});
    return panel;
  }
  static void Step(float seconds) {
    // Frames of 0.02 s. The small margin keeps rounding in the sum from adding a frame: 0.12 s is
    // six frames, not seven.
    for (float t = 0.0f; t < seconds - 1e-4f; t += 0.02f) engine::Engine::Step(0.02f);
  }
  // A missing label gives a text no test expects, so the comparison fails with a readable message
  // where a null would crash.
  static std::string Text(engine::Text* t) { return t ? t->text() : std::string("<none>"); }

  std::unique_ptr<engine::Template> tpl;
  engine::GameObject* root = nullptr;
};

// Rows at 2, 4, 6 and 8 make the span 6. At level 2 the next row is 4: 10 × 1 / 6 truncates to 1,
// giving 0.1 + 0.05. At level 4 it is 10 × 3 / 6 = 5, giving 0.55. Levels 6 and 7 share the next
// row 8, 10 × 5 / 6 truncates to 8, and both give 0.85.
TEST_F(GrowthFundPanelTest, TheBarStepsByTheFreeRowsAndIsFullAtTheTop) {
  StartFund(2, 2);
  PassCardPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ProgressBar* bar = panel->progressBar.Get();
  ASSERT_NE(bar, nullptr);
  Step(0.2f);  // the layout step sizes the bar
  const float width = bar->BarWidth();
  ASSERT_GT(width, 0.0f);
  struct Case {
    int32_t lv;
    bool isMax;
    float percent;
  };
  // truncate(10 × (next row − first − 1) / (last − first)) / 10 + 0.05
  const Case cases[] = {{2, false, 0.15f}, {4, false, 0.55f}, {6, false, 0.85f}, {7, false, 0.85f},
                        {8, false, 1.0f},  {1, false, 1.0f},  {3, true, 1.0f}};
  // The order of the cases matters: level 1 lies below the first row and leaves the fraction as it
  // was, so its 1.0 comes from the level 8 case just before it.
  for (const Case& c : cases) {
    const float w = bar->SetPercent(c.lv, c.isMax);
    EXPECT_FLOAT_EQ(bar->percent, c.percent) << "level " << c.lv;  // level 1 keeps the last fraction
    EXPECT_FLOAT_EQ(w, width * c.percent) << "level " << c.lv;
    EXPECT_FLOAT_EQ(bar->fill->rect().width, w) << "level " << c.lv;
    // The point follows the flag and not the fraction: at level 8 without the flag the bar is full
    // and the point still shows, while level 3 with the flag hides it.
    EXPECT_EQ(bar->progressBarPoint->gameObject()->activeSelf(), !c.isMax) << "level " << c.lv;
  }
}

// Four levels at 0.1 s make a count of 0.4 s, which begins once the opening ends at 0.4 s. The
// steps add up to 0.12, 0.42, 0.62 and 0.87 s, so the checks fall before the count, at its start,
// in its middle and after its end.
TEST_F(GrowthFundPanelTest, AVisitCountsTheLevelsUpThenScrollsByTheRowsCrossed) {
  StartFund(6, 2);
  PassCardPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Text(panel->lvText.Get()), "2") << "the visit starts at the level shown last";
  Step(0.12f);
  EXPECT_EQ(panel->StartLv(), 2);
  EXPECT_EQ(panel->EndLv(), 6);
  // The save moves to the new level while the label still reads the old one. The count is
  // therefore display alone, and the next visit does not depend on its having finished.
  EXPECT_EQ(scope->model->PassCardSaveData->passAnimaLv, 6) << "the next visit starts here";
  EXPECT_EQ(Text(panel->lvText.Get()), "2") << "the count waits for the opening";
  Step(0.3f);  // the opening ends at 0.4 s
  EXPECT_TRUE(panel->Opened());
  EXPECT_FLOAT_EQ(panel->LvTime(), 0.4f);
  const float x0 = panel->content->anchoredPosition().x;
  Step(0.2f);
  const std::string midway = Text(panel->lvText.Get());
  EXPECT_NE(midway, "2");
  EXPECT_NE(midway, "6");
  Step(0.25f);
  EXPECT_EQ(Text(panel->lvText.Get()), "6");
  // From the row before level 4 to the row of level 6: two rows.
  EXPECT_FLOAT_EQ(panel->ContentXTime(), 0.6f);
  Step(0.7f);
  // The content may already stand at its limit on this layout, so the check allows no movement and
  // only rules out a scroll to the right or past ContentMinX.
  EXPECT_LE(panel->content->anchoredPosition().x, x0) << "the rows scrolled left, if at all";
  EXPECT_GE(panel->content->anchoredPosition().x, PassCardPanel::ContentMinX);
  EXPECT_FLOAT_EQ(panel->progressBar->fill->rect().width, panel->progressBar->BarWidth() * 0.85f);

  // The next visit at the same level sets the bar at once.
  panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(0.42f);
  EXPECT_TRUE(panel->Opened());
  // The start level is the 6 that the first visit saved, with no new StartFund between them. The
  // difference is 0, so there is no count to wait for and the label is right as soon as the
  // opening ends.
  EXPECT_EQ(panel->StartLv(), 6);
  EXPECT_FLOAT_EQ(panel->LvTime(), 0.0f);
  EXPECT_EQ(Text(panel->lvText.Get()), "6");
  EXPECT_FLOAT_EQ(panel->progressBar->fill->rect().width, panel->progressBar->BarWidth() * 0.85f);
}

// With the ship and the shown level both at the top row there is nothing left to point at. The
// state is checked at 0.12 s, well before the opening ends, so it is set at the start and not
// reached by a scroll.
TEST_F(GrowthFundPanelTest, AVisitFromTheLastRowHidesTheMaskAndPointAndParksTheRows) {
  StartFund(8, 8);
  PassCardPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(0.12f);
  EXPECT_FALSE(panel->maskRt->gameObject()->activeSelf());
  EXPECT_FALSE(panel->progressBar->progressBarPoint->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(panel->content->anchoredPosition().x, PassCardPanel::ContentMinX);
}

// The top bar comes down first, the rows from the left 0.05 s later, the right panel up 0.1 s
// later; the content background shows once all are in place. The close plays it back under the
// close mask.
TEST_F(GrowthFundPanelTest, TheOpeningSlidesThePartsInInTurnAndTheClosePlaysItBack) {
  StartFund(6, 2);
  PassCardPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  engine::RectTransform* top = panel->topBar.Get();
  engine::RectTransform* middle = panel->middleContent.Get();
  engine::RectTransform* right = panel->rightPanel.Get();
  ASSERT_TRUE(top && middle && right);
  // Rest places as the template has them.
  const engine::Vector2 topRest(0.0f, 860.0f), middleRest(0.0f, 0.0f), rightRest(0.0f, -720.0f);
  // A part waits exactly its own size away from its rest place: the top bar one height above, the
  // rows one width to the left, the right panel one height below.
  const float topAway = topRest.y + top->rect().height;
  const float middleAway = middleRest.x - middle->rect().width;
  const float rightAway = rightRest.y - right->rect().height;
  EXPECT_FLOAT_EQ(top->anchoredPosition().y, topAway);
  EXPECT_FLOAT_EQ(middle->anchoredPosition().x, middleAway);
  EXPECT_FLOAT_EQ(right->anchoredPosition().y, rightAway);
  EXPECT_FALSE(panel->contentBg->activeSelf());
  EXPECT_FALSE(panel->closeMask->activeSelf());

  Step(0.04f);
  EXPECT_LT(top->anchoredPosition().y, topAway) << "the top bar comes first";
  EXPECT_GT(top->anchoredPosition().y, topRest.y);
  EXPECT_FLOAT_EQ(middle->anchoredPosition().x, middleAway) << "the rows wait 0.05 s";
  EXPECT_FLOAT_EQ(right->anchoredPosition().y, rightAway);
  Step(0.04f);
  EXPECT_GT(middle->anchoredPosition().x, middleAway);
  EXPECT_FLOAT_EQ(right->anchoredPosition().y, rightAway) << "the right panel waits 0.1 s";
  // Now 0.14 s in. Both delays count from the start of the opening: had the right panel waited 0.1
  // s after the rows, it would begin at 0.15 s and not have moved yet.
  Step(0.06f);
  EXPECT_GT(right->anchoredPosition().y, rightAway);
  EXPECT_FALSE(panel->contentBg->activeSelf());
  EXPECT_FALSE(panel->isTweenEnd) << "the back key waits for the opening";

  Step(0.3f);
  EXPECT_FLOAT_EQ(top->anchoredPosition().y, topRest.y);
  EXPECT_FLOAT_EQ(top->anchoredPosition().x, 0.0f);
  EXPECT_FLOAT_EQ(middle->anchoredPosition().x, middleRest.x);
  EXPECT_FLOAT_EQ(right->anchoredPosition().y, rightRest.y);
  EXPECT_TRUE(panel->contentBg->activeSelf());
  EXPECT_TRUE(panel->isTweenEnd);

  // The mask, the background and the flag change inside Close itself, before any frame runs, so
  // there is no moment in which the parts move and the rows can still be tapped.
  panel->Close();
  EXPECT_TRUE(panel->closeMask->activeSelf()) << "no tap reaches the rows while it closes";
  EXPECT_FALSE(panel->contentBg->activeSelf());
  EXPECT_FALSE(panel->isTweenEnd);
  Step(0.2f);
  EXPECT_LT(right->anchoredPosition().y, rightRest.y) << "the right panel, last in, leaves first";
  Step(0.3f);
  EXPECT_FLOAT_EQ(top->anchoredPosition().y, topAway);
  EXPECT_FLOAT_EQ(middle->anchoredPosition().x, middleAway);
  EXPECT_FLOAT_EQ(right->anchoredPosition().y, rightAway);
}

TEST_F(GrowthFundPanelTest, TheRowsStandAsHighAsTheFreeRowsBackgroundPlusAHundred) {
  StartFund(2, 2);
  PassCardPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  ASSERT_NE(panel->FreeGiftBg.Get(), nullptr);
  // Set after Show, so the expected 150 + 100 cannot come from the template's own size measured at
  // opening.
  panel->FreeGiftBg->SetSizeDelta(engine::Vector2(1000.0f, 150.0f));
  Step(0.12f);
  for (engine::RectTransform* row : {panel->FreeGiftsPanel.Get(), panel->VipGiftsPanel.Get(), panel->SvipGiftsPanel.Get()})
    EXPECT_FLOAT_EQ(row->rect().height, 250.0f) << row->gameObject()->name();
}

TEST_F(GrowthFundPanelTest, OnATabletTheRowsStandFurtherApart) {
  struct Case {
    int32_t w, h;
    float dpi;
    bool tablet;
  };
  // 10 and 8 inches at 4:3 and 16:10; a phone; a 7-inch 16:9 (too wide); a 6-inch 4:3 (too small).
  const Case cases[] = {{2048, 1536, 256.0f, true}, {1920, 1200, 283.0f, true}, {2400, 1080, 440.0f, false},
                        {1920, 1080, 314.0f, false}, {1200, 900, 250.0f, false}};
  // Size and shape must both fit. 2048 × 1536 has a diagonal of 2560 pixels, at 256 dpi 10 inches.
  // 1920 × 1080 at 314 dpi reaches 7 inches but is too long for its width, and 1200 × 900 at 250
  // dpi has the shape but just 6 inches.
  for (const Case& c : cases)
    EXPECT_EQ(PassCardPanel::IsTablet(static_cast<float>(c.w), static_cast<float>(c.h), c.dpi), c.tablet) << c.w << "x" << c.h;
  // Inches come from dividing by the dpi, so a device that reports 0 has no usable size and must
  // fall back to the phone layout.
  EXPECT_FALSE(PassCardPanel::IsTablet(2048.0f, 1536.0f, 0.0f)) << "no dpi, no tablet";

  StartFund(2, 2);
  PassCardPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(0.04f);
  EXPECT_FLOAT_EQ(panel->contentGroup->spacing(), 40.0f) << "a phone keeps the template's spacing";

  // The device is switched before the panel is opened again, so the new panel meets the tablet
  // screen from its first frame.
  engine::Screen::SetDevice(2048, 1536, 256.0f);
  panel = Open();
  ASSERT_NE(panel, nullptr);
  Step(0.04f);
  EXPECT_FLOAT_EQ(panel->contentGroup->spacing(), PassCardPanel::TabletSpacing);
}

// The purchase pop-up shows the tier's diamonds and bonus, and "Buy" until the store has listed
// the product, its price after.
TEST_F(GrowthFundPanelTest, ThePurchasePopUpReadsBuyUntilTheStoreListsTheProduct) {
  StartFund(2, 2);
  auto tier = std::make_shared<RegisterPassCardInfoData>();
  tier->PassCardType = PassCardType::VipCard;
  tier->InappId = "fund_vip_test";
  tier->Value = 3000;
  tier->Off = 300;
  std::unique_ptr<engine::Template> buyTpl = testsupport::BundledTemplate("MaroviaCore/Prefabs/UIPanels/PassCardBuyPanel.prefab");
  ASSERT_TRUE(buyTpl);
  // These pop-ups are not kept in root, so TearDown does not know them and the test destroys each
  // one itself.
  auto open = [&] {
    engine::GameObject* go = buyTpl->Instantiate();
    auto* pop = go->GetComponent<PassCardBuyPanel>();
    pop->ThisScope = scope.get();
    pop->Show(sys::MakeArgs(tier));
    return pop;
  };
  PassCardBuyPanel* pop = open();
  ASSERT_NE(pop, nullptr);
  EXPECT_EQ(Text(pop->diamondText.Get()), "3000");
  // A position of 0 means the text starts with "300%"; what follows the figure is left open.
  EXPECT_EQ(Text(pop->offText.Get()).rfind("300%", 0), 0u) << Text(pop->offText.Get());
  EXPECT_EQ(Text(pop->priceText.Get()), "Buy");
  engine::DestroyImmediate(pop->gameObject());

  Brisel::Billing::ProductInfo product;
  product.Code = "fund_vip_test";
  product.Price = "USD 30.00";
  // The answer is matched to the tier by its code, which equals the InappId above. The pop-up is
  // then opened anew, so this covers the price read at opening, not a change in one already on
  // screen.
  StoreIAPManager::I().OnProductAnswer({product});
  pop = open();
  EXPECT_EQ(Text(pop->priceText.Get()), "USD 30.00");
  engine::DestroyImmediate(pop->gameObject());
}

}  // namespace
}  // namespace passtest
