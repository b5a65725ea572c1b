#include "common/bignum/BigNum.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "play/PlayWorld.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

// The race is open and its page was seen before; its record waits for a round. A tap on its HUD
// card enters it: the first round starts on row 0 against four rivals and the race screen shows
// the target, the player's track on top and a track per rival. Nothing was earned since the round
// began, so no ship sails and the close button leaves at once; the diners' payments count for the
// race while the player is away.
TEST_F(PlayTest, TheRaceCardStartsARoundAndTheScreenClosesAtOnceWithoutNewEarnings) {
  Start("race-open");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_Leaderboard"); }, 20.0)) << "no race card";
  Run(2.0);
  const std::string card = Tap("activityEntry_Leaderboard");
  ASSERT_TRUE(RunUntil([&] { return Shown("LeaderboardPanel(Clone)/content/playerRaceTrack"); }, 10.0)) << card;
  const auto& race = *Save().LeaderboardSaveData;
  EXPECT_EQ(race.Round, 0);
  EXPECT_EQ(race.Status, MaroviaCommon::LeaderboardStatus::Open);
  ASSERT_EQ(race.AIDatas.size(), 4u);
  EXPECT_EQ(TextOf("LeaderboardPanel(Clone)/target/targetValueText"), race.TargetCash.ToString());
  const std::string name = TextOf("LeaderboardPanel(Clone)/content/playerRaceTrack/playerNameText");
  EXPECT_TRUE(!name.empty() && name != "Rank_des_name") << "the player's own name text: " << name;
  EXPECT_FALSE(TextOf("LeaderboardPanel(Clone)/content/aiRaceTrack1/playerNameText").empty()) << "rivals have names";
  EXPECT_TRUE(Shown("LeaderboardPanel(Clone)/content/playerRaceTrack/chestCon")) << "first place has a chest";
  EXPECT_FALSE(Shown("LeaderboardPanel(Clone)/rulesConBtn")) << "the rules were seen";
  EXPECT_FALSE(Shown("activityEntry_Leaderboard")) << "the HUD's content is hidden inside the activity";

  TapWhenShown("LeaderboardPanel(Clone)/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_Leaderboard"); }, 5.0)) << "closing brings the ship back";
  EXPECT_FALSE(Shown("LeaderboardPanel(Clone)/content/playerRaceTrack"));
  const double before = race.EarnCash.ToDouble();
  Tend(60.0);
  EXPECT_GT(race.EarnCash.ToDouble(), before) << "the diners' payments count for the race";
  EXPECT_EQ(race.PlayerData->Ranking, 0) << "the first round keeps the player ahead";
}

// A podium chest previews its place's reward as the table gives it ("+30" coins of row 1),
// and on a first visit of round 0 the rules open by themselves; closing them starts the race
// tutorial, after which the presenter is back.
TEST_F(PlayTest, TheRaceRulesOpenAtTheFirstVisitAndAChestPreviewsItsReward) {
  Start("race-open");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_Leaderboard"); }, 20.0));
  Save().TutorialData->Leaderboard = false;
  Run(2.0);
  Tap("activityEntry_Leaderboard");
  ASSERT_TRUE(RunUntil([&] { return Shown("LeaderboardPanel(Clone)/rulesConBtn"); }, 10.0)) << "no rules at the first visit";
  TapWhenShown("LeaderboardPanel(Clone)/rulesConBtn");
  Run(0.5);
  EXPECT_FALSE(Shown("LeaderboardPanel(Clone)/rulesConBtn"));
  // The race tutorial speaks through the rank bubble, moved over the overlay: each tap of the
  // background brings the next line, the seventh points at the rules button, the eighth ends it.
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("TutorialPanel"); }, 2.0)) << "the race tutorial opens";
  EXPECT_TRUE(Save().TutorialData->Leaderboard) << "set when it opens";
  const char* kLine = "TutorialPanel(Clone)/leaderboardPresenter(Clone)/popBg/text";
  for (const char* key : {"Rank_text_1", "Rank_text_2", "Rank_text_3", "Rank_text_4"}) {
    Run(0.5);
    EXPECT_EQ(TextOf(kLine), Marovia::HudText::Get(key)) << key;
    Tap("TutorialPanel(Clone)/bgBtn");
  }
  for (int i = 0; i < 2; ++i) {
    Run(0.5);
    Tap("TutorialPanel(Clone)/bgBtn");
  }
  Run(0.5);
  EXPECT_TRUE(Shown("TutorialPanel(Clone)/activityTutorialText")) << "the rules tip";
  Tap("TutorialPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 2.0));
  Run(0.5);
  EXPECT_FALSE(Shown("leaderboardPresenter(Clone)")) << "the copy went with the overlay";
  EXPECT_TRUE(Shown("LeaderboardPanel(Clone)/leaderboardPresenter")) << "the tutorial gives the presenter back";
  TapWhenShown("LeaderboardPanel(Clone)/content/playerRaceTrack/chestCon/chestBtn");
  Run(0.5);
  EXPECT_TRUE(Shown("LeaderboardPanel(Clone)/rewardCon"));
  EXPECT_EQ(TextOf("LeaderboardPanel(Clone)/rewardCon/resText"), "+30");
  Run(2.0);
  EXPECT_FALSE(Shown("LeaderboardPanel(Clone)/rewardCon")) << "the bubble shrinks away";
  TapWhenShown("LeaderboardPanel(Clone)/presenterBtn");
  Run(0.5);
  EXPECT_NE(TextOf("LeaderboardPanel(Clone)/leaderboardPresenter/tipsCon/tipsText").find("1k"), std::string::npos)
      << TextOf("LeaderboardPanel(Clone)/leaderboardPresenter/tipsCon/tipsText");
  TapWhenShown("LeaderboardPanel(Clone)/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_Leaderboard"); }, 5.0));
}

// The player reached the target of a running round: entering the race ends the round, pays the
// first place's coins, sails the player's ship over the line with its ribbon and starts the chest
// ceremony, whose chest opens by itself after its jumps; the reward pop-up presents the coins and
// leaves the race. The close button does nothing meanwhile, and the round goes on to its preview.
TEST_F(PlayTest, AWonRoundPaysAndEndsInTheChestCeremony) {
  Start("race-won");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_Leaderboard"); }, 20.0));
  Run(2.0);
  const Marovia::BigNum before = Coins();
  Tap("activityEntry_Leaderboard");
  ASSERT_TRUE(RunUntil([&] { return Shown("LeaderboardPanel(Clone)/content/playerRaceTrack"); }, 10.0));
  const auto& race = *Save().LeaderboardSaveData;
  EXPECT_EQ(race.Status, MaroviaCommon::LeaderboardStatus::WaitToPreview) << "the shown result closes the round";
  EXPECT_NEAR(Coins().ToDouble() - before.ToDouble(), 30.0 * 50.0, 1e-6) << "30 x the level's basic reward";
  TapWhenShown("LeaderboardPanel(Clone)/closeBtn");
  Run(0.2);
  EXPECT_TRUE(Shown("LeaderboardPanel(Clone)/content")) << "a paid round leaves through its reward pop-up";
  ASSERT_TRUE(RunUntil([&] { return Shown("LeaderboardPanel(Clone)/content/playerRaceTrack/ribbonAnim"); }, 5.0));
  ASSERT_TRUE(RunUntil([&] { return Shown("LeaderboardPanel(Clone)/showChestView"); }, 5.0)) << "no ceremony";
  EXPECT_FALSE(TextOf("LeaderboardPanel(Clone)/showChestView/group/rankCon/rankTitle").empty()) << "the first place's title";
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 15.0)) << "the chest never opened";
  EXPECT_NEAR(Coins().ToDouble() - before.ToDouble(), 1500.0, 1e-6) << "presenting pays nothing more";
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_Leaderboard"); }, 5.0)) << "the reward pop-up leaves the race";
  Run(2.0);
  EXPECT_EQ(race.Status, MaroviaCommon::LeaderboardStatus::Preview);
  EXPECT_EQ(race.LastRoundRanking, 0);
}

}  // namespace
}  // namespace play
