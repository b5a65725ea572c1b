#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/records/ActivitySaveRecords.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

// The second voyage of tests/fixtures/runner/voyage.script opens the growth fund of a level-6
// ship: its HUD button appears at the arrival and the settlement's confirm opens the fund once.
class GrowthFundPlay : public PlayTest {
 protected:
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
  // The level text counts up from the level of the last visit (none: 2) to the ship's.
  EXPECT_TRUE(RunUntil([this] { return TextOf("PassCardPanel(Clone)/topBar/lvText") == "6"; }, 2.0));

  // A reached free row pays at once.
  const Marovia::BigNum coins = Coins();
  TapWhenShown("giftBtn_Normal_2");
  Run(1.0);
  EXPECT_EQ(Coins() - coins, Marovia::BigNum(500));
  EXPECT_TRUE(Shown("giftBtn_Normal_2/claimed"));
  EXPECT_EQ(TextOf("PassCardPanel(Clone)/topBar/coinCounter/text"), Coins().ToString()) << "the fund's own counter";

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

  // Closed, the fund opens again from its HUD button, and the back key closes it.
  TapWhenShown("PassCardPanel(Clone)/topBar/closeBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("PassCardPanel"); }, 5.0));
  // The settlement also presented the piggy bank once; it is closed.
  if (PanelOpen("SavingGiftPanel")) {
    TapWhenShown("SavingGiftPanel(Clone)/content/closeBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("SavingGiftPanel"); }, 5.0));
  }
  const std::string tapped = TapWhenShown("PassGiftBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("PassCardPanel"); }, 5.0)) << "the HUD button opened nothing: " << tapped;
  EXPECT_TRUE(Shown("giftBtn_VipCard_2/claimed")) << "claims are kept";
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("PassCardPanel"); }, 5.0));

  // A restart does not open the fund by itself again.
  Restart(1.0);
  Run(5.0);
  EXPECT_FALSE(PanelOpen("PassCardPanel"));
  EXPECT_TRUE(Shown("PassGiftBtn"));
}

}  // namespace
}  // namespace play
