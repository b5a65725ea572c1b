// What the daily features show beside their grants: a sign-in card's description bubble, and the
// role shreds of a lottery draw flying from their cells to the role beside the board.
#include <string>

#include "engine/core/GameObject.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

class DailyExtrasPlay : public PlayTest {
 protected:
  // Both card tests read the one bubble through this path: Shown on the node itself tells whether
  // it is up, and "/view/text" below it holds the words.
  static constexpr const char* kReadMe = "SignDayPanel(Clone)/content/readmeView";
};

TEST_F(DailyExtrasPlay, ATappedSignInCardShowsItsDescriptionBubbleForAMoment) {
  Start("daily-open");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SignDayPanel"); }, 20.0));
  Run(kSettleSeconds);
  EXPECT_FALSE(Shown(kReadMe));
  Tap("SignDayPanel(Clone)/content/ItemContentSmall/Day2");
  Run(0.4);
  ASSERT_TRUE(Shown(kReadMe));
  EXPECT_EQ(TextOf(std::string(kReadMe) + "/view/text"), "一把钻石");  // day 2: "A handful of diamonds"
  // With the 0.4 s before the first check, the bubble has had 2.4 s since the tap. It must be gone
  // here, because the next tap uses the same view and its check would otherwise pass on the old
  // bubble.
  Run(2.0);
  EXPECT_FALSE(Shown(kReadMe)) << "the bubble goes by itself";

  Tap("SignDayPanel(Clone)/content/ItemLastBigCard");
  Run(0.4);
  ASSERT_TRUE(Shown(kReadMe));
  EXPECT_EQ(TextOf(std::string(kReadMe) + "/view/text"), "本周大礼：一位特别来宾");  // the seventh day's
  // Signing closes this panel and opens the reward, so finding it still open after two card taps
  // shows that neither tap signed.
  EXPECT_TRUE(PanelOpen("SignDayPanel")) << "a card's tap signs nothing";
}

TEST_F(DailyExtrasPlay, TheDrawsRoleShredsFlyToTheirRoleAndTheBoardComesBack) {
  Start("daily-open");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SignDayPanel"); }, 20.0));
  TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("SignDayPanel"); }, 5.0));
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Run(2.0);
  // This offer may or may not come, so it is closed only when up. The 2 s before gives it time to
  // open.
  if (PanelOpen("EmployeeAutomationPanel")) TapWhenShown("EmployeeAutomationPanel(Clone)/content/CloseBtn");
  Run(1.0);
  TapWhenShown("guestLotteryBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("GuestLotteryPanel"); }, 5.0));
  TapWhenShown("GuestLotteryPanel(Clone)/content/FreeBtn");
  // Checked straight after the tap, so an icon found by the next wait belongs to this draw.
  EXPECT_FALSE(Shown("GuestLotteryPanel(Clone)/AnimaIcon(Clone)")) << "nothing flies while the lamps run";
  ASSERT_TRUE(RunUntil([this] { return Shown("GuestLotteryPanel(Clone)/AnimaIcon(Clone)"); }, 12.0))
      << "no shred left its cell";
  EXPECT_TRUE(RunUntil([this] { return !Shown("GuestLotteryPanel(Clone)/AnimaIcon(Clone)"); }, 3.0)) << "it landed";
  // The same button carries the free draw and then the advert draw; its AdText child tells which
  // one is on offer.
  EXPECT_TRUE(RunUntil([this] { return Shown("GuestLotteryPanel(Clone)/content/FreeBtn/AdText"); }, 5.0))
      << "the board came back with the advert draw";
}

}  // namespace
}  // namespace play
