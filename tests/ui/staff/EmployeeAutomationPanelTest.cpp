// The automation pop-up on its bundled template: the card order and row, the card looks, the
// stage texts and rewards, the celebration and the slide, paying a waiting reward and leaving
// through the building panel with the merge-board tutorial.
#include "ui/staff/EmployeeAutomationPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/records/MergeRecords.h"
#include "common/records/RewardRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/staff/EmployeeItem.h"
#include "ui/staff/StaffPanelWorld.h"
#include "ui/staff/StaffUi.h"

namespace stafftest {
namespace {

using Marovia::EmployeeAutomationPanel;

// Fixture for the automation pop-up. A test prepares hires, opens a panel on the facility and
// checks its cards, texts and rewards. Leaving the facility is seen as a message in staffDiy,
// whose first argument is a callback the test runs itself.
class EmployeeAutomationPanelTest : public StaffPanelWorld {
 protected:
  // Each call makes another panel, so a test can compare openings before and after a change.
  // isReceive true gives the celebration, false the plain opening. The cast makes the first
  // argument a Building pointer, whatever the facility's own class is.
  EmployeeAutomationPanel* Open(bool isReceive) {
    auto* panel = MakePanel<EmployeeAutomationPanel>("MaroviaCore/UIPanelsSync/EmployeeAutomationPanel.prefab");
    if (panel) panel->Show(sys::MakeArgs(static_cast<Marovia::Building*>(facility), isReceive));
    return panel;
  }
  // Reads the order from the panel's data, independent of the card widgets and of which of the two
  // layouts shows them.
  static std::vector<int32_t> CardIds(const EmployeeAutomationPanel* p) {
    std::vector<int32_t> ids;
    for (const auto& e : p->EmployeeInfos()) ids.push_back(e.EId);
    return ids;
  }
};

// 0.125 gives 12.5, which goes to the even 12 where rounding halves up would give 13. 0.135 gives
// 14 under either rule, so the first line is the one that tells them apart.
TEST(AutomationProgressTextTest, WholePerCentHalvesToEven) {
  EXPECT_EQ(Marovia::StaffUi::ProgressText(0.125f), "12%");
  EXPECT_EQ(Marovia::StaffUi::ProgressText(0.135f), "14%");
  EXPECT_EQ(Marovia::StaffUi::ProgressText(1.0f), "100%");
}

// The slot list names the waiter before the cashier, but only the cashier is hired, so the cashier
// moves to the front. The manager was hired before both and still gets no entry.
TEST_F(EmployeeAutomationPanelTest, HiredCardsComeFirstInHiringOrderAndTheManagerHasNone) {
  Hire(kManager, 1);
  Hire(kCashier, 2);
  auto* panel = Open(false);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(CardIds(panel), (std::vector<int32_t>{kCashier, kWaiter}));
  // Two cards sit in the fixed row and four use the scroll view. Exactly one of the two layouts is
  // active in both cases.
  EXPECT_TRUE(panel->noScrollView->gameObject()->activeSelf());
  EXPECT_FALSE(panel->ScrollView->gameObject()->activeSelf());

  // Two more slots: four cards scroll.
  staff.Employees.push_back({300003, Marovia::EmployeeType::Waiter, 0, true});
  staff.Employees.push_back({300004, Marovia::EmployeeType::Chef, 0, true});
  // A slot entry only names the employee; skills and prices come from the rows added here. Both
  // have to be in place before the panel opens.
  AddEmployee(300003, Marovia::EmployeeType::Waiter, {Marovia::EmployeeSkill::WorkingSpeed}, Marovia::PayType::Money);
  AddEmployee(300004, Marovia::EmployeeType::Chef, {Marovia::EmployeeSkill::WorkingSpeed}, Marovia::PayType::Money);
  auto* wide = Open(false);
  // The hired cashier stays first, and the vacant slots follow in the order of the slot list.
  EXPECT_EQ(CardIds(wide), (std::vector<int32_t>{kCashier, kWaiter, 300003, 300004}));
  EXPECT_FALSE(wide->noScrollView->gameObject()->activeSelf());
  EXPECT_TRUE(wide->ScrollView->gameObject()->activeSelf());
  EXPECT_EQ(wide->Cards().size(), 4u);
}

TEST_F(EmployeeAutomationPanelTest, CardsShowTheLevelOrMaxOrAnEmptySeat) {
  Hire(kCashier, kLevels);
  Hire(kWaiter, 3);
  auto* panel = Open(false);
  ASSERT_EQ(panel->Cards().size(), 2u);
  // Cards follow the hiring order, so the cashier at the last level is card 0 and the waiter at
  // level 3 is card 1.
  const Marovia::EmployeeItem* max = panel->Cards()[0];
  const Marovia::EmployeeItem* below = panel->Cards()[1];
  EXPECT_EQ(max->BgSpName(), "bg_popup_built_automatic_card_yellow");
  EXPECT_EQ(max->Lv->text(), "Max");
  EXPECT_FALSE(max->Tappable());
  EXPECT_EQ(below->BgSpName(), "bg_popup_built_automatic_card_blue");
  EXPECT_EQ(below->Lv->text(), "Lv3");
  EXPECT_TRUE(below->Tappable());

  // With nobody hired, a newly opened panel shows the empty look: the grey background with the add
  // button.
  facility->BuildingEmployeeSaveData->EmployeeDatas.Clear();
  auto* empty = Open(false);
  EXPECT_EQ(empty->Cards()[0]->BgSpName(), "bg_popup_built_automatic_card_gray");
  EXPECT_TRUE(empty->Cards()[0]->addBtn->gameObject()->activeSelf());
}

TEST_F(EmployeeAutomationPanelTest, TheWaitingRewardIsPaidOnceAndTheNextStageFollows) {
  Wallet(0, 0, 0);
  Hire(kWaiter, 1);
  Hire(kCashier, 1);
  // Filling the two slots other than the manager's is enough for the hiring reward to wait.
  ASSERT_TRUE(facility->IsFullStaff(false));
  auto* panel = Open(true);
  EXPECT_EQ(panel->titleText->text(), "Automation reward");
  EXPECT_EQ(panel->ReceiveBgSpName(), "btn_green");
  EXPECT_EQ(panel->rewardText->text(), "+20");
  EXPECT_TRUE(panel->Tips->gameObject()->activeSelf());

  panel->ReceiveClick();
  EXPECT_EQ(save->GetDiamond(), 20);
  EXPECT_EQ(reward->ShowCount(), 1);
  EXPECT_EQ(facility->BuildingEmployeeSaveData->unLockReward, Marovia::UnLockAutomatedReward::Received);
  // The same panel is still open, but the reward is already marked Received, so the balance stays
  // at 20.
  panel->ReceiveClick();
  EXPECT_EQ(save->GetDiamond(), 20) << "nothing waits any more";

  // The next stage is read from a new panel. Its progress counts levels instead of hires: two
  // staff members at level 1 out of 2 * 10 levels.
  auto* next = Open(false);
  EXPECT_EQ(next->titleText->text(), "Advanced automation");
  EXPECT_EQ(next->rewardText->text(), "+50");
  EXPECT_EQ(next->ReceiveBgSpName(), "btn_white");
  EXPECT_EQ(next->progreeText->text(), "10%") << "two of twenty levels";
}

TEST_F(EmployeeAutomationPanelTest, ClosingStepsTheBuildingPanelOut) {
  auto* panel = Open(false);
  panel->OnCloseBtnClick();
  // Checked first because back() on an empty list is undefined.
  ASSERT_FALSE(staffDiy->messages.empty());
  EXPECT_EQ(staffDiy->messages.back().first, static_cast<int32_t>(Marovia::DiyUIMsg::SetSailHideDiyPanel));
  // Without a merge board the hand-off starts no tutorial.
  sys::ArgAt<std::function<void()>>(staffDiy->messages.back().second, 0)();
  // The message carries a callback as its first argument, and the test calls it in place of the
  // building panel. The save holds no merge board for this facility, so the callback must run
  // through without starting anything.
  EXPECT_TRUE(tutorial->buildingMergeStarts.empty());
}

// Both openings end in the same resting state, full size at height 0, but start differently: the
// celebration from scale 0, the plain one at full scale from below. The checks before the loop of
// steps pin the start, those after it the end.
TEST_F(EmployeeAutomationPanelTest, ACelebrationGrowsInAndCheersWhileAPlainOpeningSlidesUp) {
  Hire(kWaiter, 1);
  Hire(kCashier, 1);
  for (bool celebrate : {true, false}) {
    SCOPED_TRACE(celebrate ? "celebration" : "plain");
    auto* panel = Open(celebrate);
    engine::RectTransform* target = panel->TweenTarget.Get();
    ASSERT_NE(target, nullptr);
    ASSERT_EQ(panel->Cards().size(), 2u);
    if (celebrate) {
      EXPECT_FLOAT_EQ(target->localScale().x, 0.0f);
      EXPECT_TRUE(panel->light->gameObject()->activeSelf());
      EXPECT_FALSE(panel->Cards()[0]->ItemAnimaBg->gameObject()->activeSelf()) << "the backgrounds grow in later";
    } else {
      EXPECT_LT(target->anchoredPosition().y, 0.0f) << "starts below";
      EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
    }
    EXPECT_FALSE(panel->isTweenEnd);
    // 50 steps of 0.02 make one second of engine time, within which the opening and the card
    // backgrounds have to finish.
    for (int i = 0; i < 50; ++i) engine::Engine::Step(0.02f);
    EXPECT_TRUE(panel->isTweenEnd);
    EXPECT_FLOAT_EQ(target->localScale().x, 1.0f);
    // The end height allows a small tolerance because it is reached by a float animation.
    EXPECT_NEAR(target->anchoredPosition().y, 0.0f, 0.01f);
    for (const Marovia::EmployeeItem* card : panel->Cards()) {
      EXPECT_TRUE(card->ItemAnimaBg->gameObject()->activeSelf());
      EXPECT_EQ(card->Tappable(), !celebrate) << "a cheering card takes no taps";
    }
  }
}

// Follows the whole exit: the reward pop-up's completion callback sends the leave message, and
// that message's own callback decides about the merge tutorial. The rows differ only in the merge
// board, since it starts for an unlocked board alone.
TEST_F(EmployeeAutomationPanelTest, CollectingTheHiringRewardLeavesTheFacilityAndStartsAnUnlockedMergeBoard) {
  struct Row {
    const char* name;
    bool board;
    mc::BuildingMergeState state;
    size_t starts;
  };
  const Row rows[] = {{"an unlocked board", true, mc::BuildingMergeState::Unlock, 1},
                      {"a locked board", true, mc::BuildingMergeState::Lock, 0},
                      {"no board", false, mc::BuildingMergeState::None, 0}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Removes the board of the previous row; otherwise the row without a board would still find
    // one.
    save->BuildingMergeData->BuildingMergeInfoDic.Clear();
    if (r.board) {
      auto board = std::make_shared<Marovia::BuildingMergeInfo>();
      board->BId = kBId;
      board->BuildingMergeState = r.state;
      save->BuildingMergeData->BuildingMergeInfoDic.Set(kBId, board);
    }
    // Collecting marks the reward Received in this save data. A new object makes the hiring reward
    // wait again for the next row.
    facility->BuildingEmployeeSaveData = std::make_shared<Marovia::BuildingEmployeeSaveData>(kBId);
    Hire(kWaiter, 1);
    Hire(kCashier, 1);
    ASSERT_TRUE(facility->IsFullStaff(false));
    tutorial->buildingMergeStarts.clear();
    staffDiy->messages.clear();

    Open(true)->ReceiveClick();
    // At least one, not exactly one, because the show count is not reset between rows. The
    // arguments read below belong to the latest showing.
    ASSERT_GE(reward->ShowCount(), 1);
    auto info = sys::ArgAt<std::shared_ptr<Marovia::GetRewardInfo>>(reward->LastArgs(), 0);
    ASSERT_TRUE(info && info->OnComplete) << "collecting the reward leaves the facility";
    // Counts the leave messages, so that a second one would be noticed as well as a missing one.
    const auto leaves = [&] {
      const auto ids = staffDiy->Ids();
      return std::count(ids.begin(), ids.end(), static_cast<int32_t>(Marovia::DiyUIMsg::SetSailHideDiyPanel));
    };
    EXPECT_EQ(leaves(), 0) << "not before the reward is collected";
    // Stands in for the player collecting the reward in the pop-up.
    info->OnComplete();
    ASSERT_EQ(leaves(), 1);
    EXPECT_EQ(staffDiy->messages.back().first, static_cast<int32_t>(Marovia::DiyUIMsg::SetSailHideDiyPanel));
    // Runs the hand-off the way a building panel that has closed would.
    sys::ArgAt<std::function<void()>>(staffDiy->messages.back().second, 0)();
    EXPECT_EQ(tutorial->buildingMergeStarts.size(), r.starts);
  }
}

}  // namespace
}  // namespace stafftest
