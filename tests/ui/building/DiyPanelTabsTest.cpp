// The building panel's tabs on its template: a tab's section and mark, the box sliding over a lone
// tab's column, the title, the counters' icons and taps, the right column's slide, the time-stop
// banner and the tutorial steps.
#include <gtest/gtest.h>

#include "common/records/MergeRecords.h"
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

// Sends the tab message for each section in turn and checks that one section, its button's mark
// and its background come on while the others go off.
TEST_F(DiyPanelTabsTest, ATabShowsItsSectionAndMark) {
  // The staff rows, two hired members and an unlocked board are set up before Open, so the staff
  // and merge sections have something to fill from when their tabs are picked.
  StaffRows();
  Hire(kWaiter, EmployeeType::Waiter);
  Hire(kCashier, EmployeeType::Cashier);
  Board(State::Unlock, 1);
  Open();
  EXPECT_EQ(panel->Tab(), BuildingAttributes::BuildingAttributes);
  struct Case {
    BuildingAttributes tab;
    bool requirements, merge, staff;
  };
  // The tab the panel opens on comes last, so the loop also has to switch back to it from another
  // section.
  const Case cases[] = {
      {BuildingAttributes::MergeAttributes, false, true, false},
      {BuildingAttributes::EmployeeAttributes, false, false, true},
      {BuildingAttributes::BuildingAttributes, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int32_t>(c.tab));
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::ShowBuildingAttributesView), sys::MakeArgs(c.tab));
    EXPECT_EQ(Active(panel->_buildOrUpLevelView.Get()), c.requirements);
    EXPECT_EQ(Active(panel->MergeAttributesView.Get()), c.merge);
    if (c.merge) {
      // The three items are those of the reward table that SetUp makes with Rewards(3).
      EXPECT_EQ(merge->Items().size(), 3u) << "the section is filled for the held building";
    }
    EXPECT_EQ(Active(panel->EmployeeAttributesView.Get()), c.staff);
    EXPECT_EQ(panel->buildingBtnSelect->gameObject()->activeSelf(), c.requirements);
    EXPECT_EQ(panel->mergeBtnSelect->gameObject()->activeSelf(), c.merge);
    EXPECT_EQ(panel->employeeBtnSelect->gameObject()->activeSelf(), c.staff);
    // The two backgrounds are opposites: empBg goes with the staff section and noneBg with either
    // of the others.
    EXPECT_EQ(panel->empBg->gameObject()->activeSelf(), c.staff);
    EXPECT_EQ(panel->noneBg->gameObject()->activeSelf(), !c.staff);
  }
}

// With one section left there is nothing to choose, so even the building tab's own button is
// hidden and the box takes up the freed column.
TEST_F(DiyPanelTabsTest, WithoutOtherTabsTheBoxSlidesOverTheTabColumn) {
  // No staff hired: no merge tab; no automation reward: no staff tab.
  Open();
  Frames();
  ASSERT_FALSE(Active(panel->mergeAttBtn.Get()));
  ASSERT_FALSE(Active(panel->employeeAttBtn.Get()));
  EXPECT_FALSE(Active(panel->buildingAttBtn.Get()));
  const float column = panel->buildingAttributesBtns->sizeDelta().x;
  // The slide ends one column width to the left of the usual place: with a column 100 wide and a
  // shown X of 0 it would end at -100. The next check wants the box to have arrived there.
  EXPECT_FLOAT_EQ(panel->AttributesSlideEndX(), panel->AttributesShownX() - column);
  EXPECT_FLOAT_EQ(panel->BuildingAttributesRect->anchoredPosition().x, panel->AttributesShownX() - column);
  EXPECT_FLOAT_EQ(panel->DiyBtnObj->anchoredPosition().y, DiyPanel::HolderShownY);
  EXPECT_TRUE(panel->isTweenEnd);
  // The hidden place lies more than the box's full width to the left of the shown one, so no edge
  // of a closed box stays within its shown area.
  EXPECT_LT(panel->AttributesHiddenX(), panel->AttributesShownX() - panel->BuildingAttributesRect->sizeDelta().x);
}

TEST_F(DiyPanelTabsTest, TheTitleCountersAndRightColumn) {
  struct Case {
    const char* name;
    bool tutorialDone;
    float shownX;  // where the column is after the panel opens
  };
  for (const Case& c : {Case{"before the restaurant tutorial", false, -1.0f}, Case{"after it", true, DiyPanel::RightShownX}}) {
    SCOPED_TRACE(c.name);
    // Set before Open, because where the column comes to rest on opening depends on it.
    save->TutorialData->BuildRestaurant = c.tutorialDone;
    Open();
    Frames();
    const float width = panel->rightObj->sizeDelta().x;
    // Before the tutorial the column rests at its own width, which is also its hidden place, so
    // the first case's -1 is never compared and both messages below must leave it there.
    const float expectIn = c.tutorialDone ? c.shownX : width;
    EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, expectIn);
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::HideCoinOrDiamond), {});
    Frames();
    EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, width);
    // Despite the message's name, true brings the column back: it undoes the hiding above, but
    // only as far as the tutorial state allows.
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::HideRightObj), sys::MakeArgs(true));
    Frames();
    EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, expectIn);
    // A null action closes the panel with nothing to run afterwards, so the next case starts from
    // a fresh opening.
    panel->SetSailHideDiyPanel(nullptr);
  }
  Open();
  // Only the last five characters are compared, which leaves the name in front free to vary; the 2
  // is the row's BNumber from SetUp.
  EXPECT_EQ(panel->buildName->text().substr(panel->buildName->text().size() - 5), "-No.2");
  auto coin = panel->InvokeReturn(static_cast<int32_t>(DiyUIMsg::GetCoinIcon), {});
  auto diamond = panel->InvokeReturn(static_cast<int32_t>(DiyUIMsg::GetDiamondIcon), {});
  ASSERT_TRUE(coin.has_value() && diamond.has_value());
  // Handles, as the reward flight reads them (and as the HUD and the shop answer).
  EXPECT_NE(std::any_cast<engine::Ref<engine::Transform>>(coin).Get(), nullptr);
  EXPECT_NE(std::any_cast<engine::Ref<engine::Transform>>(diamond).Get(), nullptr);
  // EnterBuild is a plain command: asked through InvokeReturn it must give an empty answer, not a
  // default value.
  EXPECT_FALSE(panel->InvokeReturn(static_cast<int32_t>(DiyUIMsg::EnterBuild), {}).has_value());
}

TEST_F(DiyPanelTabsTest, TheTimeStopBannerShowsWhileBuildingOrUpgradingAndOneFingerCounts) {
  Open();
  EXPECT_FALSE(engine::Input::multiTouchEnabled()) << "one finger while the panel is open";
  ASSERT_NE(panel->gamePauseView.Get(), nullptr) << "the template's banner";
  EXPECT_TRUE(Active(panel->gamePauseView.Get()));
  EXPECT_EQ(panel->gamePauseView->titleText->text(), HudText::Get("Main_title_timestop"));
  // The modes alternate between hiding and showing, so each check needs a real change: DIY hides
  // the open banner, Build brings it back and None hides it again.
  panel->RefreshBuildingOptionView(DIYMode::DIY);
  EXPECT_FALSE(Active(panel->gamePauseView.Get()));
  panel->RefreshBuildingOptionView(DIYMode::Build);
  EXPECT_TRUE(Active(panel->gamePauseView.Get()));
  panel->RefreshBuildingOptionView(DIYMode::None);
  EXPECT_FALSE(Active(panel->gamePauseView.Get()));
  panel->OnBackBtnClick();
  EXPECT_TRUE(engine::Input::multiTouchEnabled());
}

// Opening the panel may raise one of the tutorial's step counters or send the overlay a step,
// depending on the tutorial mode, and closing it raises DIY11.
TEST_F(DiyPanelTabsTest, TutorialStepsFollowTheCameraMoveAndTheClose) {
  using Step = TutorialManager::BuildPanelStep;
  struct Case {
    const char* name;
    mc::TutMode mode;
    int32_t step;
    Step reached;  // BuildPanelSteps: none of the panel's own steps
    size_t overlaySteps;
  };
  const Case cases[] = {
      {"restaurant tutorial points at the build button", mc::TutMode::BuildRestaurant, 0, Step::BuildRestaurant4, 0},
      {"resident tutorial", mc::TutMode::ResidentVisitor, 0, Step::Resident3, 0},
      {"staff tutorial at its step 2 moves on", mc::TutMode::RecruitEmployee, 2, Step::BuildPanelSteps, 1},
      {"staff tutorial at another step waits", mc::TutMode::RecruitEmployee, 1, Step::BuildPanelSteps, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two overlays are in play: the panel reads mode and step from this one, while the fixture's
    // own overlay records the messages sent to it.
    tutorial->overlay->mode = c.mode;
    tutorial->overlay->step = c.step;
    overlay->steps.clear();
    // The counters keep growing from case to case, so each case compares with a copy taken just
    // before it opens the panel.
    int32_t before[Step::BuildPanelSteps];
    std::copy(std::begin(tutorial->buildPanelSteps), std::end(tutorial->buildPanelSteps), before);
    Open();
    Frames();
    for (int32_t s = 0; s < Step::BuildPanelSteps; ++s) {
      // Exactly the reached step may rise. Where reached is BuildPanelSteps, the loop's end value,
      // no s equals it and every counter must stay as it was.
      EXPECT_EQ(tutorial->buildPanelSteps[s] > before[s], s == c.reached) << "step " << s;
    }
    EXPECT_EQ(overlay->steps.size(), c.overlaySteps);
    if (c.overlaySteps) {
      EXPECT_EQ(overlay->steps[0], std::make_pair(0, mc::TutMode::RecruitEmployee));
    }
    if (c.reached == Step::BuildRestaurant4) {
      // The rectangle handed to the tutorial must be the build button's own, since that is what
      // the step points at.
      EXPECT_EQ(tutorial->buildPanelStepRect.Get(), panel->_buildOrUpLevelView->GetBtnRectTran());
    }
    tutorial->overlay->mode = mc::TutMode::None;
    // Read after the opening checks and with the mode back at None, so the one added DIY11 step
    // comes from the close alone and needs no running tutorial.
    const int32_t closes = tutorial->buildPanelSteps[Step::DIY11];
    panel->SetSailHideDiyPanel(nullptr);
    EXPECT_EQ(tutorial->buildPanelSteps[Step::DIY11], closes + 1);
  }
}

TEST_F(DiyPanelTabsTest, TheRightColumnMakesWayForTheShortagePopUpAndReturnsWhenItCloses) {
  // Without the finished tutorial the column would already be hidden at the start, and its making
  // way could not be seen.
  save->TutorialData->BuildRestaurant = true;
  save->ReduceCoin(save->GetCoin());
  Open();
  Frames();
  ASSERT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, DiyPanel::RightShownX);
  panel->OnBuildBtnClick();
  ASSERT_EQ(noCoins->ShowCount(), 1);
  // The second argument is the missing amount: the upgrade costs 1000 and the purse was emptied,
  // so all 1000 are missing.
  EXPECT_EQ(sys::ArgAt<BigNum>(noCoins->LastArgs(), 1), BigNum(1000));
  Frames();
  EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, panel->rightObj->sizeDelta().x);
  // Stops the test here if the panel gave no action, because calling an empty std::function
  // throws.
  ASSERT_TRUE(noCoins->onClose);
  // The recording pop-up does not close by itself, so the test runs the kept action in its place.
  noCoins->onClose();
  Frames();
  EXPECT_FLOAT_EQ(panel->rightObj->anchoredPosition().x, DiyPanel::RightShownX);
}

TEST_F(DiyPanelTabsTest, ACounterTapIsReportedOnlyWhileTheBuildCannotBePaid) {
  constexpr int32_t kSlot = 101001;
  // The price of 150 lies between the two purses: 100 coins fall short and both taps are reported,
  // 200 cover it and neither is.
  AddRow(kSlot, B::GuestRoomLv1, 2, 15).LvInfos[0].CoinCost = 150;
  struct Case {
    const char* name;
    int32_t coins;
    std::vector<std::string> reports;
  };
  const Case cases[] = {
      {"short of coins", 100, {"cash_add", "diamond_add"}},
      {"enough coins", 200, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    save->ReduceCoin(save->GetCoin());
    save->AddCoin(BigNum(c.coins), mc::AddPropertyType::None, false, "");
    track->unlockBuildButtons.clear();
    // Shows the panel directly and enters the empty slot, so the taps are judged by the price of a
    // build and not by that of the restaurant's upgrade.
    panel->Show({});
    panel->Invoke(static_cast<int32_t>(DiyUIMsg::EnterBuild), sys::MakeArgs(kSlot));
    Frames();
    panel->moneyBtn->coinBtn->onClick().Invoke();
    Frames();  // past the click throttle
    panel->diamondBtn->diamondBtn->onClick().Invoke();
    EXPECT_EQ(track->unlockBuildButtons, c.reports);
    panel->SetSailHideDiyPanel(nullptr);
  }
}

}  // namespace
