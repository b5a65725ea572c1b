#include <cmath>

#include "common/records/ActivityRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

using AId = MaroviaCommon::ActivityId;
using St = MaroviaCommon::ActivityDetailStatus;

St GridStatus(Marovia::MaroviaSaveModel& save) {
  for (const auto& [id, group] : save.ActivityCarouselSaveData->GroupDic)
    for (const auto& entry : group->Activities)
      if (entry->Id == AId::GridBasedGame) return entry->Status;
  return static_cast<St>(-1);
}

// The ship at level 17 sees the grid dig coming: its button is on the HUD and its entry pop-up
// comes at launch, which cannot be entered yet. The level-up to 18 opens it and its entry pop-up
// comes by itself; three days later the game starts with its end pop-up, and the bottle sort counts
// down.
TEST_F(PlayTest, TheGridDigShowsItsButtonOpensAtTheLevelUpAndEndsWithItsEndPopUp) {
  Start("activity-level-up");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("OpenGridEntryPanel"); }, 15.0)) << "no entry pop-up at launch";
  EXPECT_TRUE(Shown("activityEntry_GridBasedGame")) << "no grid dig button on the HUD";
  EXPECT_EQ(GridStatus(Save()), St::LvPreview);
  Run(1.0);
  Tap("OpenGridEntryPanel(Clone)/content/enterBtn");
  Run(0.5);
  EXPECT_TRUE(PanelOpen("OpenGridEntryPanel")) << "a level preview cannot be entered";
  TapWhenShown("OpenGridEntryPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("OpenGridEntryPanel"); }, 5.0));
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  // The button shows the same pop-up again.
  Run(1.0);
  const std::string tapped = Tap("activityEntry_GridBasedGame");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("OpenGridEntryPanel"); }, 5.0)) << tapped;
  Run(1.0);
  TapWhenShown("OpenGridEntryPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("OpenGridEntryPanel"); }, 5.0));

  EXPECT_EQ(Command("exp", "1"), "exp 1 -> level 18, levelled up");
  ASSERT_TRUE(RunUntil([&] { return GridStatus(Save()) == St::Open; }, 5.0));
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("LevelUpdatePanel"); }, 10.0));
  Run(4.0);
  TapWhenShown("continueBtn");
  Run(3.0);
  TapWhenShown("continueBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("OpenGridEntryPanel"); }, 30.0)) << "the opening shows no entry pop-up";
  EXPECT_TRUE(Shown("OpenGridEntryPanel(Clone)/content/timeCon")) << "an open activity shows its time left";

  Restart(3.0 * 24 * 3600 + 600);
  // Three days on, the day's sign-in is offered first; the player closes it.
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("SignDayPanel"); }, 30.0)) << "no sign-in";
  TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("OpenGridEndPanel"); }, 30.0)) << "no end pop-up";
  EXPECT_EQ(GridStatus(Save()), St::Finish) << "its shovels are left";
  EXPECT_TRUE(Shown("OpenGridEndPanel(Clone)/content/enterBtn")) << "shovels left: it can still be entered";
  EXPECT_TRUE(Shown("activityEntry_PuzzleMatch")) << "the bottle sort counts down";
}


// Two groups running at once: the bottle sort's and the coming jigsaw's buttons stand one under
// the other on the HUD, and a tap on each reaches its own activity.
TEST_F(PlayTest, TwoRunningActivitiesShowTheirButtonsApartAndEachTapReachesItsOwn) {
  Start("two-activities");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_PuzzleMatch") && Shown("activityEntry_JigsawPuzzle"); }, 10.0))
      << "both buttons show";
  // The coming jigsaw announces itself at launch.
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("JigsawPuzzleEntryPanel"); }, 15.0)) << "no jigsaw entry pop-up at launch";
  TapWhenShown("JigsawPuzzleEntryPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("JigsawPuzzleEntryPanel"); }, 5.0));
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Run(1.0);
  const engine::GameObject* bottle = FindShown("activityEntry_PuzzleMatch");
  const engine::GameObject* jigsaw = FindShown("activityEntry_JigsawPuzzle");
  ASSERT_TRUE(bottle && jigsaw);
  const float apart = std::abs(bottle->transform()->localPosition().y - jigsaw->transform()->localPosition().y);
  EXPECT_GE(apart, 120.0f) << "the buttons overlap";
  const std::string jigsawTap = Tap("activityEntry_JigsawPuzzle");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("JigsawPuzzleEntryPanel"); }, 5.0)) << jigsawTap;
  TapWhenShown("JigsawPuzzleEntryPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("JigsawPuzzleEntryPanel"); }, 5.0));
  Run(1.0);
  const std::string card = Tap("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0)) << card;
}

}  // namespace
}  // namespace play
