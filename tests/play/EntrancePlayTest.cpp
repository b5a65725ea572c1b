// The offer entrance bar on the HUD and the first-purchase panel it opens, as a player meets them
// on a ship with the first-purchase, sailing-star and daily offers running.
#include <algorithm>

#include "play/PlayWorld.h"
#include "store/offers/GiftManager.h"

namespace play {
namespace {

class EntrancePlay : public PlayTest {
 protected:
  // Closes what the launch shows (the tap ripple stays on the overlay all game).
  void CloseLaunchPanels() {
    Run(2.0);
    auto popUpOpen = [this] {
      const auto names = OpenPanels();
      return std::any_of(names.begin(), names.end(), [](const std::string& n) { return n != "ClickedWavePanel"; });
    };
    for (int i = 0; i < 6 && popUpOpen(); ++i) {
      Run(1.0);
      Back();
      Run(1.0);
    }
    ASSERT_FALSE(popUpOpen());
  }
  void OpenFirstPurchase() {
    Tap("giftBtnsCon/animaBtn");
    Run(1.0);
    TapWhenShown("FirstGiftBtn/FirstGiftBtn");
    ASSERT_TRUE(RunUntil([this] { return PanelOpen("FirstGiftPanel"); }, 3.0));
    Run(1.0);  // the pop-in
  }
  // The kind whose icon the folded slot shows; empty when none or more than one shows.
  std::string FoldedIcon() const {
    std::string shown;
    int count = 0;
    for (const char* kind : {"FirstGiftBtn", "SailingStarBtn", "DailyBtn"}) {
      if (!Shown(std::string("giftLayout/") + kind)) continue;
      shown = kind;
      ++count;
    }
    return count == 1 ? shown : std::string();
  }
};

// Three offers fold into one slot that cycles every 5 s; unfolding shows all three, and folding
// again resumes the cycle with the icon that showed last.
TEST_F(EntrancePlay, ThreeOffersFoldIntoOneCyclingSlotThatUnfoldsAndFoldsAgain) {
  Start("voyage-ready");
  CloseLaunchPanels();
  ASSERT_TRUE(Shown("giftBtnsCon/animaBtn")) << "three offers run: the bar is folded";
  EXPECT_FALSE(Shown("giftBtnsCon/GiftConHideBtn"));
  const std::string first = FoldedIcon();
  ASSERT_FALSE(first.empty()) << "one icon at a time";
  ASSERT_TRUE(RunUntil([&] { return FoldedIcon() != first && !FoldedIcon().empty(); }, 6.0)) << "the slot did not cycle";
  const std::string second = FoldedIcon();

  Tap("giftBtnsCon/animaBtn");
  Run(1.0);
  for (const char* kind : {"FirstGiftBtn/FirstGiftBtn", "SailingStarBtn", "DailyBtn"}) EXPECT_TRUE(Shown(kind)) << kind;
  EXPECT_TRUE(Shown("giftBtnsCon/GiftConHideBtn"));
  EXPECT_FALSE(Shown("giftBtnsCon/animaBtn"));
  Run(6.0);
  EXPECT_TRUE(FoldedIcon().empty()) << "nothing cycles while unfolded";

  Tap("giftBtnsCon/GiftConHideBtn");
  Run(1.0);
  EXPECT_TRUE(Shown("giftBtnsCon/animaBtn"));
  EXPECT_EQ(FoldedIcon(), second) << "the cycle goes on from the icon that showed last";
}

// Before any purchase the panel invites one (the play world speaks Chinese): no tag; paying leads away and
// closes the panel, while the offer and its HUD button stay.
TEST_F(EntrancePlay, TheFirstPurchasePanelBeforeAnyPurchaseLeadsAwayAndKeepsTheOffer) {
  Start("voyage-ready");
  CloseLaunchPanels();
  OpenFirstPurchase();
  EXPECT_EQ(TextOf("FirstGiftPanel(Clone)/content/payBtn/priceText"), "去充值") << "the recharge invitation";
  EXPECT_FALSE(Shown("FirstGiftPanel(Clone)/content/payBtn/TagTips"));
  EXPECT_EQ(TextOf("FirstGiftPanel(Clone)/content/awardItem0/numText"), "+100") << "the pack's diamonds";
  TapWhenShown("FirstGiftPanel(Clone)/content/payBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("FirstGiftPanel"); }, 3.0));
  EXPECT_TRUE(Marovia::GiftManager::I().FirstGiftIsShowBtn());
  EXPECT_TRUE(Shown("FirstGiftBtn/FirstGiftBtn"));
}

// The back key closes the panel when no tutorial runs.
TEST_F(EntrancePlay, TheBackKeyClosesTheFirstPurchasePanel) {
  Start("voyage-ready");
  CloseLaunchPanels();
  OpenFirstPurchase();
  Back();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("FirstGiftPanel"); }, 3.0));
}

}  // namespace
}  // namespace play
