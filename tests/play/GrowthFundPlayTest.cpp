#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/records/ActivitySaveRecords.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

// The second voyage of tests/fixtures/runner/voyage.script opens the growth fund of a level-6
// ship: its HUD button appears at the arrival and the settlement's confirm opens the fund once.
class GrowthFundPlay : public PlayTest {
 protected:
  static constexpr const char* Fund = "PassCardPanel(Clone)";
  engine::RectTransform* Rect(const std::string& part) const {
    engine::GameObject* go = FindShown(std::string(Fund) + "/" + part);
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
  }
  engine::Vector2 At(const std::string& part) const {
    engine::RectTransform* rt = Rect(part);
    return rt ? rt->anchoredPosition() : engine::Vector2(-99999.0f, -99999.0f);
  }
  float Width(const std::string& part) const {
    engine::RectTransform* rt = Rect(part);
    return rt ? rt->rect().width : -1.0f;
  }
  // The fund from its HUD button, waited on until its parts are in place.
  void OpenFromHud() {
    const std::string tapped = TapWhenShown("PassGiftBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("PassCardPanel"); }, 5.0)) << "the HUD button opened nothing: " << tapped;
    ASSERT_TRUE(RunUntil([this] { return Shown(std::string(Fund) + "/contentBg"); }, 2.0)) << "the opening did not end";
  }
  void SailAndSettle() {
    TapWhenShown("sailBtn");
    TapWhenShown("portItem_Barcelona/SetBtn");
    TapWhenShown("NoAssuresBtn");
    TapWhenShown("ConfirmBtn", 15.0);
    DeclineFirstPurchase();
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("SettlementPanel"); }, 1300.0)) << "no arrival";
    TapWhenShown("SettlementPanel(Clone)/mainCon/confirmBtn");
  }
};

TEST_F(GrowthFundPlay, TheFundOpensAfterTheSecondVoyageAndPaysAFreeAndABoughtRow) {
  Start("voyage-ready");
  EXPECT_FALSE(Shown("PassGiftBtn")) << "one voyage so far";
  SailAndSettle();
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("PassCardPanel"); }, 10.0)) << "the fund did not open by itself";
  EXPECT_FALSE(Save().PassCardSaveData->isShowPanel);
  EXPECT_TRUE(Shown("PassGiftBtn"));
  EXPECT_TRUE(Shown("PassGiftBtn/TagTips")) << "reached free rows wait";
  // The opening: the top bar comes down from above, the rows from the left, the right panel up
  // from below; the level count waits for them.
  EXPECT_GT(At("topBar").y, 860.0f) << "the top bar starts above its place";
  EXPECT_LT(At("midCon/middle").x, -900.0f) << "the rows start off to the left";
  EXPECT_LT(At("rightPanel").y, -1000.0f) << "the right panel starts below";
  EXPECT_FALSE(Shown(std::string(Fund) + "/contentBg"));
  Run(0.15);
  // (The overshooting ease passes the rest place early and comes back to it.)
  EXPECT_GT(At("midCon/middle").x, -1080.0f) << "the rows are on their way";
  EXPECT_NE(At("midCon/middle").x, 0.0f) << "the rows are not in place yet";
  EXPECT_GT(At("rightPanel").y, -1120.0f) << "the right panel is on its way";
  EXPECT_LT(At("rightPanel").y, -720.0f);
  EXPECT_EQ(TextOf("PassCardPanel(Clone)/topBar/lvText"), "2") << "the count waits for the opening";
  ASSERT_TRUE(RunUntil([this] { return Shown(std::string(Fund) + "/contentBg"); }, 1.0)) << "the opening did not end";
  EXPECT_FLOAT_EQ(At("topBar").y, 860.0f);
  EXPECT_FLOAT_EQ(At("topBar").x, 0.0f);
  EXPECT_FLOAT_EQ(At("midCon/middle").x, 0.0f);
  EXPECT_FLOAT_EQ(At("rightPanel").y, -720.0f);
  // The level text counts up from the level of the last visit (none: 2) to the ship's.
  EXPECT_TRUE(RunUntil([this] { return TextOf("PassCardPanel(Clone)/topBar/lvText") == "6"; }, 2.0));
  // A phone: the rows keep the template's spacing (220 high, 40 apart), each as high as the free
  // row's background plus 100.
  EXPECT_FLOAT_EQ(At("midCon/middle/scroll/content/contentGroup/FreeGiftsPanel").y -
                      At("midCon/middle/scroll/content/contentGroup/VipGiftsPanel").y,
                  260.0f);
  EXPECT_FLOAT_EQ(Rect("midCon/middle/scroll/content/contentGroup/VipGiftsPanel")->rect().height,
                  Rect("midCon/middle/scroll/content/FreeGiftBg")->rect().height + 100.0f);

  // A reached free row pays at once.
  const Marovia::BigNum coins = Coins();
  TapWhenShown("giftBtn_Normal_2");
  Run(1.0);
  EXPECT_EQ(Coins() - coins, Marovia::BigNum(500));
  EXPECT_TRUE(Shown("giftBtn_Normal_2/claimed"));
  EXPECT_EQ(TextOf("PassCardPanel(Clone)/topBar/coinCounter/text"), Coins().ToString()) << "the fund's own counter";

  // The tier cards name their tiers; a VIP row above the ship's level says what it waits for.
  EXPECT_EQ(TextOf("PassCardPanel(Clone)/rightPanel/cards/MiddleDescItem0/nameText"), "免费");
  EXPECT_EQ(TextOf("PassCardPanel(Clone)/rightPanel/cards/MiddleDescItem1/nameText"), "进阶基金");
  TapWhenShown("giftBtn_VipCard_8");
  Run(0.2);
  EXPECT_TRUE(Shown("PassCardPanel(Clone)/DetailPop"));
  EXPECT_EQ(TextOf("PassCardPanel(Clone)/DetailPop/DetailPopText"), "解锁进阶基金并达到该等级后即可领取");
  EXPECT_FALSE(PanelOpen("PassCardBuyPanel")) << "below its level the row opens no purchase";

  // A reached VIP row before the purchase opens the tier's purchase; the simulated store confirms
  // for a signed-in player.
  Command("signin", "");
  TapWhenShown("giftBtn_VipCard_2");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("PassCardBuyPanel"); }, 5.0)) << "no purchase pop-up";
  // The store's price once it lists the product, "Buy" before.
  const std::string price = TextOf("PassCardBuyPanel(Clone)/content/buyBtn/priceText");
  EXPECT_TRUE(price == "Buy" || price == "USD 30.00") << price;
  EXPECT_EQ(TextOf("PassCardBuyPanel(Clone)/content/diamondText"), "3000");
  TapWhenShown("PassCardBuyPanel(Clone)/content/buyBtn");
  ASSERT_TRUE(RunUntil([this] { return Save().PropertySaveData->isVip; }, 10.0)) << "the purchase was not granted";
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("PassCardBuyPanel"); }, 5.0)) << "the pop-up stayed";
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown("giftBtn_VipCard_2");
  Run(1.0);
  EXPECT_EQ(Save().GetDiamond() - diamonds, 60);

  // A row above the ship's level only says so.
  TapWhenShown("giftBtn_Normal_8");
  Run(0.2);
  EXPECT_TRUE(Shown("PassCardPanel(Clone)/DetailPop"));
  EXPECT_EQ(TextOf("PassCardPanel(Clone)/DetailPop/DetailPopText"), "达到该等级后即可领取");

  // Closed, the opening plays back under the close mask, then the panel goes; the fund opens
  // again from its HUD button, and the back key closes it.
  TapWhenShown("PassCardPanel(Clone)/topBar/closeBtn");
  EXPECT_TRUE(Shown(std::string(Fund) + "/closeMask")) << "the rows take no tap while it closes";
  EXPECT_FALSE(Shown(std::string(Fund) + "/contentBg"));
  Run(0.25);
  EXPECT_LT(At("rightPanel").y, -760.0f) << "the right panel, last in, is on its way out";
  EXPECT_TRUE(PanelOpen("PassCardPanel")) << "still playing back";
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("PassCardPanel"); }, 5.0));
  // The settlement also presented the piggy bank once; it is closed.
  if (PanelOpen("SavingGiftPanel")) {
    TapWhenShown("SavingGiftPanel(Clone)/content/closeBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("SavingGiftPanel"); }, 5.0));
  }
  OpenFromHud();
  EXPECT_TRUE(Shown("giftBtn_VipCard_2/claimed")) << "claims are kept";
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("PassCardPanel"); }, 5.0));

  // A restart does not open the fund by itself again.
  Restart(1.0);
  Run(5.0);
  EXPECT_FALSE(PanelOpen("PassCardPanel"));
  EXPECT_TRUE(Shown("PassGiftBtn"));
}

// A phone with a notch on the left (tests/fixtures/play/safe-area-left: a safe area from x 120):
// the fuel counter moves left by the inset, the right panel and the scroll view narrow by it and
// the middle content's holder widens by it. A save whose fund is open (two voyages, level 6).
TEST_F(GrowthFundPlay, OnANotchedPhoneTheFundMakesRoomForTheNotchAndClaimsAllInOnePopUp) {
  UseAssetsOverlay("play/safe-area-left");
  Start("fund-open");
  OpenFromHud();
  const float inset = 110.0f - At("topBar/oilCounter").x;
  EXPECT_GT(inset, 0.0f) << "the fuel counter moved left";
  EXPECT_FLOAT_EQ(Width("rightPanel"), 1080.0f - inset);
  EXPECT_FLOAT_EQ(Width("midCon/middle/scroll"), 1080.0f - inset);
  EXPECT_FLOAT_EQ(Width("midCon"), 1080.0f + inset);

  // Claim-all takes the three reached free rows (coins, certificates, diamonds) and shows them in
  // one reward pop-up, a line a goods type; then it hides, nothing being left to claim.
  ASSERT_TRUE(Shown(std::string(Fund) + "/rightPanel/claimBtn"));
  EXPECT_EQ(TextOf(std::string(Fund) + "/rightPanel/claimBtn/claimText"), "全部领取");
  const Marovia::BigNum coins = Coins();
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown(std::string(Fund) + "/rightPanel/claimBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "no reward pop-up";
  int lines = 0;
  if (engine::GameObject* list = FindShown("GetRewardPanel(Clone)/allCon/itemContent"))
    for (int32_t i = 0; i < list->transform()->childCount(); ++i)
      lines += list->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
  EXPECT_EQ(lines, 3);
  EXPECT_EQ(Coins() - coins, Marovia::BigNum(500));
  EXPECT_EQ(Save().GetDiamond() - diamonds, 10);
  for (const char* row : {"giftBtn_Normal_2", "giftBtn_Normal_4", "giftBtn_Normal_6"})
    EXPECT_TRUE(Shown(std::string(row) + "/claimed")) << row;
  EXPECT_FALSE(Shown(std::string(Fund) + "/rightPanel/claimBtn"));
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("GetRewardPanel"); }, 5.0));
  // Closed and opened again: the new panel makes the same room, once.
  Back();
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("PassCardPanel"); }, 5.0));
  OpenFromHud();
  EXPECT_FLOAT_EQ(At("topBar/oilCounter").x, 110.0f - inset);
  EXPECT_FLOAT_EQ(Width("rightPanel"), 1080.0f - inset);
}

// A 10-inch 4:3 tablet: the three rows stand 60 apart instead of 40; without a notch nothing moves.
TEST_F(GrowthFundPlay, OnATabletTheFundsRowsStandFurtherApart) {
  engine::Screen::SetDevice(2048, 1536, 256.0f);
  Start("fund-open");
  OpenFromHud();
  const std::string rows = "midCon/middle/scroll/content/contentGroup/";
  EXPECT_FLOAT_EQ(At(rows + "FreeGiftsPanel").y - At(rows + "VipGiftsPanel").y, 280.0f);
  EXPECT_FLOAT_EQ(At(rows + "VipGiftsPanel").y - At(rows + "SvipGiftsPanel").y, 280.0f);
  EXPECT_FLOAT_EQ(At("topBar/oilCounter").x, 110.0f);
  EXPECT_FLOAT_EQ(Width("rightPanel"), 1080.0f);
}

}  // namespace
}  // namespace play
