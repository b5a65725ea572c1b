// The building panel's merge tab on its template: when it is offered, its mark, what the merge
// section shows for each board state, the pooled collection items and where its button leads.
#include <gtest/gtest.h>

#include "common/records/MergeRecords.h"
#include "data/assets/MergeTables.h"
#include "data/config/records/MergeConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/input/Input.h"
#include "engine/templates/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "ui/building/DiyPanelTabsWorld.h"
#include "game/state/MaroviaManager.h"
#include "support/WorldTest.h"
#include "ui/building/DiyPanel.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/floor/GamePauseView.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/building/MergeAttributesView.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"

namespace {

using namespace diytabs;

// The manager's seat does not count: with waiter and cashier hired the tab is offered whether or
// not there is a manager, and a manager alone is not enough. The reward row for the building
// stands for the board here, so removing it hides the tab even with all three hired.
TEST_F(DiyPanelTabsTest, TheMergeTabIsOfferedOnceEveryNonManagerSlotIsHiredAndABoardExists) {
  struct Case {
    const char* name;
    bool waiter, cashier, manager, rewardRow;
    bool shown;
  };
  const Case cases[] = {
      {"one slot vacant", true, false, false, true, false},
      {"every other slot hired, no manager", true, true, false, true, true},
      {"all hired", true, true, true, true, true},
      {"all hired but no board", true, true, true, false, false},
      {"only the manager", false, false, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Staff and reward row both carry over between cases, so each case clears or sets them itself
    // before opening the panel.
    building->BuildingEmployeeSaveData->EmployeeDatas.Clear();
    if (c.waiter) Hire(kWaiter, EmployeeType::Waiter);
    if (c.cashier) Hire(kCashier, EmployeeType::Cashier);
    if (c.manager) Hire(kManager, EmployeeType::Manager);
    if (c.rewardRow) {
      Rewards(3);
    } else {
      assets->Merge().MergeRewardConfigs.Remove(kBId);
    }
    Open();
    EXPECT_EQ(Active(panel->mergeAttBtn.Get()), c.shown);
    // The panel is closed at the end of each case so that the next Open starts from a closed panel
    // and decides the tab afresh.
    panel->SetSailHideDiyPanel(nullptr);
  }
}

TEST_F(DiyPanelTabsTest, TheMergeMarkShowsExactlyWhenARewardIsClaimable) {
  struct Case {
    const char* name;
    std::vector<Reward> rewards;
    bool mark;
  };
  const Case cases[] = {
      {"no rewards yet", {}, false},
      {"one claimable", {Reward::UnClaimable, Reward::Claimable}, true},
      {"all collected", {Reward::UnClaimable, Reward::UnClaimable}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The mark is first set to the opposite of what is expected, so the check passes only if
    // opening the panel really sets it.
    panel->mergeArrTagTip->gameObject()->SetActive(!c.mark);
    Board(State::Unlock, 1, c.rewards);
    Open();
    EXPECT_EQ(Active(panel->mergeArrTagTip.Get()), c.mark);
    EXPECT_EQ(Active(merge->tagTips.Get()), c.mark);
    panel->SetSailHideDiyPanel(nullptr);
  }
  // A reward becoming claimable while the panel is open shows once the panel is told.
  BuildingMergeInfo& board = Board(State::Unlock, 1, {Reward::UnClaimable});
  Open();
  ASSERT_FALSE(Active(panel->mergeArrTagTip.Get()));
  // Board numbers its rewards from 0, so key 1 adds a second, claimable entry beside the
  // unclaimable one. The reference still points at the record in the save data, so the panel can
  // see the change.
  board.rewardDic.Set(1, Reward::Claimable);
  panel->Invoke(static_cast<int32_t>(DiyUIMsg::RefreshMergeTagTip), {});
  EXPECT_TRUE(Active(panel->mergeArrTagTip.Get()));
  panel->SetSailHideDiyPanel(nullptr);
  // Without a board nothing is decided: the mark keeps what it showed.
  save->BuildingMergeData->BuildingMergeInfoDic.Remove(kBId);
  // Switched on by hand after the panel was closed; if opening without a board cleared the mark,
  // the check below would fail.
  panel->mergeArrTagTip->gameObject()->SetActive(true);
  Open();
  EXPECT_TRUE(Active(panel->mergeArrTagTip.Get()));
}

// Items have order ids 1 to 3, and in the first round those up to the board's level count as
// found: level 2 gives two of three, and a locked board at level 1 still gives one. From the
// second round all three are found even at level 1. The button has the locked background if the
// board or its next round is locked, and gives way to the all-collected sign once the last level
// is reached and no reward is left to claim.
TEST_F(DiyPanelTabsTest, TheMergeSectionShowsTheCollectionByBoardState) {
  struct Case {
    const char* name;
    State state, roundState;
    int32_t round, lv;
    std::vector<Reward> rewards;
    std::vector<bool> found;
    const char* button;
    bool allCollected;
  };
  const Case cases[] = {
      {"open, level 2", State::Unlock, State::None, 1, 2, {Reward::Claimable}, {true, true, false},
       MergeAttributesView::OpenBtnBg, false},
      {"locked board", State::Lock, State::None, 1, 1, {}, {true, false, false}, MergeAttributesView::LockedBtnBg, false},
      {"second round finds all", State::Complete, State::None, 2, 1, {}, {true, true, true},
       MergeAttributesView::OpenBtnBg, false},
      {"next round locked", State::Complete, State::Lock, 2, 1, {}, {true, true, true},
       MergeAttributesView::LockedBtnBg, false},
      {"all collected", State::Complete, State::None, 1, 3, {Reward::UnClaimable, Reward::UnClaimable},
       {true, true, true}, MergeAttributesView::OpenBtnBg, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BuildingMergeInfo& board = Board(c.state, c.lv, c.rewards);
    board.mergeRound = c.round;
    board.mergeRoundState = c.roundState;
    board.CollectBuff = 50;  // half the earning: 20
    // Init is called directly on the section, without opening the panel, so the scope has to be
    // handed over here first.
    merge->SetLifeScope(scope.get());
    merge->Init(kBId);
    std::vector<bool> found;
    for (const auto& item : merge->Items()) {
      found.push_back(item.found);
      // The icon's visibility is compared with the item's own flag, and the flags with the
      // expected list further down, so view and data are both covered.
      EXPECT_EQ(Active(item.view->transform()->Find("Icon")), item.found);
    }
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(merge->EnterBtnBgName(), c.button);
    // The two captions exclude each other: one shows when the section is locked, the other when it
    // is not.
    EXPECT_EQ(Active(merge->soujiText.Get()), merge->Locked());
    EXPECT_EQ(Active(merge->enterMergeText.Get()), !merge->Locked());
    EXPECT_EQ(Active(merge->AllCollectedBg.Get()), c.allCollected);
    EXPECT_EQ(Active(merge->enterMergeBtn.Get()), !c.allCollected);
    int32_t foundCount = 0;
    for (bool f : c.found) foundCount += f ? 1 : 0;
    EXPECT_EQ(merge->gatherNum->text(), std::to_string(foundCount) + "/3");
    // If 20 is half the earning, the earning alone is 40; the leading 60 is both together, and the
    // brackets show the buff's part.
    EXPECT_EQ(merge->earningsText->text(), "60<color=#13A814>(+20)</color>");
  }
}

TEST_F(DiyPanelTabsTest, ReusedCollectionItemsNeverKeepAnEarlierLook) {
  // A sprite made here gives the template item a background that can be recognised by identity, so
  // the checks can tell an item's own look from the not-found one.
  auto own = engine::Sprite::Create("item_bg", {0, 0, 96, 96});
  merge->mergeItem->SetSprite(own);
  merge->SetLifeScope(scope.get());
  Board(State::Unlock, 1);
  Rewards(3);
  merge->Init(kBId);
  ASSERT_EQ(merge->Items().size(), 3u);
  EXPECT_NE(merge->Items()[2].view->sprite(), own) << "not found yet: the not-found background";

  // The board levels up and the collection shrinks: two items, both found, both in their own
  // background; the third item stays under the grid, hidden.
  save->GetBuildingMergeInfo(kBId)->lv = 3;
  Rewards(2);
  merge->RefreshUI(kBId);
  ASSERT_EQ(merge->Items().size(), 2u);
  for (const auto& item : merge->Items()) EXPECT_EQ(item.view->sprite(), own);
  EXPECT_EQ(ActiveGridItems(), 2);
  // Two active items but three children: the spare view is hidden and kept, not destroyed.
  EXPECT_EQ(merge->mergeGrid->transform()->childCount(), 3);

  // Growing again reuses the hidden item instead of making a fourth, and no item serves twice.
  Rewards(3);
  merge->RefreshUI(kBId);
  EXPECT_EQ(merge->mergeGrid->transform()->childCount(), 3);
  EXPECT_EQ(ActiveGridItems(), 3);
  // The three views are compared pairwise, because a view handed out twice would still leave the
  // list with three entries.
  EXPECT_NE(merge->Items()[0].view, merge->Items()[1].view);
  EXPECT_NE(merge->Items()[1].view, merge->Items()[2].view);
  EXPECT_NE(merge->Items()[0].view, merge->Items()[2].view);
}

TEST_F(DiyPanelTabsTest, TheMergeButtonOpensTheBoardOrTheRightUnlockPopUp) {
  struct Case {
    const char* name;
    State state, roundState;
    int32_t round;
    int32_t closes, unlocks, keyUnlocks;
  };
  const Case cases[] = {
      {"open board", State::Unlock, State::None, 1, 1, 0, 0},
      {"locked first round", State::Lock, State::None, 1, 0, 1, 0},
      {"locked later round", State::Complete, State::Lock, 2, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    diy->messages.clear();
    // The pop-ups keep counting through all the cases, so each case compares against the count it
    // started with.
    const int32_t unlocksBefore = unlock->ShowCount(), keysBefore = unlockKey->ShowCount();
    BuildingMergeInfo& board = Board(c.state, 1);
    board.mergeRound = c.round;
    board.mergeRoundState = c.roundState;
    merge->SetLifeScope(scope.get());
    merge->Init(kBId);
    Frames();  // past the click throttle of the previous case
    merge->enterMergeBtn->onClick().Invoke();
    int32_t closes = 0;
    // Other messages may be recorded as well, so only those asking the panel to close are counted.
    for (const auto& m : diy->messages) closes += m.id == static_cast<int32_t>(DiyUIMsg::SetSailHideDiyPanel) ? 1 : 0;
    EXPECT_EQ(closes, c.closes);
    EXPECT_EQ(unlock->ShowCount() - unlocksBefore, c.unlocks);
    EXPECT_EQ(unlockKey->ShowCount() - keysBefore, c.keyUnlocks);
  }
  // Only the last case opens the key pop-up, so its last arguments come from the locked later
  // round.
  EXPECT_EQ(sys::ArgAt<engine::Ref<Building>>(unlockKey->LastArgs(), 0).Get(), building);
  EXPECT_TRUE(sys::ArgAt<bool>(unlockKey->LastArgs(), 1));
}

}  // namespace
