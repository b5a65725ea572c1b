#include <algorithm>

#include "common/i18n/I18n.h"
#include "common/records/ActivityRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "tutorial/TutorialManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "data/records/CollectionRecords.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

constexpr const char* BottleSortTray = "PuzzleMatchPanel(Clone)/board/cloth/tray/";
constexpr const char* BottleSortRow = "PuzzleMatchPanel(Clone)/board/scroll/content/BottleItem_3(Clone)/";

std::string BottleSortFlask(int colour) { return std::string(BottleSortTray) + "bottle_" + std::to_string(colour) + "/bottleBtn"; }

// The bottle sort is open with 20 bottles. Its HUD card enters it; the rules come at the first
// visit and closing them counts the round's tutorial as run. A flask poured and taken back costs
// nothing; the tray poured left to right fills the row, whose judging keeps the first flask and
// breaks the other two; the kept flask, fixed in the next row, answers a tap with its tip. A flask poured into the next row stays there when the player leaves, and
// the board shows it again, with the judged row above, on the next visit. The reward list marks
// no level won yet.
TEST_F(PlayTest, TheBottleSortJudgesARowAndKeepsTheBoardAcrossVisits) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  const std::string card = Tap("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0)) << card;
  EXPECT_TRUE(Shown("PuzzleMatchPanel(Clone)/rulesPicBtn")) << "the rules come at the first visit";
  EXPECT_FALSE(Save().PuzzleMatchData->isFistEnterPanel);
  TapWhenShown("PuzzleMatchPanel(Clone)/rulesPicBtn");
  Run(0.5);
  EXPECT_FALSE(Shown("PuzzleMatchPanel(Clone)/rulesPicBtn"));
  EXPECT_TRUE(Save().TutorialData->ActivityPuzzleMatch) << "the tutorial runs once per round";
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/board/bottleBtn/bottleText"), "20");
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/tileArea/level_0"), "1");
  Tap("PuzzleMatchPanel(Clone)/board/bottleBtn");
  Run(0.2);
  EXPECT_NE(TextOf("PuzzleMatchPanel(Clone)/board/desBubble/desText").find("放对的瓶子会留下"), std::string::npos)
      << "the counter explains the board in the player's language";
  Run(1.0);
  EXPECT_TRUE(Shown("PuzzleMatchPanel(Clone)/board/desBubble")) << "the bubble holds before it plays back";
  EXPECT_TRUE(RunUntil([&] { return !Shown("PuzzleMatchPanel(Clone)/board/desBubble"); }, 2.0))
      << "the bubble pops away again";

  TapWhenShown(BottleSortFlask(1));
  Run(0.5);
  EXPECT_TRUE(Shown(std::string(BottleSortRow) + "bottle/slot0/bottleBtn")) << "poured into the first slot";
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/board/bottleBtn/bottleText"), "19");
  Tap(std::string(BottleSortRow) + "bottle/slot0/bottleBtn");
  Run(0.5);
  EXPECT_FALSE(Shown(std::string(BottleSortRow) + "bottle/slot0/bottleBtn")) << "taken back";
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/board/bottleBtn/bottleText"), "20") << "a take-back refunds its bottle";
  EXPECT_TRUE(Save().PuzzleMatchData->NewBottleInfosDic.Empty());

  for (int colour : {1, 2, 3}) {
    TapWhenShown(BottleSortFlask(colour));
    Run(0.5);
  }
  Run(2.5);
  const auto& record = *Save().PuzzleMatchData;
  ASSERT_EQ(record.SortList.size(), 1u) << "one judged row";
  EXPECT_EQ(record.BottleNum, 17) << "the three flasks of the judged row";
  EXPECT_TRUE(Shown(std::string(BottleSortRow) + "paintTran/paint1")) << "a splotch marks the second slot";
  EXPECT_TRUE(Shown(std::string(BottleSortRow) + "paintTran/paint2"));
  EXPECT_FALSE(Shown(std::string(BottleSortTray) + "bottle_1")) << "the solved colour leaves the tray";
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/board/bottleBtn/bottleText"), "17");
  // The kept flask stands fixed in the next row; a tap on it says so.
  TapWhenShown("rightBottle_slot0");
  Run(0.4);
  EXPECT_EQ(TextOf("rightTip/tipText"), "这个瓶子已经放对了位置。") << "the tip over a fixed flask";
  EXPECT_TRUE(RunUntil([&] { return !Shown("rightTip"); }, 4.0)) << "the tip plays back and goes";

  TapWhenShown(BottleSortFlask(3));
  Run(0.5);
  ASSERT_EQ(Save().PuzzleMatchData->NewBottleInfosDic.Count(), 1u) << "the unjudged placement is kept";
  TapWhenShown("PuzzleMatchPanel(Clone)/tileArea/rewardBoxBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("PMRewardPopPanel(Clone)/list/content/card_15"); }, 5.0)) << "a card per level";
  EXPECT_TRUE(Shown("PMRewardPopPanel(Clone)/list/content/card_1/lockImage")) << "level 1 is not won yet";
  EXPECT_TRUE(Shown("PMRewardPopPanel(Clone)/list/content/card_15/light")) << "the last card has its light";
  EXPECT_EQ(TextOf("PMRewardPopPanel(Clone)/list/content/card_10/rewardNum"), "+20") << "a two-entry row shows its second";
  TapWhenShown("PMRewardPopPanel(Clone)/okBtn");
  ASSERT_TRUE(RunUntil([&] { return !Shown("PMRewardPopPanel(Clone)/okBtn"); }, 5.0));

  TapWhenShown("PuzzleMatchPanel(Clone)/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_PuzzleMatch"); }, 5.0)) << "the ship is back";
  EXPECT_EQ(Save().PuzzleMatchData->BottleNum, 17) << "nothing is deducted for a row never judged";
  Run(1.0);
  const std::string again = TapWhenShown("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0)) << again;
  Run(0.5);
  EXPECT_FALSE(Shown("PuzzleMatchPanel(Clone)/rulesPicBtn")) << "only the first visit shows the rules";
  EXPECT_TRUE(Shown(std::string(BottleSortRow) + "paintTran/paint2")) << "the judged row is drawn again";
  EXPECT_TRUE(Shown(std::string(BottleSortRow) + "bottle/slot1/bottleBtn")) << "the placement is back in its slot";
  EXPECT_TRUE(Shown("rightBottle_slot0")) << "the kept flask stands fixed again";
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/board/bottleBtn/bottleText"), "16") << "the restored flask is counted";
  TapWhenShown("PuzzleMatchPanel(Clone)/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_PuzzleMatch"); }, 5.0));
}

// Winning level 1 plays the level-up show: the reward pop-up presents the level's coins, then the
// next level's row comes in, the tiles show level 2 and the progress bar fills its first segment.
TEST_F(PlayTest, WinningABottleSortLevelPresentsItsRewardAndStartsTheNext) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Tap("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0));
  TapWhenShown("PuzzleMatchPanel(Clone)/rulesPicBtn");
  // Level 1 hides 1, 3, 2.
  for (int colour : {1, 3, 2}) {
    TapWhenShown(BottleSortFlask(colour));
    Run(0.5);
  }
  const Marovia::BigNum before = Coins();
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 10.0)) << "the won level's reward is presented";
  EXPECT_EQ(Save().PuzzleMatchData->lv, 2);
  EXPECT_GE(Coins().ToDouble(), before.ToDouble());
  EXPECT_TRUE(Shown("PuzzleMatchPanel(Clone)/progressTran/seg15/barImage(Clone)")) << "the bar's last place fills first";
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("GetRewardPanel"); }, 5.0));
  ASSERT_TRUE(RunUntil([&] { return !Shown("PuzzleMatchPanel(Clone)/bottleMask"); }, 5.0)) << "the board is free again";
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/tileArea/level_0"), "2");
  EXPECT_EQ(Save().PuzzleMatchData->NowSortDic.Count(), 3u) << "level 2's hidden order";
  for (int colour : {4, 1, 6}) EXPECT_TRUE(Shown(BottleSortFlask(colour))) << colour;
  TapWhenShown("PuzzleMatchPanel(Clone)/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_PuzzleMatch"); }, 5.0));
}

// The status of the bottle sort's rotation entry, as the record holds it.
Marovia::mc::ActivityDetailStatus BottleSortStatus(Marovia::MaroviaSaveModel& save) {
  for (const auto& [id, group] : save.ActivityCarouselSaveData->GroupDic)
    for (const auto& entry : group->Activities)
      if (entry->Id == Marovia::mc::ActivityId::PuzzleMatch) return entry->Status;
  return Marovia::mc::ActivityDetailStatus::Close;
}

// The bottle sort is open at its last level, whose hidden order the save holds. Pouring it right
// wins the last level: the bottles are cleared (after the row's flasks were deducted, so the
// count never goes below zero) and the activity ends at once; after the reward pop-up the board
// shows its finished view, and leaving it brings the ended activity's end pop-up on the ship.
TEST_F(PlayTest, WinningTheLastBottleSortLevelEndsTheActivityAndShowsTheFinishedBoard) {
  Start("bottle-sort-last", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  ASSERT_EQ(BottleSortStatus(Save()), Marovia::mc::ActivityDetailStatus::Open);
  Tap("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0));
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/tileArea/level_0"), "15");
  EXPECT_FALSE(Shown("PuzzleMatchPanel(Clone)/tileArea/reward_1")) << "no next level";
  for (int colour : {4, 2, 7, 6, 1, 5, 3}) {
    TapWhenShown(BottleSortFlask(colour));
    Run(0.5);
  }
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 15.0)) << "the last level's reward";
  EXPECT_EQ(Save().PuzzleMatchData->lv, 16);
  EXPECT_EQ(Save().PuzzleMatchData->BottleNum, 0) << "the bottles are cleared";
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/board/bottleBtn/bottleText"), "0");
  EXPECT_NE(BottleSortStatus(Save()), Marovia::mc::ActivityDetailStatus::Open) << "the activity has ended";
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board/finishedText"); }, 5.0));
  EXPECT_FALSE(Shown("PuzzleMatchPanel(Clone)/board/scroll"));
  EXPECT_FALSE(Shown("PuzzleMatchPanel(Clone)/board/cloth"));
  EXPECT_FALSE(Shown("PuzzleMatchPanel(Clone)/tileArea")) << "no reward row for level 16";
  ASSERT_TRUE(RunUntil([&] { return !Shown("PuzzleMatchPanel(Clone)/bottleMask"); }, 5.0));
  // The reward list (through the bar, the tiles being gone) marks every level won.
  TapWhenShown("PuzzleMatchPanel(Clone)/progressTran");
  ASSERT_TRUE(RunUntil([&] { return Shown("PMRewardPopPanel(Clone)/list/content/card_15"); }, 5.0)) << "no reward list";
  for (int lv = 1; lv <= 15; ++lv)
    EXPECT_FALSE(Shown("PMRewardPopPanel(Clone)/list/content/card_" + std::to_string(lv) + "/lockImage")) << lv;
  EXPECT_TRUE(Shown("PMRewardPopPanel(Clone)/list/content/card_15/light")) << "the last card keeps its light";
  TapWhenShown("PMRewardPopPanel(Clone)/okBtn");
  ASSERT_TRUE(RunUntil([&] { return !Shown("PMRewardPopPanel(Clone)/okBtn"); }, 5.0));
  TapWhenShown("PuzzleMatchPanel(Clone)/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !Shown("PuzzleMatchPanel(Clone)/board"); }, 5.0)) << "the screen is left";
  EXPECT_TRUE(RunUntil([&] { return PanelOpen("PuzzleMatchEndPanel"); }, 5.0)) << "back on the ship the ended activity settles";
}


// Once the bottle sort's time has run out (status Finish) with bottles left, its card offers the
// end pop-up, whose enter button still opens the board: the counter's bubble says the activity has
// ended, and leaving asks for confirmation first; back
// on the ship the finished activity settles with its end pop-up.
TEST_F(PlayTest, AFinishedBottleSortStillOpensAndAsksBeforeLeaving) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  for (const auto& [id, group] : Save().ActivityCarouselSaveData->GroupDic)
    for (const auto& entry : group->Activities)
      if (entry && entry->Id == MaroviaCommon::ActivityId::PuzzleMatch) entry->Status = MaroviaCommon::ActivityDetailStatus::Finish;
  // The card offers the end pop-up, whose enter button still leads to the board.
  const std::string card = Tap("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("PuzzleMatchEndPanel"); }, 5.0)) << card;
  TapWhenShown("PuzzleMatchEndPanel(Clone)/content/enterBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0)) << ::testing::PrintToString(OpenPanels());
  TapWhenShown("PuzzleMatchPanel(Clone)/rulesPicBtn");
  Run(0.5);
  Tap("PuzzleMatchPanel(Clone)/board/bottleBtn");
  Run(0.2);
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/board/desBubble/desText"),
            StagioSDK::I18n::Instance().GetTextOrNull("PuzzleMatch_des_prompt2").value_or("?"));
  EXPECT_EQ(TextOf("PuzzleMatchPanel(Clone)/board/bottleBtn/bottleText"), "20") << "the bottles are kept";
  Run(2.0);
  TapWhenShown("PuzzleMatchPanel(Clone)/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("CloseActivityPanel"); }, 5.0)) << "no confirmation before leaving";
  EXPECT_TRUE(Shown("PuzzleMatchPanel(Clone)/board")) << "the board waits behind the confirmation";
  TapWhenShown("CloseActivityPanel(Clone)/content/exitBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("PuzzleMatchEndPanel"); }, 5.0)) << ::testing::PrintToString(OpenPanels());
  EXPECT_FALSE(Shown("PuzzleMatchPanel(Clone)/board"));
}


// The counter's add button opens the props pop-up; the bought bottles fly to the counter, which
// counts up from what it showed to the new available count (a flask waiting in the unjudged row
// keeps its bottle).
TEST_F(PlayTest, BoughtBottlesCountUpOnTheBoardsCounter) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Tap("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0));
  TapWhenShown("PuzzleMatchPanel(Clone)/rulesPicBtn");
  Run(0.5);
  // One flask waits in the unjudged row: its bottle is not available.
  TapWhenShown(BottleSortFlask(1));
  Run(0.5);
  TapWhenShown("PuzzleMatchPanel(Clone)/board/addBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("ActivityNotEnoughPanel"); }, 5.0)) << "no props pop-up";
  TapWhenShown("ActivityNotEnoughPanel(Clone)/content/ItemContent/buyRow/adBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("ActivityNotEnoughPanel"); }, 5.0));
  const int32_t bought = Save().PuzzleMatchData->BottleNum - 1;
  ASSERT_GT(bought, 19) << "nothing was bought";
  const std::string counter = "PuzzleMatchPanel(Clone)/board/bottleBtn/bottleText";
  EXPECT_EQ(TextOf(counter), "19") << "the counter waits for the flight";
  bool between = false;
  ASSERT_TRUE(RunUntil([&] {
    const std::string shown = TextOf(counter);
    if (shown != "19" && shown != std::to_string(bought)) between = true;
    return shown == std::to_string(bought);
  }, 3.0)) << "the counter does not reach the new count";
  EXPECT_TRUE(between) << "the counter jumped instead of counting";
}


// A poured flask flies an arc up and over to its slot, and a take-back flies it home the same way.
TEST_F(PlayTest, APouredFlaskFliesAnArcToItsSlotAndBack) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Tap("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0));
  TapWhenShown("PuzzleMatchPanel(Clone)/rulesPicBtn");
  Run(0.5);
  engine::GameObject* flask = FindShown(BottleSortFlask(1));
  engine::GameObject* slot = FindShown(std::string(BottleSortRow) + "bottle/slot0");
  ASSERT_TRUE(flask && slot);
  const float from = flask->transform()->position().y;
  const float to = slot->transform()->position().y;
  Tap(BottleSortFlask(1));
  Run(0.15);
  EXPECT_GT(flask->transform()->position().y, std::max(from, to)) << "the flask flies straight";
  Run(0.5);
  EXPECT_TRUE(Shown(std::string(BottleSortRow) + "bottle/slot0/bottleBtn")) << "poured into the first slot";
  EXPECT_NEAR(flask->transform()->localScale().x, 1.0f, 1e-4f) << "the flask lands at its own size";
  Tap(std::string(BottleSortRow) + "bottle/slot0/bottleBtn");
  Run(0.15);
  EXPECT_GT(flask->transform()->position().y, std::max(from, to)) << "the take-back flies straight";
  Run(0.5);
  EXPECT_NEAR(flask->transform()->position().y, from, 1e-3f) << "the flask is back in the tray";
}

engine::RectTransform* BottleSortRectOf(engine::GameObject* go) {
  return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}

// A child of `parent` by name, shown or not.
engine::RectTransform* BottleSortChild(engine::Transform* parent, const std::string& name) {
  if (!parent) return nullptr;
  for (int32_t i = 0; i < parent->childCount(); ++i)
    if (parent->GetChild(i)->gameObject()->name() == name) return dynamic_cast<engine::RectTransform*>(parent->GetChild(i));
  return nullptr;
}

class BottleSortShowTest : public PlayTest {
 protected:
  static constexpr const char* Panel = "PuzzleMatchPanel(Clone)";

  engine::RectTransform* Rect(const std::string& path) const { return BottleSortRectOf(FindShown(path)); }
  engine::RectTransform* Content() const { return Rect(std::string(Panel) + "/board/scroll/content"); }
  engine::RectTransform* Tray() const { return Rect(std::string(Panel) + "/board/cloth/tray"); }
  engine::RectTransform* PanelRoot() const { return Rect(Panel); }

  // Opens the board from the HUD card, past the rules picture when it shows.
  void OpenBoard() {
    Tap("activityEntry_PuzzleMatch");
    ASSERT_TRUE(RunUntil([&] { return Shown(std::string(Panel) + "/board"); }, 10.0));
    Run(0.2);
    if (Shown(std::string(Panel) + "/rulesPicBtn")) TapWhenShown(std::string(Panel) + "/rulesPicBtn");
    Run(0.5);
  }
  // The level's hidden order, as the record holds it: pouring it in this order wins the level.
  std::vector<int> HiddenOrder() const {
    std::vector<int> order;
    for (const auto& [colour, info] : Save().PuzzleMatchData->NowSortDic) order.push_back(colour);
    return order;
  }
  void Pour(const std::vector<int>& colours) {
    for (int colour : colours) {
      TapWhenShown(BottleSortFlask(colour));
      Run(0.5);
    }
  }
  // Starts the board at `lv` with its hidden order still to be drawn.
  void AtLevel(int32_t lv) {
    auto& record = *Save().PuzzleMatchData;
    record.lv = lv;
    record.NowSortDic = {};
    record.SortList.clear();
    record.NewBottleInfosDic = {};
    record.isFistEnterPanel = false;
  }
  void WaitForTheBoard() {
    ASSERT_TRUE(RunUntil([&] { return !Shown(std::string(Panel) + "/bottleMask"); }, 10.0)) << "the board stays blocked";
    Run(1.0);
  }
};

// After a failed row the rows rise together: the judged row stays where it was at first and the
// new row comes up from below it, both settling in 0.85 s; the tray's remaining flasks come back
// in from the right, one after another.
TEST_F(BottleSortShowTest, AfterAFailedRowTheRowsRiseAndTheTrayFlasksComeInFromTheRight) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  OpenBoard();
  // Two flasks poured, the board left and entered again: both stand in their slots at once.
  Pour({1, 2});
  TapWhenShown(std::string(Panel) + "/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return Shown("activityEntry_PuzzleMatch"); }, 5.0));
  Run(1.0);
  TapWhenShown("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown(std::string(Panel) + "/board"); }, 10.0));
  EXPECT_TRUE(Shown(std::string(BottleSortRow) + "bottle/slot0/bottleBtn")) << "put back without a flight";
  EXPECT_TRUE(Shown(std::string(BottleSortRow) + "bottle/slot1/bottleBtn"));
  EXPECT_EQ(TextOf(std::string(Panel) + "/board/bottleBtn/bottleText"), "18") << "both placements are counted";
  Run(0.5);
  engine::RectTransform* content = Content();
  ASSERT_TRUE(content && Tray());
  const float firstRowY = content->GetChild(0)->position().y;
  // The third flask fills the row: the kept flask first, then the two breaks half a second apart;
  // the next row waits for the last break.
  TapWhenShown(BottleSortFlask(3));
  const std::string paints = std::string(BottleSortRow) + "paintTran/";
  ASSERT_TRUE(RunUntil([&] { return Shown(paints + "paint1"); }, 3.0)) << "the second slot never broke";
  const double firstBreak = Now();
  EXPECT_FALSE(Shown(paints + "paint2")) << "the slots reveal in order";
  ASSERT_TRUE(RunUntil([&] { return Shown(paints + "paint2"); }, 2.0));
  EXPECT_NEAR(Now() - firstBreak, 0.5, 0.05) << "one reveal every half second";
  EXPECT_EQ(content->childCount(), 1) << "the next row waits for the break to end";
  ASSERT_TRUE(RunUntil([&] { return content->childCount() == 2; }, 5.0)) << "no next row";
  EXPECT_LT(content->anchoredPosition().y, -100.0f) << "the rows start a row lower";
  EXPECT_NEAR(content->GetChild(0)->position().y, firstRowY, 20.0f) << "the judged row starts where it stood";
  engine::RectTransform* cell3 = BottleSortChild(Tray(), "bottle_3");
  ASSERT_TRUE(cell3);
  Run(0.4);
  const float midContent = content->anchoredPosition().y;
  const float midCell = cell3->anchoredPosition().x;
  EXPECT_LT(midContent, -1.0f) << "the rows still rise";
  EXPECT_GT(midContent, -160.0f);
  Run(2.0);
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
  EXPECT_GT(content->GetChild(0)->position().y, content->GetChild(1)->position().y) << "the judged row above the new one";
  EXPECT_GT(midCell, cell3->anchoredPosition().x + 50.0f) << "the flask was still coming in from the right";
  engine::RectTransform* cell2 = BottleSortChild(Tray(), "bottle_2");
  ASSERT_TRUE(cell2);
  EXPECT_NEAR(cell2->localPosition().x, -cell3->localPosition().x, 1e-3f) << "the two flasks stand centred";
  auto* layout = Tray()->gameObject()->GetComponent<engine::HorizontalLayoutGroup>();
  EXPECT_TRUE(layout && layout->enabled()) << "the tray lays itself out again";
  EXPECT_FALSE(Shown(std::string(Panel) + "/bottleMask"));

  // Two more failed rows: the column outgrows the board, the newest row stays in view at its
  // bottom and the oldest goes above the top, where the player scrolls to it.
  for (int row = 0; row < 2; ++row) {
    Run(1.0);
    Pour({2, 3});
    ASSERT_TRUE(RunUntil([&] { return content->childCount() == 3 + row && !Shown(std::string(Panel) + "/bottleMask"); }, 6.0));
  }
  engine::RectTransform* view = Rect(std::string(Panel) + "/board/scroll");
  ASSERT_TRUE(view);
  const float half = view->rect().height * 0.5f * view->lossyScale().y;
  const float top = view->position().y + half, bottom = view->position().y - half;
  const float newest = content->GetChild(content->childCount() - 1)->position().y;
  EXPECT_GT(newest, bottom);
  EXPECT_LT(newest, top) << "the row being filled is in view";
  EXPECT_GT(content->GetChild(0)->position().y, top) << "the oldest row is scrolled away upwards";
  EXPECT_GT(content->rect().height, view->rect().height) << "the column grows with its rows";
}

// Winning level 1: the solved flasks fly from the row onto the panel (the third poured mirrored)
// and pour over the pot, the pot's mask off meanwhile; the splash releases the reward icon, which
// rises swelling and flies to the current tile; the tiles move up and come back drawn for level 2.
// After the reward pop-up the old rows leave upwards while level 2's row rises into the last
// row's place.
TEST_F(BottleSortShowTest, TheLevelUpShowPoursTheFlasksAndSlidesTheNextLevelIn) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  OpenBoard();
  engine::RectTransform* panel = PanelRoot();
  engine::RectTransform* content = Content();
  ASSERT_TRUE(panel && content);
  const float rowY = content->GetChild(0)->position().y;
  Pour({1, 3});
  TapWhenShown(BottleSortFlask(2));
  // An all-right row: each flask lights its base in turn, half a second apart.
  const std::string glows = std::string(BottleSortRow) + "bottoms/";
  ASSERT_TRUE(RunUntil([&] { return Shown(glows + "base0/glow"); }, 3.0));
  const double firstGlow = Now();
  EXPECT_FALSE(Shown(glows + "base1/glow"));
  ASSERT_TRUE(RunUntil([&] { return Shown(glows + "base1/glow"); }, 2.0));
  EXPECT_NEAR(Now() - firstGlow, 0.5, 0.05);
  EXPECT_FALSE(Shown(glows + "base2/glow"));
  ASSERT_TRUE(RunUntil([&] { return Shown(glows + "base2/glow"); }, 2.0));
  EXPECT_NEAR(Now() - firstGlow, 1.0, 0.05);
  auto flying = [&] {
    std::vector<engine::Transform*> flasks;
    for (int32_t i = 0; i < panel->childCount(); ++i)
      if (panel->GetChild(i)->gameObject()->name() == "bottleAnima") flasks.push_back(panel->GetChild(i));
    return flasks;
  };
  ASSERT_TRUE(RunUntil([&] { return flying().size() == 3; }, 8.0)) << "the solved flasks never left the row";
  int mirrored = 0;
  for (engine::Transform* f : flying()) mirrored += f->localScale().x < 0.0f ? 1 : 0;
  EXPECT_EQ(mirrored, 1) << "the third slot's flask pours the other way";
  auto* mask = FindShown(std::string(Panel) + "/CauldronRoot/CauldronTran/CauldronMask")->GetComponent<engine::Mask>();
  ASSERT_TRUE(mask);
  EXPECT_FALSE(mask->enabled()) << "the pot's mask is off while they pour";
  const float start = flying().front()->position().y;
  Run(0.75);
  ASSERT_FALSE(flying().empty());
  EXPECT_NE(flying().front()->position().y, start) << "in flight";
  engine::RectTransform* points = Rect(std::string(Panel) + "/animationContent");
  auto pouring = [&] { return BottleSortChild(points, "bottleAnima") != nullptr; };
  ASSERT_TRUE(RunUntil(pouring, 3.0)) << "no flask reached its pour point";
  ASSERT_TRUE(RunUntil([&] { return Shown("rewardIconPos"); }, 8.0)) << "the splash released no icon";
  EXPECT_TRUE(mask->enabled()) << "the mask is back for the splash";
  EXPECT_FALSE(pouring()) << "the poured flasks are gone";
  engine::GameObject* icon = FindShown("rewardIconPos");
  Run(0.2);
  EXPECT_GT(icon->transform()->localPosition().y, 50.0f) << "the icon rises out of the pot";
  EXPECT_GT(icon->transform()->localScale().x, 1.2f) << "swelling";
  engine::RectTransform* level0 = Rect(std::string(Panel) + "/tileArea/level_0");
  float highest = level0->anchoredPosition().y;
  ASSERT_TRUE(RunUntil([&] {
    highest = std::max(highest, level0->anchoredPosition().y);
    return TextOf(std::string(Panel) + "/tileArea/level_0") == "2";
  }, 6.0));
  EXPECT_GT(highest, 100.0f) << "the next level's tile moved up into place";
  EXPECT_FLOAT_EQ(level0->anchoredPosition().y, -8.8f) << "drawn again at rest";
  EXPECT_FALSE(Shown("rewardIconPos")) << "the icon rests in its holder";
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 5.0));
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  engine::RectTransform* incoming = nullptr;
  ASSERT_TRUE(RunUntil([&] {
    incoming = BottleSortChild(content->parent(), "BottleItem_3(Clone)");
    return incoming != nullptr;
  }, 5.0)) << "level 2's row never came";
  EXPECT_LT(incoming->position().y, rowY - 100.0f) << "it starts below the board";
  Run(0.8);
  EXPECT_GT(content->anchoredPosition().y, 50.0f) << "the won level's rows leave upwards";
  EXPECT_GT(incoming->position().y, rowY - 340.0f);
  EXPECT_LT(incoming->position().y, rowY - 1.0f) << "still rising";
  ASSERT_TRUE(RunUntil([&] { return !Shown(std::string(Panel) + "/bottleMask"); }, 5.0));
  ASSERT_EQ(content->childCount(), 1) << "only level 2's row";
  EXPECT_EQ(content->GetChild(0), static_cast<engine::Transform*>(incoming));
  EXPECT_FLOAT_EQ(content->anchoredPosition().y, 0.0f);
  EXPECT_NEAR(incoming->position().y, rowY, 1e-3f) << "in the last row's place";
}

// Winning level 3 changes the pot: it shakes, sinks with its lid lifting, the new stage comes in
// with level 4's row while the old ground fades over the new one, and the pot rises back; the
// cloth widens to the four-flask tray. Winning level 4 then only slides its row in.
TEST_F(BottleSortShowTest, WinningLevelThreeChangesThePotAndLevelFourOnlySlidesTheRowIn) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  AtLevel(3);
  OpenBoard();
  engine::RectTransform* pot = Rect(std::string(Panel) + "/CauldronRoot/CauldronTran");
  engine::RectTransform* lid = Rect(std::string(Panel) + "/CauldronRoot/CauldronTran/potCover");
  engine::RectTransform* cloth = Rect(std::string(Panel) + "/board/cloth");
  ASSERT_TRUE(pot && lid && cloth);
  EXPECT_FLOAT_EQ(pot->anchoredPosition().y, -84.0f);
  EXPECT_NEAR(cloth->rect().width, Tray()->rect().width, 1e-3f) << "the cloth fits the tray";
  const float threeWide = cloth->rect().width;
  Pour(HiddenOrder());
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 15.0));
  ASSERT_EQ(Save().PuzzleMatchData->lv, 4);
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  float lowest = pot->anchoredPosition().y, lidHighest = lid->anchoredPosition().y;
  ASSERT_TRUE(RunUntil([&] {
    lowest = std::min(lowest, pot->anchoredPosition().y);
    lidHighest = std::max(lidHighest, lid->anchoredPosition().y);
    return Shown(std::string(Panel) + "/CauldronRoot/CauldronTran/CauldronNextBg");
  }, 6.0)) << "the next ground never showed";
  EXPECT_LT(lowest, -84.0f - 300.0f) << "the pot sank by its height";
  EXPECT_GT(lidHighest, 30.0f) << "the lid lifted";
  Run(0.45);
  EXPECT_GT(cloth->rect().width, threeWide + 1.0f) << "the cloth widens with the tray";
  Run(0.6);
  auto* ground = FindShown(std::string(Panel) + "/CauldronRoot/CauldronTran/CauldronBg")->GetComponent<engine::Image>();
  ASSERT_TRUE(ground);
  EXPECT_GT(ground->color().a, 0.01f);
  EXPECT_LT(ground->color().a, 0.9f) << "the old ground fades";
  EXPECT_GT(pot->anchoredPosition().y, lowest) << "the pot rises again";
  Run(3.5);
  EXPECT_FLOAT_EQ(pot->anchoredPosition().y, -84.0f);
  EXPECT_FLOAT_EQ(lid->anchoredPosition().y, 0.0f);
  EXPECT_FALSE(Shown(std::string(Panel) + "/CauldronRoot/CauldronTran/CauldronNextBg"));
  EXPECT_FLOAT_EQ(ground->color().a, 1.0f) << "the new ground at full white";
  EXPECT_NEAR(cloth->rect().width, Tray()->rect().width, 1e-3f);
  EXPECT_GT(cloth->rect().width, threeWide + 100.0f) << "four flasks";

  WaitForTheBoard();
  Pour(HiddenOrder());
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 15.0));
  ASSERT_EQ(Save().PuzzleMatchData->lv, 5);
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  bool potMoved = false, nextGround = false;
  ASSERT_TRUE(RunUntil([&] {
    potMoved = potMoved || std::abs(pot->anchoredPosition().y + 84.0f) > 1.0f;
    nextGround = nextGround || Shown(std::string(Panel) + "/CauldronRoot/CauldronTran/CauldronNextBg");
    return Content()->childCount() == 1 && !Shown(std::string(Panel) + "/bottleMask");
  }, 6.0));
  EXPECT_FALSE(nextGround) << "no change of pot at level 5";
  EXPECT_FALSE(potMoved);
}

// Level 7 pays shreds of a role the player is three short of: the reward pop-up presents the
// role, and closing it leaves the board for the ship instead of bringing level 8's row.
TEST_F(BottleSortShowTest, ARoleShredRewardThatCompletesARoleClosesTheBoardAfterThePopUp) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  AtLevel(7);
  auto* list = Save().RoleCollectionListSaveData.get();
  ASSERT_TRUE(list);
  auto record = std::make_shared<Marovia::RoleCollectionSaveData>();
  record->Shred = 17;
  list->RoleDataDic.Set(static_cast<Marovia::mc::RoleType>(400001), record);
  OpenBoard();
  Pour(HiddenOrder());
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 15.0)) << "the level's reward";
  EXPECT_EQ(Save().PuzzleMatchData->lv, 8);
  EXPECT_EQ(record->Shred, 0) << "the role's shreds are complete";
  Run(4.0);  // the shred bar fills before the pop-up can be closed
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([&] { return !Shown(std::string(Panel) + "/board"); }, 5.0)) << "the board stays open";
  EXPECT_TRUE(RunUntil([&] { return PanelOpen("NewRolePanel"); }, 5.0)) << ::testing::PrintToString(OpenPanels());
}

// With the last bottle poured a tray tap opens the props pop-up and pours nothing; taking the
// poured flask back frees its bottle for another.
TEST_F(BottleSortShowTest, WithNoBottleLeftATrayTapOpensThePropsPopUpAndATakeBackFreesOne) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Save().PuzzleMatchData->BottleNum = 1;
  OpenBoard();
  Pour({1});
  EXPECT_EQ(TextOf(std::string(Panel) + "/board/bottleBtn/bottleText"), "0");
  TapWhenShown(BottleSortFlask(2));
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("ActivityNotEnoughPanel"); }, 5.0)) << "no props pop-up";
  EXPECT_FALSE(Shown(std::string(BottleSortRow) + "bottle/slot1/bottleBtn")) << "nothing poured";
  TapWhenShown("ActivityNotEnoughPanel(Clone)/content/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("ActivityNotEnoughPanel"); }, 5.0));
  TapWhenShown(std::string(BottleSortRow) + "bottle/slot0/bottleBtn");
  Run(0.5);
  EXPECT_EQ(TextOf(std::string(Panel) + "/board/bottleBtn/bottleText"), "1") << "the take-back frees the bottle";
  TapWhenShown(BottleSortFlask(2));
  Run(0.5);
  EXPECT_TRUE(Shown(std::string(BottleSortRow) + "bottle/slot0/bottleBtn")) << "the freed bottle pours";
  EXPECT_FALSE(PanelOpen("ActivityNotEnoughPanel"));
  EXPECT_EQ(Save().PuzzleMatchData->NewBottleInfosDic.Count(), 1u);
}

bool BottleSortTutorialAt(int32_t step) {
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* tutorial = game ? game->Get<Marovia::TutorialManager>(false) : nullptr;
  return tutorial && tutorial->CurMode() == MaroviaCommon::TutMode::ActivityPuzzleMatch && tutorial->CurStep() == step;
}

// A new round's guide through the board: the hand leads the three pours, the judged row is
// explained in two taps, then the guide moves on to the reward box and its list, the bottle
// counter and the explanation button, and ends; the next row comes once the row is explained.
TEST_F(BottleSortShowTest, TheRoundsGuideLeadsThroughTheBoardAndEnds) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Save().TutorialData->ActivityPuzzleMatch = false;  // as a new round leaves it
  Tap("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown(std::string(Panel) + "/board"); }, 10.0));
  TapWhenShown(std::string(Panel) + "/rulesPicBtn");
  ASSERT_TRUE(RunUntil([] { return BottleSortTutorialAt(1); }, 5.0)) << "the guide opens with the board";
  Pour({1, 2, 3});
  ASSERT_TRUE(RunUntil([] { return BottleSortTutorialAt(3); }, 6.0)) << "the judged row is not explained";
  EXPECT_FALSE(Shown(std::string(Panel) + "/board/tutModeHand")) << "the hand has gone";
  EXPECT_TRUE(Shown(std::string(Panel) + "/board/tutModeFrame2/rowFrame"));
  EXPECT_FALSE(Shown(std::string(Panel) + "/board/tutModeFrame2/arrow"));
  EXPECT_EQ(Content()->childCount(), 1) << "the next row waits for the explanation";
  TapWhenShown(std::string(Panel) + "/tutBtn2");
  ASSERT_TRUE(RunUntil([] { return BottleSortTutorialAt(4); }, 3.0));
  EXPECT_TRUE(Shown(std::string(Panel) + "/board/tutModeFrame2/arrow")) << "the rest of the frame";
  EXPECT_FALSE(Shown(std::string(Panel) + "/board/tutModeFrame2/rowFrame"));
  TapWhenShown(std::string(Panel) + "/tutBtn2");
  ASSERT_TRUE(RunUntil([] { return BottleSortTutorialAt(5); }, 3.0)) << "the reward box is not shown";
  EXPECT_FALSE(Shown(std::string(Panel) + "/tutBtn2"));
  ASSERT_TRUE(RunUntil([&] { return Content()->childCount() == 2; }, 3.0)) << "the next row";
  ASSERT_TRUE(RunUntil([&] { return !Shown(std::string(Panel) + "/bottleMask"); }, 5.0));
  const std::string box = TapWhenShown(std::string(Panel) + "/progressTran");  // where the guide points
  ASSERT_TRUE(RunUntil([&] { return Shown("PMRewardPopPanel(Clone)/okBtn"); }, 5.0)) << "the reward list: " << box;
  EXPECT_TRUE(BottleSortTutorialAt(6));
  TapWhenShown("PMRewardPopPanel(Clone)/okBtn");
  ASSERT_TRUE(RunUntil([] { return BottleSortTutorialAt(7); }, 5.0)) << "closing the list leads to the counter";
  EXPECT_TRUE(Shown(std::string(Panel) + "/board/tutModeBottleMask"));
  TapWhenShown(std::string(Panel) + "/tutBtn3");
  ASSERT_TRUE(RunUntil([] { return BottleSortTutorialAt(8); }, 3.0)) << "then the explanation button";
  EXPECT_FALSE(Shown(std::string(Panel) + "/tutBtn3"));
  EXPECT_FALSE(Shown(std::string(Panel) + "/board/tutModeBottleMask"));
  TapWhenShown(std::string(Panel) + "/tutBtn1");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0)) << "the guide ends";
  EXPECT_FALSE(Shown(std::string(Panel) + "/tutBtn1"));
  EXPECT_TRUE(Save().PuzzleMatchData->NewBottleInfosDic.Empty()) << "nothing recorded while guided";
  EXPECT_TRUE(Save().TutorialData->ActivityPuzzleMatch);
}

}  // namespace
}  // namespace play
