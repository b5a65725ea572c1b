// The daily features as a player meets them on a level-12 ship that has never signed in
// (tests/fixtures/saves/daily-open: leisure-open without its sign-in record): the sign-in that
// opens by itself, the lucky wheel's free spin and the guest lottery's free draw.
#include <gtest/gtest.h>

#include "data/records/CollectionRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "play/PlayWorld.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

class DailyPlayTest : public PlayTest {
 protected:
  // Brings the game to the bare HUD with the day still unsigned: the sign-in is closed, not
  // accepted, so no gift changes the balances. Call it first in a test, since it also starts the
  // save.
  void StartAndSkipSignIn() {
    Start("daily-open");
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SignDayPanel"); }, 20.0));
    TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
    // The next offer follows the sign-in in the queue, so the sign-in has to be gone before
    // ClosePackIfUp looks for the bundle.
    ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("SignDayPanel"); }, 5.0));
    // The start-up queue goes on with the skin-merge bundle and the staff automation offer.
    EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
    Run(2.0);
    // Optional, unlike the two panels before it: a launch without this offer goes on as well.
    if (PanelOpen("EmployeeAutomationPanel")) TapWhenShown("EmployeeAutomationPanel(Clone)/content/CloseBtn");
    Run(1.0);
  }
};

TEST_F(DailyPlayTest, TheSignInOpensByItselfGrantsDayOneAndStaysShutTheSameDay) {
  Start("daily-open");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("SignDayPanel"); }, 20.0)) << "the start-up queue offers it";
  Run(kSettleSeconds);
  // Titles are compared through their text keys, not literal words. Day 1 reads as today, while
  // day 2 takes its number as an argument.
  EXPECT_EQ(TextOf("SignDayPanel(Clone)/content/ItemContentSmall/Day1/title"), Marovia::HudText::Get("Signin_des_today"));
  EXPECT_EQ(TextOf("SignDayPanel(Clone)/content/ItemContentSmall/Day2/title"),
            Marovia::HudText::Format("Signin_des_days", sys::MakeArgs(2)));
  EXPECT_EQ(TextOf("SignDayPanel(Clone)/content/SignBtn/text"), Marovia::HudText::Get("Task_button_receive"));
  // Both balances are read before the tap, as signing pays at once. Coins are kept as text, so the
  // later check proves that they changed, not by how much.
  const int32_t diamonds = Save().PropertySaveData->Diamond;
  const std::string coins = Coins().ToString();
  TapWhenShown("SignDayPanel(Clone)/content/SignBtn");
  EXPECT_TRUE(RunUntil([] { return PanelOpenNamed("GetRewardPanel"); }, 5.0)) << "the day's gift is shown";
  EXPECT_FALSE(PanelOpen("SignDayPanel"));
  EXPECT_EQ(Save().SignDaySaveData->SignDayIndex, 1);
  EXPECT_EQ(Save().PropertySaveData->Diamond, diamonds) << "day 1 gives coins only";
  EXPECT_NE(Coins().ToString(), coins);
  Restart(600.0);
  // That a panel stays away can only be judged after waiting: the run gives the start-up queue 15
  // s to offer the sign-in again. The index is then read from the reloaded save, where it must
  // still be 1.
  Run(15.0);
  EXPECT_FALSE(PanelOpen("SignDayPanel")) << "signed today: no second offer";
  EXPECT_EQ(Save().SignDaySaveData->SignDayIndex, 1);
}

TEST_F(DailyPlayTest, TheWheelsFreeSpinTurnsWinsTheFirstSlotAndShowsThePrizeAfterTheSpin) {
  StartAndSkipSignIn();
  TapWhenShown("RewardWheelBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("RewardWheelPanel"); }, 5.0));
  Run(kSettleSeconds);
  EXPECT_TRUE(Shown("RewardWheelPanel(Clone)/content/FreeTimeTips"));
  EXPECT_TRUE(Shown("RewardWheelPanel(Clone)/content/wheel/slots/Slot7")) << "pool 0 has eight slots";
  TapWhenShown("RewardWheelPanel(Clone)/content/DrawBtn");
  Run(1.0);
  // Read one second into the spin, long before the prize pop-up: the result is already in the
  // save, and the turning wheel only plays it out. The list holds exactly one entry, id 0.
  EXPECT_EQ(Save().RewardWheelSaveData->curShowWheelRewardIds, std::vector<int32_t>{0}) << "won as the spin starts";
  Tap("RewardWheelPanel(Clone)/content/CloseBtn");
  EXPECT_TRUE(PanelOpen("RewardWheelPanel")) << "a turning wheel cannot be closed";
  EXPECT_FALSE(PanelOpen("GetRewardPanel")) << "the prize shows once the wheel has stood";
  // The wait covers the rest of the spin. Only then does the prize replace the wheel panel, which
  // the next check expects closed.
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("GetRewardPanel"); }, 10.0));
  EXPECT_FALSE(PanelOpen("RewardWheelPanel"));
  EXPECT_EQ(Save().RewardWheelSaveData->TurnTimes, 1);
  EXPECT_FALSE(Save().RewardWheelSaveData->isFirstTurn);
}

TEST_F(DailyPlayTest, TheLotterysFreeDrawRunsItsLampsPaysAndOffersTheAdvertDraw) {
  StartAndSkipSignIn();
  TapWhenShown("guestLotteryBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("GuestLotteryPanel"); }, 5.0));
  Run(kSettleSeconds);
  EXPECT_TRUE(Shown("GuestLotteryPanel(Clone)/content/FreeBtn/FreeText"));
  EXPECT_TRUE(Shown("GuestLotteryPanel(Clone)/content/lotteryBgCon/Cell25")) << "the board holds 26 cells";
  // Only the price label is checked; no paid draw is made, so the counts below come from the free
  // draw alone.
  EXPECT_EQ(TextOf("GuestLotteryPanel(Clone)/content/PayBtn/DiamondNum"), "-50");
  TapWhenShown("GuestLotteryPanel(Clone)/content/FreeBtn");
  Run(1.0);
  // One second after the tap the lamps still run, yet the cycle is already counted. The refused
  // close below depends on this moment too: it must come before the draw ends.
  EXPECT_EQ(Save().GuestLotterySaveData->LotteryCycleCount, 1) << "paid as the draw starts";
  Tap("GuestLotteryPanel(Clone)/content/closeBtn");
  EXPECT_TRUE(PanelOpen("GuestLotteryPanel")) << "a running draw cannot be closed";
  // A fixed run, not a wait for a condition: it lets the lamps and whatever follows them finish,
  // so that the button has changed to its advert form.
  Run(12.0);
  EXPECT_TRUE(Shown("GuestLotteryPanel(Clone)/content/FreeBtn/AdText")) << "the advert draw comes next";
  EXPECT_EQ(Save().GuestLotterySaveData->StartFreeCount, 1);
  // A role beside the board opens its four-star details.
  std::string role;
  // When the container is not shown the loop is skipped, role stays empty and the assertion below
  // reports it. Otherwise the loop stops at the first match.
  if (engine::GameObject* roles = FindShown("GuestLotteryPanel(Clone)/content/RoleShredCon"))
    for (int i = 0; i < roles->transform()->childCount() && role.empty(); ++i) {
      engine::GameObject* item = roles->transform()->GetChild(i)->gameObject();
      // rfind with position 0 tests for a prefix: "Role7" matches, "MyRole" does not. Inactive
      // children are passed over, since the item has to be tapped next.
      if (item->activeSelf() && item->name().rfind("Role", 0) == 0) role = item->name();
    }
  ASSERT_FALSE(role.empty()) << "no role beside the board";
  TapWhenShown("GuestLotteryPanel(Clone)/content/RoleShredCon/" + role + "/visitorBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("FourStarsDetailsPanel"); }, 5.0)) << "the role item opens nothing";
  TapWhenShown("FourStarsDetailsPanel(Clone)/content/desCloseBtn");
  // The details have to be gone before the lottery's own close button is tapped.
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("FourStarsDetailsPanel"); }, 5.0));
  // The same button that was refused during the draw now closes the panel, so the lock ends with
  // the draw.
  TapWhenShown("GuestLotteryPanel(Clone)/content/closeBtn");
  EXPECT_TRUE(RunUntil([] { return !PanelOpenNamed("GuestLotteryPanel"); }, 5.0));
}

}  // namespace
}  // namespace play
