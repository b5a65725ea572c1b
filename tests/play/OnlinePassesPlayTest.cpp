/*
 * Plays the two seasonal passes on a level-12 ship as a player would, from the HUD buttons to the
 * panels and their rewards. The fixture puts its own seasonal settings in place, starts the saved
 * ship and clears the launch pop-ups, so that the first tap lands on the HUD. The tests then find
 * objects by path and let game time pass with Run and RunUntil, because panels, entrances and
 * online minutes move on only as the game runs. A claim is judged by the coins it adds, a purchase
 * by the lock that drops and the store simulator's list.
 */
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/web/WebRequest.h"
#include "platform/sim/BriselBillingSim.h"
#include "play/PlayWorld.h"
#include "runtime/time/DateTime.h"
#include "seasonal/settings/SeasonalSettings.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

// The level-12 ship of tests/fixtures/saves/leisure-open (saved 2026-12-28) with the online-time
// pass and the Halloween pass switched on, the Halloween window around that date. The bundled
// tables give the online-time pass a season running then, and the Halloween pass three days.
class OnlinePassesPlay : public PlayTest {
 protected:
  // Must be void, since ASSERT_TRUE returns without a value. A fatal failure leaves only this
  // helper, and the calling test carries on after it.
  void StartWithPasses(bool timePass, bool halloween) {
    Marovia::SeasonalSettings s;
    s.timePassCardLvSwitch = timePass;
    s.hallowmasSwitch = halloween;
    // The window has to enclose the save's date: 2026-12-28 lies between 2026-12-01 and
    // 2027-01-31.
    s.halloweenBeginDate = sys::DateTime(2026, 12, 1);
    s.halloweenEndDate = sys::DateTime(2027, 1, 31);
    // The override goes in before Start, so the launch already finds these switches and dates when
    // it decides which buttons to show.
    Marovia::SeasonalSettings::Override(s);
    Start("leisure-open");
    // A sign-in offered at start is closed first.
    if (RunUntil([this] { return PanelOpen("SignDayPanel"); }, 5.0)) {
      TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
      ASSERT_TRUE(RunUntil([this] { return !PanelOpen("SignDayPanel"); }, 5.0));
    }
    // Unlike the sign-in before it and the automation pop-up after it, which may stay away, this
    // bundle is expected at each start. The three are closed in the order in which they are waited
    // for.
    EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
    // So is the staff automation pop-up this ship's start queue offers.
    if (RunUntil([this] { return PanelOpen("EmployeeAutomationPanel"); }, 10.0)) {
      TapWhenShown("EmployeeAutomationPanel(Clone)/content/CloseBtn");
      ASSERT_TRUE(RunUntil([this] { return !PanelOpen("EmployeeAutomationPanel"); }, 5.0));
    }
  }
};

TEST_F(OnlinePassesPlay, TheHalloweenButtonOpensThePreviewAndADayWhoseFirstRewardIsClaimed) {
  StartWithPasses(false, true);
  ASSERT_TRUE(Shown("HalloweenBtn")) << "the pass runs for a level-12 ship";
  EXPECT_TRUE(Shown("HalloweenBtn/TagTips")) << "day 1's reward of no minutes waits";
  EXPECT_FALSE(Shown("TimePassCardBtn")) << "its switch is off";

  // TapWhenShown returns a line telling what was tapped and what opened. It is kept for the
  // failure message.
  const std::string tapped = TapWhenShown("HalloweenBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("HalloweenPreviewPanel"); }, 5.0)) << "no preview: " << tapped;
  EXPECT_TRUE(Shown("previewItem_1/enterBtn")) << "day 1 is open";
  EXPECT_TRUE(Shown("previewItem_2/cdBtn")) << "day 2 opens on the next played date";
  EXPECT_FALSE(TextOf("previewItem_2/cdBtn/cdText").empty()) << "the countdown to day 2";
  // The cards rise into place one after another, then the rule strip fades in.
  auto alphaOf = [this](const std::string& path) {
    // A card that is not shown, or has no CanvasGroup, gives -1. No real alpha has that value, so
    // the later comparison with 1 fails instead of passing by accident.
    engine::GameObject* go = FindShown(path);
    auto* group = go ? go->GetComponent<engine::CanvasGroup>() : nullptr;
    return group ? group->alpha() : -1.0f;
  };
  auto cardY = [this](const std::string& path) {
    // The fallback is 1 for the same reason: a missing card must not read as 0, the resting height
    // checked below.
    engine::GameObject* go = FindShown(path);
    auto* rect = go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
    return rect ? rect->anchoredPosition().y : 1.0f;
  };
  // Read straight after the panel opens, with no Run in between. Any wait added before these two
  // lines lets the entrance advance and can make them fail.
  EXPECT_LT(alphaOf("previewItem_3"), 1.0f) << "the last card is still entering";
  EXPECT_LT(alphaOf("HalloweenPreviewPanel(Clone)/main/ruleCon"), 1.0f);
  Run(1.5);
  for (const char* card : {"previewItem_1", "previewItem_2", "previewItem_3"}) {
    EXPECT_FLOAT_EQ(alphaOf(card), 1.0f) << card;
    EXPECT_FLOAT_EQ(cardY(card), 0.0f) << card;
  }
  EXPECT_FLOAT_EQ(alphaOf("HalloweenPreviewPanel(Clone)/main/ruleCon"), 1.0f) << "the rule strip shows last";

  TapWhenShown("previewItem_1/enterBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("HalloweenPanel"); }, 5.0)) << "the pass panel did not open";
  // The pass panel takes the preview's place; the two do not stay open together.
  EXPECT_FALSE(PanelOpen("HalloweenPreviewPanel"));
  EXPECT_TRUE(Shown("HalloweenPanel(Clone)/main/ruleImageBtn")) << "the rule picture at the first opening";
  // The picture is tapped away before the day tabs are used.
  TapWhenShown("HalloweenPanel(Clone)/main/ruleImageBtn");
  Run(0.2);
  EXPECT_FALSE(Shown("HalloweenPanel(Clone)/main/ruleImageBtn"));
  EXPECT_EQ(TextOf("HalloweenPanel(Clone)/main/dayTitleText"), Marovia::HudText::Get("Halloween_title_trick"));

  // A locked day pops the time left until it opens.
  TapWhenShown("HalloweenPanel(Clone)/main/tagBar/tag2");
  Run(0.1);
  EXPECT_TRUE(Shown("HalloweenPanel(Clone)/main/unlockView"));
  EXPECT_FALSE(TextOf("HalloweenPanel(Clone)/main/unlockView/unlockText").empty());

  TapWhenShown("HalloweenPanel(Clone)/main/tagBar/tag1");
  Run(3.0);
  // Taken right before the tap, so the difference holds the claim alone, whatever the save already
  // had: 500 more coins for day 1's first reward.
  const Marovia::BigNum coins = Coins();
  const std::string claimed = TapWhenShown("freeCard_1");
  Run(1.0);
  EXPECT_EQ(Coins() - coins, Marovia::BigNum(500)) << claimed;
  EXPECT_TRUE(Shown("freeCard_1/collectedImage"));
  // The same tag was up before the claim, so it is the claim that clears it.
  EXPECT_FALSE(Shown("HalloweenBtn/TagTips")) << "nothing else to claim";

  // The back key closes what is on top (the reward pop-up first), then the pass panel.
  for (int i = 0; i < 4 && PanelOpen("HalloweenPanel"); ++i) {
    // Four presses at most, a second apart. The loop checks the panel before each one, so no press
    // is spent once the pass panel has gone.
    Back();
    Run(1.0);
  }
  EXPECT_FALSE(PanelOpen("HalloweenPanel")) << "the back key closes the panel";
}

TEST_F(OnlinePassesPlay, TheOnlineTimePassCountsWhileTheGameRunsAndPaysAReachedReward) {
  StartWithPasses(true, false);
  ASSERT_TRUE(Shown("TimePassCardBtn")) << "a season runs on the saved date";
  EXPECT_FALSE(Shown("HalloweenBtn"));
  const std::string tapped = TapWhenShown("TimePassCardBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("TimePassCardPanel"); }, 5.0)) << "no panel: " << tapped;
  EXPECT_TRUE(Shown("timePassTag_1"));
  EXPECT_TRUE(Shown("freeReward_1/lockImage")) << "no online units yet";
  EXPECT_NE(TextOf("TimePassCardPanel(Clone)/main/onlineTimeText"), "Max") << "below the last reward's need";

  // Ten checks of 6 s reach the first reward.
  ASSERT_TRUE(RunUntil([this] { return Shown("freeReward_1/tagTips"); }, 90.0)) << "the reward did not ripen";
  // Ten checks take 10 x 6 = 60 s, inside the 90 s limit. The HUD tag is read in the same moment
  // as the reward's own tag, so both have to appear together while the panel is open.
  EXPECT_TRUE(Shown("TimePassCardBtn/TagTips"));
  const Marovia::BigNum coins = Coins();
  const std::string claimed = TapWhenShown("freeReward_1");
  Run(1.0);
  EXPECT_EQ(Coins() - coins, Marovia::BigNum(300)) << claimed;
  EXPECT_TRUE(Shown("freeReward_1/collectedImage"));
  // Claiming from the free row leaves the premium lock in place.
  EXPECT_TRUE(Shown("TimePassCardPanel(Clone)/main/vipLockImage")) << "the premium card is not bought";
}

// The premium card is sold through the store: a card the store was never given could not be bought.
TEST_F(OnlinePassesPlay, TheOnlineTimePassPremiumCardIsBoughtThroughTheStoreAndItsLockDropsInTheOpenPanel) {
  StartWithPasses(true, false);
  Command("signin", "");
  TapWhenShown("TimePassCardBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("TimePassCardPanel"); }, 5.0));
  ASSERT_TRUE(Shown("TimePassCardPanel(Clone)/main/vipLockImage"));
  const std::string tapped = TapWhenShown("TimePassCardPanel(Clone)/main/payBtn");
  ASSERT_TRUE(RunUntil([this] {
    // Each check first waits for the running web transfers, so the lock is not judged while an
    // answer is still on its way.
    engine::WebRequest::WaitForTransfers();
    return !Shown("TimePassCardPanel(Clone)/main/vipLockImage");
  }, 10.0)) << "the premium card was not granted: " << tapped;
  // One tap must leave exactly one purchase with the store. It also shows that the lock dropped
  // through a sale and not by a change in the panel alone.
  EXPECT_EQ(platform::BriselBillingSim::Get().Data().purchases.size(), 1u);
  Back();
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("TimePassCardPanel"); }, 5.0));
  // Opening the panel again within the same run shows that the card outlives the panel in which it
  // was bought.
  TapWhenShown("TimePassCardBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("TimePassCardPanel"); }, 5.0));
  EXPECT_FALSE(Shown("TimePassCardPanel(Clone)/main/vipLockImage")) << "the bought card was not kept";
}

}  // namespace
}  // namespace play
