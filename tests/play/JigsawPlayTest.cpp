#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

// The jigsaw opens at launch with two fragments waiting to complete its first row. The player
// closes its entry pop-up, opens it again from its HUD card and enters: the loading screen runs
// to its end, the jigsaw screen opens over a hidden HUD, the two fragments drop into place and the
// first row is paid (coins) and presented; the rules shown at the first visit close with a tap,
// and closing the screen brings the ship back.
TEST_F(PlayTest, TheJigsawScreenPlacesTheTakenFragmentsAndPaysTheCompletedRow) {
  Start("jigsaw-open");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("SignDayPanel") || PanelOpen("JigsawPuzzleEntryPanel"); }, 20.0));
  if (PanelOpen("SignDayPanel")) TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("JigsawPuzzleEntryPanel"); }, 20.0)) << "the opening files no entry pop-up";
  TapWhenShown("JigsawPuzzleEntryPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("JigsawPuzzleEntryPanel"); }, 5.0));
  Run(1.0);
  const std::string card = Tap("activityEntry_JigsawPuzzle");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("JigsawPuzzleEntryPanel"); }, 5.0)) << card;
  const Marovia::BigNum before = Coins();
  TapWhenShown("JigsawPuzzleEntryPanel(Clone)/content/enterBtn");

  ASSERT_TRUE(RunUntil([&] { return PanelOpen("ActivityLoadingPanel"); }, 5.0)) << "no loading screen";
  ASSERT_TRUE(RunUntil([&] { return Shown("JigsawPuzzlePanel(Clone)/board"); }, 10.0)) << "the jigsaw screen never opened";
  EXPECT_FALSE(PanelOpen("ActivityLoadingPanel")) << "the loading screen hides once it has finished";
  EXPECT_TRUE(Shown("JigsawPuzzlePanel(Clone)/rulesConBtn")) << "the rules come at the first visit";
  EXPECT_TRUE(Shown("JigsawPuzzlePanel(Clone)/cover")) << "the taken fragments are about to drop in";
  EXPECT_FALSE(Shown("JigsawPuzzlePanel(Clone)/board/fragmentItemCon/slot05/fragmentImg"));

  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 10.0)) << "the paid row is not presented";
  EXPECT_TRUE(Shown("JigsawPuzzlePanel(Clone)/board/fragmentItemCon/slot04/fragmentImg"));
  EXPECT_TRUE(Shown("JigsawPuzzlePanel(Clone)/board/fragmentItemCon/slot05/fragmentImg"));
  EXPECT_FALSE(Shown("JigsawPuzzlePanel(Clone)/board/fragmentItemCon/slot06/fragmentImg")) << "not taken yet";
  const auto& record = *Save().JigsawPuzzleSaveData;
  EXPECT_EQ(record.FragmentCompleteIds, (std::vector<int32_t>{1, 2, 3, 4, 5}));
  EXPECT_EQ(record.RewardIds, std::vector<int32_t>{1}) << "row 1 is paid once";
  EXPECT_GT(Coins().ToDouble(), before.ToDouble()) << "the row's coins";
  EXPECT_FALSE(Shown("activityEntry_JigsawPuzzle")) << "the HUD's content is hidden inside the activity";

  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("GetRewardPanel"); }, 5.0));
  TapWhenShown("JigsawPuzzlePanel(Clone)/rulesConBtn");
  Run(0.5);
  EXPECT_FALSE(Shown("JigsawPuzzlePanel(Clone)/rulesConBtn"));
  EXPECT_FALSE(Shown("JigsawPuzzlePanel(Clone)/cover")) << "the board is free again";
  EXPECT_TRUE(Save().TutorialData->JigsawPuzzle) << "the rules count as seen";
  // "Get more" leaves the activity for the game's introduction of the next event.
  TapWhenShown("JigsawPuzzlePanel(Clone)/getBtnCon/getBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("JigsawPuzzleEventPanel"); }, 5.0)) << "no event introduction";
  EXPECT_TRUE(Shown("activityEntry_JigsawPuzzle")) << "the HUD is back";
  EXPECT_FALSE(Shown("JigsawPuzzlePanel(Clone)/board"));
  EXPECT_FALSE(TextOf("JigsawPuzzleEventPanel(Clone)/content/desText").empty()) << "the introduction names the event's port";
  TapWhenShown("JigsawPuzzleEventPanel(Clone)/content/TakeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("JigsawPuzzleEventPanel"); }, 5.0));
}

}  // namespace
}  // namespace play
