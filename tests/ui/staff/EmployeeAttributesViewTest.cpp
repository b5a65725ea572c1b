// The building panel's staff tab on its bundled template: the manager card's states, one card
// per other slot however often it refreshes, the progress, the stage texts and paying a waiting
// reward without leaving the building panel; the building panel's staff tab showing it.
#include "ui/staff/EmployeeAttributesView.h"

#include <gtest/gtest.h>

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/state/MaroviaManager.h"
#include "ui/building/BuildingAttributes.h"
#include "ui/building/DiyEmpItem.h"
#include "ui/building/DiyPanel.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/staff/StaffPanelWorld.h"

namespace stafftest {
namespace {

using Marovia::EmployeeAttributesView;
using Msg = Marovia::DiyUIMsg;

// Fixture for the staff tab section. Tests arrange hires and slots on the shared facility, open
// the view on it, then read the view's own widgets. What the view asks of the building panel is
// read from the messages that staffDiy records.
class EmployeeAttributesViewTest : public StaffPanelWorld {
 protected:
  // Makes a new view from the bundled template and binds it to the fixture's facility. Null means
  // the view could not be made, so callers assert the result before reading widgets. Hires meant
  // for the first drawing go in before this call; a later hire is followed by Refresh.
  EmployeeAttributesView* Open() {
    auto* view = MakeView<EmployeeAttributesView>("MaroviaCore/Prefabs/View/EmployeeAttributesView.prefab");
    if (view) view->Init(facility, false);
    return view;
  }
  // Walks the grid's children instead of the view's own card list, so a card left on screen by an
  // earlier refresh is counted even when the list has dropped it. Inactive children, such as a
  // hidden template, do not count.
  static size_t ActiveCardsUnderGrid(const EmployeeAttributesView* v) {
    size_t n = 0;
    engine::Transform* grid = v->empItemGrid->transform();
    for (int32_t i = 0; i < grid->childCount(); ++i) {
      if (grid->GetChild(i)->gameObject()->activeSelf()) ++n;
    }
    return n;
  }
  // Searches the messages recorded so far, not just the latest. A false answer therefore covers
  // the whole test up to that point.
  bool Sent(Msg id) const {
    for (const auto& m : staffDiy->messages) {
      if (m.first == static_cast<int32_t>(id)) return true;
    }
    return false;
  }
};

// Level 0 stands for a vacant slot, 3 for a level below the last table row and kLevels for the
// last one, where the text changes from a number to Max. Only the vacant row hides the head icon.
TEST_F(EmployeeAttributesViewTest, TheManagerCardShowsVacantLevelOrMax) {
  struct Case {
    const char* name;
    int32_t level;  // 0: not hired
    const char* levelText;
    const char* bg;
    bool head;
  };
  const Case cases[] = {
      {"vacant", 0, "<color=#523C23>Vacant</color>", EmployeeAttributesView::VacantManagerBg, false},
      {"below the last row", 3, "<color=#13A814>Lv3</color>", EmployeeAttributesView::HiredBg, true},
      {"at the last row", kLevels, "<color=#BC3400>Max</color>", EmployeeAttributesView::HiredBg, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the manager hired by the previous row, so the level on the card comes from this row's
    // Hire alone.
    facility->BuildingEmployeeSaveData->EmployeeDatas.Clear();
    if (c.level > 0) Hire(kManager, c.level);
    auto* view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->managerItem->gameObject()->activeSelf());
    EXPECT_EQ(view->empLv->text(), c.levelText);
    EXPECT_EQ(view->EmpBgSpName(), c.bg);
    EXPECT_EQ(view->empIcon->gameObject()->activeSelf(), c.head);
    // The name is the same in all three rows: a vacant card still says who belongs in the slot.
    EXPECT_EQ(view->empName->text(), "name_" + std::to_string(kManager));
  }
}

TEST_F(EmployeeAttributesViewTest, TheManagerCardOpensTheManagersStaffPanel) {
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  // Goes through the button's click event and not a handler, so the wiring made when the view
  // opens is tested too. Nobody is hired here, which means a vacant card must answer as well.
  view->managerItem->onClick().Invoke();
  ASSERT_EQ(staffDiy->messages.size(), 1u);
  EXPECT_EQ(staffDiy->messages[0].first, static_cast<int32_t>(Msg::UpgradeEmployee));
  // The employee id travels as the first argument of the message.
  EXPECT_EQ(sys::ArgAt<int32_t>(staffDiy->messages[0].second, 0), kManager);
}

TEST_F(EmployeeAttributesViewTest, AFacilityWithoutAManagerSlotHidesTheManagerCard) {
  // Relies on the manager being the first entry of the slot list. The entry goes before the view
  // opens, leaving the waiter and the cashier.
  staff.Employees.erase(staff.Employees.begin());
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(view->HasManager());
  EXPECT_FALSE(view->managerItem->gameObject()->activeSelf());
  EXPECT_EQ(view->Cards().size(), 2u);
}

TEST_F(EmployeeAttributesViewTest, RefreshingTwiceLeavesOneCardPerOtherSlot) {
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  view->Refresh();
  view->Refresh();
  // Two refreshes over two slots would leave at least four cards if a refresh added cards without
  // removing the old ones.
  ASSERT_EQ(view->Cards().size(), 2u) << "the manager has no small card";
  EXPECT_EQ(view->Cards()[0]->EId(), kWaiter);
  EXPECT_EQ(view->Cards()[1]->EId(), kCashier);
  // The list and the grid are checked apart, because a correct list could still leave stale cards
  // visible.
  EXPECT_EQ(ActiveCardsUnderGrid(view), 2u);
  EXPECT_FALSE(view->diyEmpItem->gameObject()->activeSelf()) << "the template stays hidden";
}

TEST_F(EmployeeAttributesViewTest, HiringStageShowsProgressConditionAndReward) {
  Hire(kManager, 2);
  Hire(kWaiter, 1);
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  // One of the two slots other than the manager's is filled: 1 / 2 = 50%. The manager is hired as
  // well but stays out of the count; with him it would be two of three.
  EXPECT_EQ(view->progreeText->text(), "50%");
  EXPECT_FLOAT_EQ(view->progreeImage->sizeDelta().x, 308.0f);
  EXPECT_TRUE(view->progressObj->gameObject()->activeSelf());
  EXPECT_FALSE(view->receiveBtn->gameObject()->activeSelf());
  EXPECT_FALSE(view->receiveBtnTips->gameObject()->activeSelf());
  // White is the look while there is nothing to collect; the next test sees green once a reward
  // waits.
  EXPECT_EQ(view->ReceiveBgSpName(), "btn_white");
  EXPECT_EQ(view->conditionText->text(), "Hire the staff of this facility");
  EXPECT_EQ(view->DescribeStr(), "Staff this facility to run it on its own.");
  EXPECT_EQ(view->rewardText->text(), "+20");
}

// One view goes through both reward stages, so the order matters: hiring reward, refresh, level
// progress, levelling reward. Each step starts from the save state the previous one left.
TEST_F(EmployeeAttributesViewTest, PayingTheWaitingRewardsKeepsTheBuildingPanelOpen) {
  Wallet(0, 0, 0);
  Hire(kWaiter, 1);
  Hire(kCashier, 1);
  // The manager is not hired, yet the facility already counts as fully staffed.
  ASSERT_TRUE(facility->IsFullStaff(false));
  auto* view = Open();
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->receiveBtn->gameObject()->activeSelf());
  EXPECT_TRUE(view->receiveBtnTips->gameObject()->activeSelf());
  EXPECT_FALSE(view->progressObj->gameObject()->activeSelf());
  EXPECT_EQ(view->ReceiveBgSpName(), "btn_green");
  EXPECT_EQ(view->DescribeStr(), "<color=#22BED1></color> now runs on its own. Claim your reward!");

  view->ReceiveClick();
  EXPECT_EQ(save->GetDiamond(), 20);
  EXPECT_EQ(reward->ShowCount(), 1);
  // The gain is reported once with its kind, its reason, the amount and the building it came from.
  EXPECT_EQ(recTrack->gains, (std::vector<Gain>{{mc::PropertyType::Diamond, mc::AddPropertyType::auto_employee, 20, kBId}}));
  EXPECT_EQ(facility->BuildingEmployeeSaveData->unLockReward, Marovia::UnLockAutomatedReward::Received);
  // The view asks for a redraw but does not send the leave message. The automation pop-up differs
  // here: collecting its hiring reward ends in SetSailHideDiyPanel.
  EXPECT_TRUE(Sent(Msg::RefreshAutomation));
  EXPECT_FALSE(Sent(Msg::SetSailHideDiyPanel)) << "the building panel stays open";
  // The reward is already marked Received, so a second click has to leave the balance at 20.
  view->ReceiveClick();
  EXPECT_EQ(save->GetDiamond(), 20) << "nothing waits any more";

  // The building panel's refresh: the second stage measures levels.
  view->Refresh();
  EXPECT_TRUE(view->progressObj->gameObject()->activeSelf());
  EXPECT_FALSE(view->receiveBtn->gameObject()->activeSelf());
  EXPECT_EQ(view->conditionText->text(), "Raise the staff of this facility");
  EXPECT_EQ(view->rewardText->text(), "+50");
  // Levels are summed over the waiter and the cashier: (1 + 1) / (2 * 10) = 10%. The manager's
  // levels are no part of it.
  EXPECT_EQ(view->progreeText->text(), "10%") << "two of twenty levels";

  // Every other slot at its last level: the second reward.
  Hire(kWaiter, kLevels);
  Hire(kCashier, kLevels);
  // The result is dropped on purpose. The call is here for its effect on the facility's reward
  // state, and it has to come before the refresh that draws the button.
  facility->AllEmployeeMaxLv(false);
  view->Refresh();
  EXPECT_TRUE(view->receiveBtn->gameObject()->activeSelf());
  EXPECT_EQ(view->DescribeStr(), "<color=#22BED1></color> now runs even better. Claim your reward!");
  view->ReceiveClick();
  // 20 from the hiring stage plus 50 from the levelling stage.
  EXPECT_EQ(save->GetDiamond(), 70);
  ASSERT_EQ(recTrack->gains.size(), 2u);
  // The second stage reports its own reason, which keeps the two rewards apart in the analytics.
  EXPECT_EQ(recTrack->gains[1].reason, mc::AddPropertyType::auto_employeelvup);
  EXPECT_EQ(facility->BuildingEmployeeSaveData->maxLvReward, Marovia::MaxLvAutomatedReward::Received);
  EXPECT_FALSE(view->receiveBtnTips->gameObject()->activeSelf());
  EXPECT_FALSE(Sent(Msg::SetSailHideDiyPanel));
}

// Uses a real DiyPanel in place of the recording one and drives it by messages alone. It covers
// how the panel takes the section in, redraws it, reuses it and hides it.
TEST_F(EmployeeAttributesViewTest, TheBuildingPanelsStaffTabShowsTheSectionAndRedrawsItOnRefresh) {
  // Set before the panel is created, so that what it loads by address comes from the test bundle.
  engine::Addressables::SetRootPath(testsupport::BundledAssetsDir() + "/addressables");
  auto* panel = engine::GameObject::Create("DiyPanel")->AddComponent<Marovia::DiyPanel>();
  roots.push_back(panel->gameObject());
  panel->ThisScope = scope.get();
  panel->Show({});
  const auto send = [&](Msg id, sys::Args args) { panel->Invoke(static_cast<int32_t>(id), args); };
  // Tells the panel which building it is about; the tab requests below name only the tab.
  send(Msg::EnterUpgrade, sys::MakeArgs(kBId));
  // Passing true takes in inactive children, so a hidden duplicate of the section would be counted
  // too.
  const auto sections = [&] {
    return panel->gameObject()->GetComponentsInChildren<EmployeeAttributesView>(true).size();
  };

  send(Msg::ShowBuildingAttributesView, sys::MakeArgs(Marovia::BuildingAttributes::EmployeeAttributes));
  EmployeeAttributesView* view = EmployeeAttributesView::InPanel(*panel);
  ASSERT_NE(view, nullptr) << "the staff tab takes the section in";
  EXPECT_TRUE(view->gameObject()->activeSelf());
  EXPECT_EQ(view->Cards().size(), 2u) << "one card per slot other than the manager's";
  EXPECT_EQ(view->progreeText->text(), "0%");

  // A hire made elsewhere; the panel's automation refresh redraws the section.
  Hire(kWaiter, 1);
  send(Msg::RefreshAutomation, {});
  // One of two slots is filled, and the text moved without the tab being opened again.
  EXPECT_EQ(view->progreeText->text(), "50%");

  // The tab again reuses the one section.
  send(Msg::ShowBuildingAttributesView, sys::MakeArgs(Marovia::BuildingAttributes::EmployeeAttributes));
  EXPECT_EQ(EmployeeAttributesView::InPanel(*panel), view);
  EXPECT_EQ(sections(), 1u);

  // Another tab hides it, and a hidden section is left alone by the refresh.
  send(Msg::ShowBuildingAttributesView, sys::MakeArgs(Marovia::BuildingAttributes::BuildingAttributes));
  EXPECT_FALSE(view->gameObject()->activeSelf());
  Hire(kCashier, 1);
  send(Msg::RefreshAutomation, {});
  // Both slots are filled by now, so a redraw would have moved the section on from 50%. The old
  // text proves that the hidden section was skipped.
  EXPECT_EQ(view->progreeText->text(), "50%");

  panel->OnBackBtnClick();
  // MaroviaManager is a single shared instance, so a mode left set here would carry over into
  // later tests.
  Marovia::MaroviaManager::I().SetCurDiyMode(Marovia::DIYMode::None);
}

}  // namespace
}  // namespace stafftest
