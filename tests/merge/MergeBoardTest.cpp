// The merge board panel made from its bundled template, on a pub board of four levels whose
// drop chances each test sets: the output button, where drops land, the board kept in the save,
// merges, special items and the drop roll after a merge.
#include "merge/MergeBoardWorld.h"

namespace mergeboardtest {
namespace {

// One unit of energy lets two taps cover both edges: the first takes mergeNum from 1 to 0 and
// switches outputXingxing off, the second finds nothing to spend, raises the shortage pop-up once
// and leaves the save with its single entry.
TEST_F(MergeBoardTest, TheOutputSpendsEnergyOnALevelOneItemUntilNoneIsLeft) {
  Record().mergeNum = 1;
  Open();
  ASSERT_TRUE(board->outputXingxing);
  EXPECT_TRUE(board->outputXingxing->gameObject()->activeSelf());
  board->OutputBtnClick();
  EXPECT_EQ(Record().mergeNum, 0);
  EXPECT_EQ(board->outputNum->text(), "0");
  EXPECT_FALSE(board->outputXingxing->gameObject()->activeSelf());
  // In the save before it lands.
  ASSERT_EQ(Record().mergeDrop.Count(), 1u);
  EXPECT_EQ(Record().mergeDrop.At(0).mergeLv, 1);
  // The tap writes the save at once but the item still has to fly, so the slot is read after
  // twelve steps of 0.05 s. On an empty board it lands in slot 0.
  Run(0.6f);
  ASSERT_TRUE(At(0));
  EXPECT_EQ(At(0)->transform()->parent(), board->Slots()[0]->transform());

  board->OutputBtnClick();
  EXPECT_EQ(shortage->ShowCount(), 1);
  EXPECT_EQ(Record().mergeDrop.Count(), 1u);
}

// 5 is the energy a record holds when a test leaves mergeNum alone. With an item selected, the
// first tap moves the selection to the button and leaves 5; the second spends one and leaves 4.
TEST_F(MergeBoardTest, AfterAnItemIsSelectedTheFirstOutputTapOnlySelectsTheButton) {
  Open();
  MergeDrag* item = Put(3, 2);
  item->OnClick();
  board->OutputBtnClick();
  EXPECT_EQ(Record().mergeNum, 5);
  board->OutputBtnClick();
  EXPECT_EQ(Record().mergeNum, 4);
}

TEST_F(MergeBoardTest, AFullBoardShowsTheTipAndSpendsNothing) {
  Open();
  FillBoardExcept({4});
  // Slot 4 holds no item, so this flag alone marks it as taken; without it the board would have a
  // free slot and the tap would have somewhere to drop.
  board->Slots()[4]->isOccupied = true;  // an item is flying there
  board->OutputBtnClick();
  EXPECT_EQ(Record().mergeNum, 5);
  ASSERT_TRUE(board->OutputTextCtrl);
  EXPECT_TRUE(board->OutputTextCtrl->gameObject()->activeSelf());
}

// Distance is counted in slot indexes from the merged item in slot 5. Free slots 3 and 7 are both
// 2 away, so the lower one wins; 2 is 3 away and 7 is 2 away, so 7 wins; a full board gives -1,
// and a lone free slot is taken however far it is.
TEST_F(MergeBoardTest, ADropLandsInTheNearestFreeSlotATieGoingLower) {
  Open();
  const struct {
    std::vector<int32_t> free;
    int32_t expected;
  } cases[] = {{{3, 7}, 3}, {{2, 7}, 7}, {{}, -1}, {{29}, 29}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.free));
    // Emptied before the board is built again, or the items of the previous case would be restored
    // into slots this case wants free.
    Record().mergeDrop = {};
    Open();
    FillBoardExcept(c.free);
    // No case lists slot 5 as free, so FillBoardExcept has put an item there each time.
    MergeDrag* merged = At(5);
    ASSERT_TRUE(merged);
    EXPECT_EQ(board->GetMergeTranIndex(merged), c.expected);
  }
}

TEST_F(MergeBoardTest, TheBoardComesBackAsSavedWithoutExpiredBubblesOrUnknownSlots) {
  Open();
  Put(0, 2);
  Put(1, 3, Kind::NotMerge);
  Close();  // the board closes with the game
  // The save is edited while no board is open, so the next Open() is what has to notice it: the
  // bubble of slot 1 ended five seconds ago, and slot 400 lies outside the board.
  Record().mergeDrop.At(1).EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(-5));
  MergeDragInfo stray;
  stray.mergeLv = 1;
  stray.MergeDragState = Kind::Merge;
  Record().mergeDrop.Set(400, stray);
  // Cleared just before reopening, so the message about slot 400 can come only from this restore.
  engine::Debug::ClearCaptured();
  Open();
  ASSERT_TRUE(At(0));
  EXPECT_EQ(At(0)->mergeId, 2);
  EXPECT_FALSE(At(1));
  EXPECT_TRUE(engine::Debug::CapturedContains("slot 400"));
  Close();
  // After a new start the record still has one entry, the level 2 item of slot 0, so both bad
  // entries left the save as well as the view.
  Boot();
  EXPECT_EQ(Record().mergeDrop.Count(), 1u);
}

TEST_F(MergeBoardTest, EqualItemsMergeIntoTheNextLevelAndDifferentOnesSwap) {
  Open();
  MergeDrag* a = Put(5, 3);
  MergeDrag* b = Put(9, 3);
  MergeDrag* c = Put(12, 2);
  // Drop() takes the dragged item first and the target second. Item c leaves slot 12 for slot 9
  // and b goes the other way, which is why the next merge happens in slot 12 and not in slot 9.
  Drop(c, b);  // different levels: they change places
  EXPECT_EQ(At(9), c);
  EXPECT_EQ(At(12), b);
  Drop(a, b);  // level 3 onto level 3
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(At(5));  // the dragged item is gone
  // Two level 3 items make level 4. Its reward turns claimable, and CollectBuff becomes 4 because
  // Rows() gives each reward level a CollectBuff equal to its number.
  EXPECT_EQ(Record().rewardDic.At(4), mc::MergeRewardState::Claimable);
  EXPECT_EQ(Record().CollectBuff, 4);
  // Level 4 was new: the item flew into the rewards.
  EXPECT_FALSE(At(12));
  EXPECT_FALSE(Record().mergeDrop.ContainsKey(12));
}

// Each chain ends where the fixture's tables end: building items at level 4, and coins at level 2,
// as the pub's goods of type 0 have two levels. Equal items at the top neither merge nor swap, so
// both pointers must still be in their first slots.
TEST_F(MergeBoardTest, TwoItemsAtTheTopOfTheirChainStayWhereTheyAre) {
  Open();
  const struct {
    const char* name;
    int32_t level;
    Kind kind;
  } cases[] = {{"building items at the top level", 4, Kind::Merge}, {"advert coins", 1, Kind::AdMerge},
               {"coins at the chain's top", 2, Kind::Money}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Record().mergeDrop = {};
    Open();
    MergeDrag* a = Put(0, c.level, c.kind);
    MergeDrag* b = Put(1, c.level, c.kind);
    Drop(a, b);
    Run(0.2f);
    EXPECT_EQ(At(0), a);
    EXPECT_EQ(At(1), b);
    EXPECT_EQ(b->mergeId, c.level);
    EXPECT_TRUE(panel->buildingMergeMaxLvTips->gameObject()->activeSelf());
  }
}

TEST_F(MergeBoardTest, SpecialItemsMergeUpTheirChainKeepingTheTargetsData) {
  Open();
  MergeDrag* a = Put(0, 1, Kind::Money);
  MergeDrag* b = Put(1, 1, Kind::Money);
  // Set after Put() has saved the board, and on the target alone, so the 7 found in the record
  // later shows that the merge kept the target's data and saved it again.
  b->mergeDragInfo.GoldCoinReward = 7;
  Drop(a, b);
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(At(0));
  ASSERT_EQ(At(1), b);
  EXPECT_EQ(Record().mergeDrop.At(1).mergeLv, 2);
  EXPECT_FLOAT_EQ(Record().mergeDrop.At(1).GoldCoinReward, 7.0f);
  // Level 2 is also a reward level of the pub. A coin item reaching its own level 2 must not make
  // that building reward claimable.
  EXPECT_FALSE(Record().rewardDic.ContainsKey(2) && Record().rewardDic.At(2) != mc::MergeRewardState::None);
}

// A coin item is selected by one tap and paid by the next. The tap on the other item moves the
// selection away, so the third tap just selects the coins again and the fourth pays 120, the value
// of goods type 0 at level 2.
TEST_F(MergeBoardTest, ACoinItemPaysOnItsSecondTapAndAnotherTapInBetweenStartsAgain) {
  Open();
  MergeDrag* coins = Put(0, 2, Kind::Money);
  MergeDrag* other = Put(1, 1);
  const double before = Model().GetCoin().ToDouble();
  coins->OnClick();
  other->OnClick();
  coins->OnClick();
  EXPECT_EQ(Model().GetCoin().ToDouble(), before);
  coins->OnClick();
  EXPECT_EQ(Model().GetCoin().ToDouble() - before, 120.0);
  engine::Engine::Step(0.02f);
  EXPECT_FALSE(At(0));
  EXPECT_FALSE(Record().mergeDrop.ContainsKey(0));
}

TEST_F(MergeBoardTest, ASelectedBubbleThatRunsOutClearsTheBarAndLeaves) {
  Open();
  MergeDrag* bubble = Put(2, 1, Kind::NotMerge);
  bubble->OnClick();
  ASSERT_EQ(panel->desContent->Selected(), bubble);
  bubble->isPlayAd = true;  // an advert for it is showing: it holds at one second
  // Put() gives a bubble 30 s, so 40 s would be more than enough to end it; the flag holds endTime
  // at 1 instead. Once the flag is off, 1.2 s covers that last second.
  Run(40.0f);
  EXPECT_EQ(bubble->endTime, 1);
  bubble->isPlayAd = false;
  Run(1.2f);
  EXPECT_EQ(panel->desContent->Selected(), nullptr);
  EXPECT_FALSE(At(2));
  EXPECT_FALSE(Record().mergeDrop.ContainsKey(2));
}

TEST_F(MergeBoardTest, OneBoxCountsDownAtATimeAndABoxFinishedWhileAwayIsReady) {
  Open();
  MergeDragInfo box;
  box.mergeLv = 1;
  box.MergeDragState = Kind::Box;
  box.BoxRewardInfo.BoxCountdown = 60;
  box.MergeBoxUnlockInfo.BoxState = mc::MergeBoxState::Lock;
  Record().mergeDrop.Set(0, box);
  Record().mergeDrop.Set(1, box);
  // The boxes were written straight into the record, so the board is opened again to build its
  // items from them.
  Open();
  At(0)->OnClick();
  At(0)->OnClick();  // the second tap starts its countdown
  // The second box gets the same two taps as the first but stays locked, because one box is
  // already counting.
  At(1)->OnClick();
  At(1)->OnClick();
  EXPECT_EQ(Record().mergeDrop.At(0).MergeBoxUnlockInfo.BoxState, mc::MergeBoxState::Cd);
  EXPECT_EQ(Record().mergeDrop.At(1).MergeBoxUnlockInfo.BoxState, mc::MergeBoxState::Lock);
  Close();
  // The end is moved into the past while the board is closed. Reopening and one step must then
  // turn the counting box into a finished one.
  Record().mergeDrop.At(0).MergeBoxUnlockInfo.UnlockEndDateTimeEx =
      std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime().AddSeconds(-1));
  Open();
  engine::Engine::Step(0.02f);
  EXPECT_EQ(Record().mergeDrop.At(0).MergeBoxUnlockInfo.BoxState, mc::MergeBoxState::Unlock);
  EXPECT_TRUE(At(0)->xingxing->gameObject()->activeSelf());
  EXPECT_FALSE(At(0)->boxLockTip->gameObject()->activeSelf());
}

// A started box keeps its whole countdown: saved with its end a minute ahead, shown counting, and
// free only once the minute has passed.
TEST_F(MergeBoardTest, AStartedBoxCountsItsWholeCountdownBeforeItIsFree) {
  Open();
  MergeDragInfo box;
  box.mergeLv = 1;
  box.MergeDragState = Kind::Box;
  box.BoxRewardInfo.BoxCountdown = 60;
  box.MergeBoxUnlockInfo.BoxState = mc::MergeBoxState::Lock;
  Record().mergeDrop.Set(0, box);
  Open();
  At(0)->OnClick();
  At(0)->OnClick();
  // This reference is used before the board runs on; the later checks look the entry up again,
  // since a save may rewrite it.
  const auto& unlock = Record().mergeDrop.At(0).MergeBoxUnlockInfo;
  ASSERT_EQ(unlock.BoxState, mc::MergeBoxState::Cd);
  ASSERT_TRUE(unlock.UnlockEndDateTimeEx);
  EXPECT_NEAR((unlock.UnlockEndDateTimeEx->DateTime() - TimeSystem::GetLocalTime()).TotalSeconds(), 60.0, 1.0)
      << "saved with the wrong end";
  // 30 of the 60 seconds pass here and 31 more below, 61 in all. The text may show 29 or 30,
  // depending on where in the second the last tick fell.
  Run(30.0f);
  EXPECT_EQ(Record().mergeDrop.At(0).MergeBoxUnlockInfo.BoxState, mc::MergeBoxState::Cd) << "free before its time";
  ASSERT_EQ(panel->desContent->Selected(), At(0));
  const std::string shown = panel->desContent->countdownText->text();
  EXPECT_TRUE(shown == "29s" || shown == "30s") << shown;
  EXPECT_FALSE(At(0)->xingxing->gameObject()->activeSelf()) << "shows itself ready while counting";
  Run(31.0f);
  EXPECT_EQ(Record().mergeDrop.At(0).MergeBoxUnlockInfo.BoxState, mc::MergeBoxState::Unlock);
  EXPECT_TRUE(At(0)->xingxing->gameObject()->activeSelf());
}

TEST_F(MergeBoardTest, TheDropRollNeverRepeatsItselfAndStaysWithinOneToAHundred) {
  Open();
  // Starts from the panel's stored number, so that even the first of the 500 rolls is compared
  // with the one before it.
  int32_t last = panel->OutputProbabilityNum;
  for (int i = 0; i < 500; ++i) {
    const int32_t roll = panel->Roll();
    EXPECT_NE(roll, last);
    EXPECT_GE(roll, 1);
    EXPECT_LE(roll, 100);
    last = roll;
  }
}

// Chances are given in the order bubble, gold, item, box, socks, key. The second row leaves the
// box at 0, and its three expected kinds come from the first three chances; socks and key at 100
// add nothing to the board.
TEST_F(MergeBoardTest, WhatAMergeDropsFollowsTheChancesAndTheCaps) {
  const struct {
    const char* name;
    Chances chances;
    std::vector<Kind> dropped;  // after one merge
  } cases[] = {
      {"nothing at 0", {}, {}},
      {"everything at 100 but the contest and keys", {100, 100, 100, 0, 100, 100}, {Kind::NotMerge, Kind::Money, Kind::AdMerge}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Close();  // closing releases the open board's rows
    Record().mergeDrop = {};
    Tables(c.chances, 2);
    Open();
    engine::Debug::ClearCaptured();
    MergeDrag* a = Put(0, 1);
    MergeDrag* b = Put(1, 1);
    Drop(a, b);
    Run(0.6f);
    std::vector<Kind> dropped;
    for (Kind k : Kinds())
      if (k != Kind::Merge) dropped.push_back(k);
    // Sorted by enum value because the order of the record's slots says nothing about the order of
    // the drops; the expected lists are written in that same order.
    std::sort(dropped.begin(), dropped.end());
    EXPECT_EQ(dropped, c.dropped);
    EXPECT_FALSE(engine::Debug::CapturedContains("isMergeUnlockTestB"));  // scheme A rolls no key
  }
}

TEST_F(MergeBoardTest, ADayGetsTimesPlusOneBoxes) {
  // Two boxes a day are configured and each merge drops one at 100 per cent, so five merges would
  // give five boxes if nothing stopped them at 2 + 1 = 3.
  Tables({0, 0, 0, 100, 0, 0}, 2);
  Open();
  Record().rewardDic.Set(2, mc::MergeRewardState::Claimable);  // made before: no reward flight
  for (int i = 0; i < 5; ++i) {
    MergeDrag* a = Put(board->FirstFreeSlot(), 1);
    // Held in a Ref because the merged item may be gone after the run; Get() then gives null and
    // there is nothing to remove.
    engine::Ref<MergeDrag> b(Put(board->FirstFreeSlot(), 1));
    Drop(a, b.Get());
    Run(0.6f);
    if (MergeDrag* left = b.Get()) left->Remove();  // room for the next pair
    // Writes the slots back to the record after the removal, so the counts at the end see no
    // merged items left over.
    board->SetMergeDropData(-1, false);
  }
  EXPECT_EQ(CountOf(Kind::Box), 3);
  EXPECT_EQ(Record().boxOutputCount, 3);
}

TEST_F(MergeBoardTest, TheFirstVisitShowsTheRulesOnce) {
  Record().isFistEnterPanel = true;
  Open();
  EXPECT_TRUE(panel->RuleImageBtn->gameObject()->activeSelf());
  EXPECT_TRUE(board->isCurStep);
  Close();
  Boot();
  // The tables belong to the scope's assets, so a second start has to fill them again before a
  // board can open.
  Rows();
  EXPECT_FALSE(Record().isFistEnterPanel);
  Open();
  EXPECT_FALSE(panel->RuleImageBtn->gameObject()->activeSelf());
}

// Escape() answers true in both modes, which keeps the key from going further; the number of
// HidePanel messages is what tells a held board from a closing one.
TEST_F(MergeBoardTest, TheBackKeyClosesTheBoardOnlyOutsideATutorialAndIsNeverPassedOn) {
  Open();
  tutorial->overlay->mode = mc::TutMode::ActivityMerge;
  EXPECT_TRUE(relay->Escape());
  EXPECT_EQ(relay->Count(BuildingMergePanelMsg::HidePanel), 0);
  tutorial->overlay->mode = mc::TutMode::None;
  EXPECT_TRUE(relay->Escape());
  EXPECT_EQ(relay->Count(BuildingMergePanelMsg::HidePanel), 1);
}

// The cases share one open board and depend on their order: the first puts the item in slot 0 that
// the selection and SaveMergeDropData cases use later.
TEST_F(MergeBoardTest, ThePanelHandsEachMessageToItsView) {
  using Msg = BuildingMergePanelMsg;
  auto send = [this](Msg msg, const sys::Args& args = {}) { panel->Invoke(static_cast<int32_t>(msg), args); };
  const struct {
    const char* name;
    std::function<void()> act;
    std::function<bool()> seen;
  } cases[] = {
      {"RefreshDesContent names the item", [&] { send(Msg::RefreshDesContent, sys::MakeArgs(Put(0, 2))); },
       [&] { return panel->desContent->Selected() == At(0); }},
      {"RefreshSelectTran clears the bar", [&] { send(Msg::RefreshSelectTran); }, [&] { return !panel->desContent->Selected(); }},
      {"StopMergeCD keeps the hint off", [&] {
         send(Msg::StopMergeCD);
         Run(4.0f);
       }, [&] { return !board->tutorialHandCtrl->gameObject()->activeSelf(); }},
      {"StartMergeCD shows the hand after the wait", [&] {
         send(Msg::StartMergeCD);
         Run(4.0f);
       }, [&] { return board->tutorialHandCtrl->gameObject()->activeSelf(); }},
      {"RefreshClickIndex makes the next output tap a selection", [&] { send(Msg::RefreshClickIndex); },
       [&] { return board->clickIndex == 0; }},
      {"TutMode6 shows its mask in every mode", [&] { send(Msg::TutMode6); },
       [&] { return panel->tutModeMask6Btn->gameObject()->activeSelf(); }},
      {"TutMode7 does nothing outside the tutorial", [&] { send(Msg::TutMode7); },
       [&] { return !panel->tutModeMaskBtn->gameObject()->activeSelf(); }},
      {"SaveMergeDropData rewrites the save from the slots", [&] {
         // The record is wiped behind the board's back, so an entry for slot 0 can come back only
         // from the item still lying in that slot.
         Record().mergeDrop = {};
         send(Msg::SaveMergeDropData, sys::MakeArgs(-1, false));
       }, [&] { return Record().mergeDrop.ContainsKey(0); }},
      {"ReturnChristmasSocksIcon answers the score icon", [] {},
       [&] { return panel->InvokeReturn(static_cast<int32_t>(Msg::ReturnChristmasSocksIcon), {}).has_value(); }},
      {"GetMergeTestInputFieldText reads an empty field as 1", [] {},
       [&] {
         const std::any n = panel->InvokeReturn(static_cast<int32_t>(Msg::GetMergeTestInputFieldText), {});
         return std::any_cast<int32_t>(n) == 1;
       }},
  };
  // Opened after the table is written, which works because the lambdas read panel and board when
  // they are called.
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    EXPECT_TRUE(c.seen());
  }
}

}  // namespace
}  // namespace mergeboardtest
