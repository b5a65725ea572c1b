// The pub's merge board, reached as a player reaches it: the building panel's merge tab, its
// enter button, the loading panel, the board.
#include <optional>
#include <string>

#include "common/records/MergeRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/Text.h"
#include "game/state/MaroviaManager.h"
#include "merge/board/MergeContent.h"
#include "merge/board/MergeDropController.h"
#include "merge/ui/BuildingMergePanel.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

constexpr int32_t kPub = 102009;

class MergePlay : public PlayTest {
 protected:
  // From the ship to the pub's board, with the first visit's rules put away.
  void OpenPubBoard() {
    Command("building", std::to_string(kPub));
    TapWhenShown("mergeAttBtn");
    TapWhenShown("enterMergeBtn");
    ASSERT_TRUE(RunUntil([&] { return PanelOpen("BuildingMergePanel"); }, 10.0)) << "the board did not open";
    if (Shown("RuleImageBtn")) TapWhenShown("RuleImageBtn");
  }
  const Marovia::BuildingMergeInfo* Board() const { return Save().GetBuildingMergeInfo(kPub); }
  static Marovia::BuildingMergePanel* Panel() {
    for (auto* p : engine::FindObjectsOfType<Marovia::BuildingMergePanel>())
      if (p->gameObject()->activeInHierarchy()) return p;
    return nullptr;
  }
  // The energy the output button shows.
  static std::string Energy() {
    Marovia::BuildingMergePanel* panel = Panel();
    Marovia::MergeContent* board = panel ? panel->mergeContent.Get() : nullptr;
    return board && board->outputNum ? board->outputNum->text() : std::string();
  }
  // The item shown in slot `slot`, if any.
  static engine::GameObject* ItemIn(int32_t slot) {
    Marovia::BuildingMergePanel* panel = Panel();
    Marovia::MergeContent* board = panel ? panel->mergeContent.Get() : nullptr;
    if (!board || slot >= static_cast<int32_t>(board->Slots().size())) return nullptr;
    engine::Transform* node = board->Slots()[static_cast<size_t>(slot)]->transform();
    for (int32_t i = 0; i < node->childCount(); ++i) {
      engine::GameObject* child = node->GetChild(i)->gameObject();
      if (child->activeInHierarchy()) return child;
    }
    return nullptr;
  }
};

// The board opens behind the loading panel with the pub's energy, pauses the game, and each
// output tap turns one unit of energy into a level-1 item in the next free slot.
TEST_F(MergePlay, ThePubsBoardOpensAndItsOutputMakesItems) {
  Start("merge-pub");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  const Holdings before = Holding();
  OpenPubBoard();
  EXPECT_FALSE(PanelOpen("BuildingMergeLoadingPanel"));
  EXPECT_FALSE(PanelOpen("DiyPanel"));
  ASSERT_TRUE(Board());
  EXPECT_EQ(Energy(), "5");
  EXPECT_EQ(Marovia::MaroviaManager::I().PauseOwner(), "BuildingMergePanel(Clone)");
  TapWhenShown("outputBtn");
  TapWhenShown("outputBtn");
  Run(1.0);
  ExpectChange(before, {{"merge energy 102009", -2}, {"merge items 102009", 2}, {"fuel", kAnyChange}}, "two outputs");
  EXPECT_EQ(Energy(), "3");
  EXPECT_TRUE(ItemIn(0));
  EXPECT_TRUE(ItemIn(1));
  EXPECT_FALSE(ItemIn(2));
  EXPECT_EQ(Board()->mergeDrop.Count(), 2u);

  TapWhenShown("CloseBtn");
  EXPECT_TRUE(RunUntil([&] { return !PanelOpen("BuildingMergePanel"); }, 5.0));
  EXPECT_EQ(Marovia::MaroviaManager::I().PauseOwner(), "");
}

// Dragging one level-1 item onto the other merges them; level 2 is new, so its reward becomes
// claimable and the merged item goes to the level rewards. Reopened, the board is as it was left.
TEST_F(MergePlay, TwoEqualItemsDraggedTogetherMergeAndTheBoardIsKept) {
  Start("merge-pub");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  OpenPubBoard();
  TapWhenShown("outputBtn");
  TapWhenShown("outputBtn");
  Run(1.0);
  ASSERT_TRUE(ItemIn(0) && ItemIn(1));
  const Holdings twoItems = Holding();
  const std::optional<engine::Vector2> from = engine::UiTestDriver::ScreenCenter(ItemIn(0));
  const std::optional<engine::Vector2> to = engine::UiTestDriver::ScreenCenter(ItemIn(1));
  ASSERT_TRUE(from && to);
  engine::UiTestDriver::DragAt(*from, *to, 8);
  Run(1.0);
  ASSERT_TRUE(Board());
  ASSERT_TRUE(Board()->rewardDic.ContainsKey(2));
  EXPECT_EQ(Board()->rewardDic.At(2), Marovia::mc::MergeRewardState::Claimable);
  for (const auto& [slot, item] : Board()->mergeDrop) {
    EXPECT_NE(item.MergeDragState, Marovia::mc::MergeDragState::Merge) << "slot " << slot;  // only drops remain
  }
  const size_t left = Board()->mergeDrop.Count();
  // The two items make one of level 2, the board's new level, whose reward now waits.
  ExpectChange(twoItems,
               {{"merge items 102009", -1}, {"merge level 102009", 1}, {"merge rewards waiting 102009", 1}, {"fuel", kAnyChange}},
               "the merge");

  TapWhenShown("CloseBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("BuildingMergePanel"); }, 5.0));
  ExpectKeptAcrossKill();
  ClosePackIfUp();
  OpenPubBoard();
  EXPECT_EQ(Board()->mergeDrop.Count(), left);
  EXPECT_EQ(Energy(), "3");
}

// Out of energy, the output button opens the shortage pop-up, whose diamond card buys energy.
TEST_F(MergePlay, WithoutEnergyTheShortagePopUpSellsSomeForDiamonds) {
  Start("merge-pub");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  OpenPubBoard();
  for (int i = 0; i < 5; ++i) {
    TapWhenShown("outputBtn");
    Run(0.5);
  }
  EXPECT_EQ(Energy(), "0");
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown("outputBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("MergeNotEnoughPanel"); }, 5.0)) << "no shortage pop-up";
  Run(1.0);  // the cards rise
  EXPECT_EQ(TextOf("MergeNotEnoughPanel(Clone)/content/ItemContent/payCard/currencyNum"), "+10");
  EXPECT_EQ(TextOf("MergeNotEnoughPanel(Clone)/content/title"), "体力不足") << "the label shows its text, not its key";
  TapWhenShown("payBtn");
  EXPECT_TRUE(RunUntil([&] { return !PanelOpen("MergeNotEnoughPanel"); }, 5.0));
  EXPECT_EQ(Save().GetDiamond(), diamonds - 20);
  EXPECT_EQ(Board()->mergeNum, 10);
  EXPECT_TRUE(Board()->isStartBuildingMergeCD) << "the next purchase waits";
}

// The back key closes the board outside a tutorial.
TEST_F(MergePlay, TheBackKeyLeavesTheBoard) {
  Start("merge-pub");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  OpenPubBoard();
  Back();
  EXPECT_TRUE(RunUntil([&] { return !PanelOpen("BuildingMergePanel"); }, 5.0));
}

// A board under way with its last level reward waiting: the bar collects a coin item and opens
// the finished box, whose pop-up pays its diamonds; the level row claims the last reward after
// the leave confirmation (a coin item is still on the board), which ends the round and the board.
TEST_F(MergePlay, TheBarCollectsTheBoxPaysAndTheLastClaimEndsTheRound) {
  Start("merge-rewards");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Command("building", std::to_string(kPub));
  TapWhenShown("mergeAttBtn");
  TapWhenShown("enterMergeBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("BuildingMergePanel"); }, 10.0)) << "the board did not open";
  EXPECT_EQ(TextOf("item(Clone)/buffText"), "建筑收益：+4%");
  EXPECT_EQ(TextOf("item(Clone)/numText"), "1/1");

  const Marovia::BigNum coins = Coins();
  const int32_t diamonds = Save().GetDiamond();
  TapWhenShown("slot1/mergeDrag(Clone)");
  EXPECT_TRUE(Shown("bubbleContent")) << "the bar describes the coin item";
  TapWhenShown("outputMergeBtn");
  Run(0.5);
  EXPECT_FALSE(ItemIn(1)) << "collected";
  EXPECT_EQ((Coins() - coins).ToString(), Marovia::BigNum(120).ToString());

  TapWhenShown("slot2/mergeDrag(Clone)");
  TapWhenShown("outputMergeBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("MergeBoxRewardPanel"); }, 5.0)) << "the box did not open";
  EXPECT_EQ(TextOf("MergeBoxRewardPanel(Clone)/content/takeBtn/numText"), "+5");
  EXPECT_EQ(TextOf("MergeBoxRewardPanel(Clone)/content/adBtn/adNumText"), "+10");
  TapWhenShown("takeBtn");
  Run(0.5);
  EXPECT_FALSE(PanelOpen("MergeBoxRewardPanel"));
  EXPECT_EQ(Save().GetDiamond(), diamonds + 5);
  EXPECT_FALSE(ItemIn(2)) << "the box left the board";
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("GetRewardPanel"); }, 3.0)) << "the diamonds are shown";
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("GetRewardPanel"); }, 3.0));

  const std::string claim = TapWhenShown("item(Clone)/receiveBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("CloseMergePanel"); }, 5.0)) << "no leave confirmation: " << claim;
  EXPECT_EQ(Board()->rewardDic.At(2), Marovia::mc::MergeRewardState::Claimable) << "nothing claimed before leaving";
  TapWhenShown("exitBtn");
  EXPECT_TRUE(RunUntil([&] { return !PanelOpen("BuildingMergePanel"); }, 5.0)) << "the round's end closes the board";
  ASSERT_TRUE(Board());
  EXPECT_EQ(Board()->BuildingMergeState, Marovia::mc::BuildingMergeState::Complete);
  EXPECT_EQ(Board()->mergeRound, 2);
}

// A locked board (the cinema's, behind the pub's in the opening order): the enter button opens
// the unlock pop-up with its price and the earlier boards still to complete: the restaurant's and
// the juice bar's (not built, so their label shows) and the pub's with its levels reached;
// paying in diamonds opens the board.
TEST_F(MergePlay, ALockedBoardIsPaidForAndOpens) {
  constexpr int32_t kCinema = 102003;
  Start("merge-locked");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Command("building", std::to_string(kCinema));
  TapWhenShown("mergeAttBtn");
  TapWhenShown("enterMergeBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("MergeUnlockInfoPanel"); }, 5.0)) << "no unlock pop-up";
  EXPECT_FALSE(PanelOpen("BuildingMergePanel"));
  EXPECT_EQ(TextOf("MergeUnlockInfoPanel(Clone)/content/unlockBtn/unlockNumText"), "-200");
  EXPECT_TRUE(Shown("buildContent/unlockItem(Clone)/unlockText")) << "an earlier board is not unlocked";
  EXPECT_EQ(TextOf("buildContent/unlockItem(Clone)/buildProText"), "11/11") << "the pub's levels reached";
  const Holdings before = Holding();
  TapWhenShown("unlockBtn");
  ExpectSecondTapIdle("unlockBtn", "a double tap on the unlock");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("BuildingMergePanel"); }, 10.0)) << "the board did not open";
  EXPECT_FALSE(PanelOpen("MergeUnlockInfoPanel"));
  ExpectChange(before, {{"diamonds", -200}, {"merge energy 102003", kAnyChange}, {"merge items 102003", kAnyChange},
                        {"merge level 102003", kAnyChange}, {"merge rewards waiting 102003", kAnyChange}, {"fuel", kAnyChange}},
               "the unlock");
  const Marovia::BuildingMergeInfo* cinema = Save().GetBuildingMergeInfo(kCinema);
  ASSERT_TRUE(cinema);
  EXPECT_EQ(cinema->BuildingMergeState, Marovia::mc::BuildingMergeState::Unlock);
  EXPECT_EQ(Energy(), "5");
}

// Once the first round has ended, the board's next round waits behind the round pop-up, which
// previews what the round pays; with too few diamonds its price opens the diamond shortage.
TEST_F(MergePlay, AFinishedBoardsNextRoundAsksItsPrice) {
  Start("merge-rewards");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Command("building", std::to_string(kPub));
  TapWhenShown("mergeAttBtn");
  TapWhenShown("enterMergeBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("BuildingMergePanel"); }, 10.0)) << "the board did not open";
  TapWhenShown("item(Clone)/receiveBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("CloseMergePanel"); }, 5.0));
  TapWhenShown("exitBtn");
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("BuildingMergePanel"); }, 5.0));
  Run(2.0);
  for (const std::string& panel : OpenPanels()) {
    if (panel == "GetRewardPanel") TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  }
  ASSERT_TRUE(RunUntil([&] { return !PanelOpen("GetRewardPanel"); }, 5.0));

  Command("building", std::to_string(kPub));
  TapWhenShown("mergeAttBtn");
  TapWhenShown("enterMergeBtn");
  ASSERT_TRUE(RunUntil([&] { return PanelOpen("MergeUnlockKeyInfoPanel"); }, 5.0)) << "no round pop-up";
  EXPECT_EQ(TextOf("MergeUnlockKeyInfoPanel(Clone)/content/unlockBtn/unlockNumText"), "-100");
  EXPECT_TRUE(Shown("rewardContent/mergeUnlocklRewardItem(Clone)")) << "the round's pay is previewed";
  const int32_t diamonds = Save().GetDiamond();
  ASSERT_LT(diamonds, 100);
  // The diamond shortage pop-up has no panel of its own yet: the tap reports what it asked to show.
  const std::string tapped = TapWhenShown("unlockBtn");
  EXPECT_NE(tapped.find("NotEnoughDiamond"), std::string::npos) << tapped;
  Run(0.5);
  EXPECT_TRUE(PanelOpen("MergeUnlockKeyInfoPanel")) << "the pop-up stays";
  EXPECT_EQ(Save().GetDiamond(), diamonds);
  EXPECT_EQ(Board()->mergeRoundState, Marovia::mc::BuildingMergeState::Lock);
}

}  // namespace
}  // namespace play
