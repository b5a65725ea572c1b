// The endless and daily offers as a player meets them on a level-9 ship: the offer bar's buttons
// open the panels, the cards pay once and the panels show what was taken.
#include "play/PlayWorld.h"

#include <algorithm>

#include "data/save/MaroviaSaveModel.h"
#include "store/offers/GiftManager.h"

namespace play {
namespace {

class OfferPanelsPlay : public PlayTest {
 protected:
  static constexpr const char* Chain = "EndlessGiftPanel(Clone)/content/EndlessGiftCon/";
  static constexpr const char* Packs = "DailyGiftPanel(Clone)/dailyPayItemTrans/";

  void OpenBar() {
    Start("offers-running");
    // The endless round starts a second in (its saved cool-down is long over) and folds the bar anew.
    ASSERT_TRUE(RunUntil([] { return Marovia::GiftManager::I().IsStartEndlessGift(); }, 5.0)) << "no endless round";
    Run(1.0);
    TapWhenShown("giftBtnsCon/animaBtn");
    Run(1.0);  // the bar spreads out
  }
  int32_t ShownCards() const {
    int32_t n = 0;
    for (int i = 1; i <= 6; ++i) n += Shown(std::string(Chain) + "EndlessGiftItem_" + std::to_string(i)) ? 1 : 0;
    return n;
  }
  // The next day's start opens its own pop-ups (the sign-in among them): the back key closes them.
  void CloseLaunchPanels() {
    Run(2.0);
    auto popUpOpen = [this] {
      const auto names = OpenPanels();
      return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n != "ClickedWavePanel"; });
    };
    for (int i = 0; i < 6 && popUpOpen(); ++i) {
      Back();
      Run(1.0);
    }
    ASSERT_FALSE(popUpOpen());
  }
  void CloseReward() {
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "no reward pop-up";
    TapWhenShown("GetRewardPanel(Clone)/bgBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("GetRewardPanel"); }, 5.0));
  }
};

// Seven open rows: six cards show, a locked card only toasts, the free first card pays its coins,
// and the pop-up's close brings the panel back with the seventh row entering as the last card.
TEST_F(OfferPanelsPlay, TheEndlessChainPaysItsFirstCardAndAdvancesWhenTheRewardCloses) {
  OpenBar();
  TapWhenShown("EndlessBtn/EndlessBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("EndlessGiftPanel"); }, 5.0)) << "the endless button opens nothing";
  Run(0.5);
  EXPECT_EQ(ShownCards(), 6);
  const Marovia::BigNum before = Coins();
  TapWhenShown(std::string(Chain) + "EndlessGiftItem_3/btnCon/payBtn");
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("ToastPanel"); }, 3.0)) << "a locked card toasts";
  EXPECT_EQ(Coins(), before) << "a locked card pays nothing";
  TapWhenShown(std::string(Chain) + "EndlessGiftItem_1/btnCon/payBtn");
  CloseReward();
  EXPECT_EQ((Coins() - before).ToString(), "8.1k") << "twice the level's basic reward";
  EXPECT_TRUE(PanelOpen("EndlessGiftPanel")) << "the panel is back for the advance";
  Run(4.0);
  EXPECT_EQ(ShownCards(), 6) << "the seventh row entered";
  // The claimed card is parked last and now shows the seventh row, a free fuel pack.
  EXPECT_EQ(TextOf(std::string(Chain) + "EndlessGiftItem_1/slot_0/numText"), "+20");
  EXPECT_EQ(Marovia::GiftManager::I().EndlessGiftData->EndPayID, std::vector<int32_t>{1});
  TapWhenShown("EndlessGiftPanel(Clone)/content/closeBtn");
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("EndlessGiftPanel"); }, 3.0));
  // A row taken this round never shows again, whatever the panel's reopening.
  TapWhenShown("EndlessBtn/EndlessBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("EndlessGiftPanel"); }, 5.0));
  Run(0.5);
  EXPECT_EQ(TextOf(std::string(Chain) + "EndlessGiftItem_1/slot_0/numText"), "+10") << "the advert fuel row leads";
}

// The advert pack pays once a day: its claim reaches the first milestone, whose coins come with
// it as an extra; the card then reads "Purchased" and cannot be pressed, until the next day.
TEST_F(OfferPanelsPlay, TheDailyAdvertPackPaysWithItsMilestoneOnceADay) {
  OpenBar();
  const std::string tap = TapWhenShown("DailyBtn/DailyBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("DailyGiftPanel"); }, 5.0)) << "the daily button opens nothing: " << tap;
  Run(1.0);
  // The panel's own counters show what the player holds, certificates included.
  EXPECT_EQ(TextOf("DailyGiftPanel(Clone)/top/counters/empBtn/text"), std::to_string(Save().GetEmployeeCertificate()));
  EXPECT_EQ(TextOf("DailyGiftPanel(Clone)/top/counters/diamondBtn/text"), std::to_string(Save().GetDiamond()));
  const int32_t fuel = Save().GetOil();
  const Marovia::BigNum coins = Coins();
  TapWhenShown(std::string(Packs) + "pack_1/payBtn");
  CloseReward();
  EXPECT_EQ(Save().GetOil(), fuel + 10);
  EXPECT_EQ((Coins() - coins).ToString(), "40.5k") << "the pack's 5 and the milestone's 5 basic rewards";
  EXPECT_EQ(Marovia::GiftManager::I().GetExpDemand(), 1);
  EXPECT_EQ(TextOf(std::string(Packs) + "pack_1/payBtn/priceText"), "已购买") << "the play world speaks Chinese: Purchased";
  EXPECT_TRUE(Shown("DailyGiftPanel(Clone)/dailyCountTrans/count_1/btn/yesImage")) << "the milestone is marked";
  TapWhenShown(std::string(Packs) + "pack_1/payBtn");
  Run(1.0);
  EXPECT_FALSE(PanelOpen("GetRewardPanel")) << "a taken pack is inert";
  TapWhenShown("DailyGiftPanel(Clone)/top/closeBtn");
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("DailyGiftPanel"); }, 3.0)) << "the close plays the entrance backwards";
  Restart(14 * 3600.0);  // past midnight
  CloseLaunchPanels();
  TapWhenShown("giftBtnsCon/animaBtn");
  Run(1.0);
  const std::string again = TapWhenShown("DailyBtn/DailyBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("DailyGiftPanel"); }, 5.0)) << again;
  Run(1.0);
  EXPECT_NE(TextOf(std::string(Packs) + "pack_1/payBtn/priceText"), "Purchased") << "a new day opens the pack again";
  EXPECT_FALSE(Shown("DailyGiftPanel(Clone)/dailyCountTrans/count_1/btn/yesImage"));
}

// A fresh sailing-star round: the first tier is selected with empty slots and the pay area asks
// for choices; an option held by another slot is refused, a free one fills the slot, and the
// last filled slot turns the pay area to the price. Another tier starts empty. The tier buttons
// slide in at the opening, and the light follows the selected tier.
TEST_F(OfferPanelsPlay, TheSailingStarSlotsFillFromTheOptionsUntilThePriceShows) {
  OpenBar();
  TapWhenShown("SailingStarBtn/SailingStarBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("SailingStarGiftPanel"); }, 5.0)) << "the sailing-star button opens nothing";
  const std::string panel = "SailingStarGiftPanel(Clone)/";
  // The tier buttons slide in from the right; only the selected tier's light comes with them.
  EXPECT_FALSE(Shown(panel + "content/packBtnTran/pack_1")) << "the tier buttons wait off screen";
  Run(1.0);
  EXPECT_TRUE(Shown(panel + "content/packBtnTran/pack_3")) << "the last tier button arrived";
  EXPECT_TRUE(Shown(panel + "content/packBtnLightTran/light_1"));
  EXPECT_FALSE(Shown(panel + "content/packBtnLightTran/light_2"));
  const std::string slots = panel + "content/selectContent/page_1/slots/";
  EXPECT_EQ(TextOf(panel + "content/payBtn/selectText"), "选满所有格子后购买") << "fill every slot to buy";
  EXPECT_FALSE(Shown(panel + "content/payBtn/price"));
  EXPECT_FALSE(Shown(slots + "tier1_slot_2")) << "tier 1 has two slots";
  TapWhenShown(slots + "tier1_slot_0");
  TapWhenShown(panel + "goodsTranAnima/goodsTrans/option_0");
  Run(0.5);
  EXPECT_TRUE(Shown(slots + "tier1_slot_0/holder")) << "slot 0 holds the first option";
  EXPECT_FALSE(Shown(panel + "goodsTranAnima/goodsTrans/option_3")) << "tier 1 has three options";
  TapWhenShown(panel + "maskBtn");
  TapWhenShown(slots + "tier1_slot_1");
  TapWhenShown(panel + "goodsTranAnima/goodsTrans/option_0");
  Run(0.5);
  EXPECT_FALSE(Shown(slots + "tier1_slot_1/holder")) << "slot 0 already holds that option";
  TapWhenShown(panel + "goodsTranAnima/goodsTrans/option_2");
  Run(0.5);
  const auto* chosen = Marovia::GiftManager::I().GetSelectGoodsList(1);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->Count(), 2u);
  const int32_t* second = chosen->Find(1);
  ASSERT_NE(second, nullptr) << "slot 1 holds a choice";
  EXPECT_EQ(*second, 2) << "the certificates";
  EXPECT_TRUE(Shown(panel + "content/payBtn/price")) << "every slot filled: the price shows";
  EXPECT_FALSE(Shown(panel + "content/payBtn/selectText"));
  TapWhenShown(panel + "maskBtn");
  TapWhenShown(panel + "content/packBtnTran/pack_2/btn");
  Run(0.5);
  EXPECT_FALSE(Shown(panel + "content/payBtn/price")) << "tier 2 has no choice yet";
  EXPECT_TRUE(Shown(panel + "content/packBtnLightTran/light_2")) << "the light follows the selected tier";
  EXPECT_FALSE(Shown(panel + "content/packBtnLightTran/light_1"));
  TapWhenShown(panel + "content/closeBtn");
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("SailingStarGiftPanel"); }, 3.0));
  // The choices are kept for the round.
  TapWhenShown("SailingStarBtn/SailingStarBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("SailingStarGiftPanel"); }, 5.0));
  Run(0.5);
  EXPECT_TRUE(Shown(panel + "content/payBtn/price"));
}

}  // namespace
}  // namespace play
