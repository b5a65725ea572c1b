// Feature guides as their player meets them: the guest lottery's guide at the start of a ship past
// the lottery's level (tests/fixtures/saves/lottery-tutorial), and the grid dig's guide, which
// follows the player's digs on the board and no tap of the dark background; the bottle sort's hand;
// the waiter's guide from the staff button to the hire (tests/fixtures/saves/waiter-tutorial); the
// guest area's guide from its line to the area's clear button (tests/fixtures/saves/clear-area-tutorial);
// the decoration guide on the restaurant (tests/fixtures/saves/diy-tutorial).
#include <gtest/gtest.h>

#include <string>

#include "data/config/records/StaffOverviewRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/CollectionRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/input/UiTestDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "play/PlayWorld.h"
#include "game/state/MaroviaManager.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/mask/HollowOutImage.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/hud/common/HudText.h"
#include "ui/staff/EmployeeManagementItem.h"

namespace play {
namespace {

using MaroviaCommon::TutMode;
constexpr const char* kFeatureLine = "TutorialPanel(Clone)/dialogueCon/talkBg/dialogueText";
constexpr const char* kFeatureBg = "TutorialPanel(Clone)/bgBtn";

class FeatureTutorialsPlayTest : public PlayTest {
 protected:
  static bool AtStep(TutMode mode, int32_t step) {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* tutorial = game ? game->Get<Marovia::TutorialManager>(false) : nullptr;
    return tutorial && tutorial->CurMode() == mode && tutorial->CurStep() == step;
  }
  static bool Passes(const std::string& tapped) { return tapped.find("covering") == std::string::npos; }
  // A player's tap where the guide's hole lets it through; the name of what it reached ("" when
  // the guide has no hole).
  std::string TapTheHole() {
    for (Marovia::HollowOutImage* hole : engine::FindObjectsOfType<Marovia::HollowOutImage>()) {
      engine::RectTransform* target = hole->targetRect.Get();
      const auto centre = target ? engine::UiTestDriver::ScreenCenter(target->gameObject()) : std::nullopt;
      if (!centre) continue;
      // Named before the tap: a tap that closes its panel destroys what it hit.
      engine::GameObject* under = engine::UiTestDriver::HitAt(*centre);
      const std::string name = under ? under->name() : "nothing";
      engine::UiTestDriver::TapAt(*centre, Frame());
      return name;
    }
    return "";
  }
};

TEST_F(FeatureTutorialsPlayTest, TheLotteryGuidePointsAtTheButtonThroughTheExplanationToTheFreeDraw) {
  Start("lottery-tutorial");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::GuestLottery, 1); }, 20.0)) << "the guide opens at the start";
  EXPECT_FALSE(PanelOpen("EmployeeAutomationPanel")) << "no pop-up covers the button it points at";
  Run(1.0);
  EXPECT_EQ(TextOf(kFeatureLine), Marovia::HudText::Get("Guide_text_71"));
  EXPECT_TRUE(Shown("TutorialPanel(Clone)/skipBtn"));
  // Elsewhere the background takes the tap; the line's tap moves the guide to the button.
  EXPECT_FALSE(Passes(Tap("storeBtn")));
  Run(0.5);
  Tap(kFeatureBg);
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::GuestLottery, 2); }, 2.0));
  Run(0.5);
  EXPECT_TRUE(Shown("TutorialPanel(Clone)/hand"));
  EXPECT_FALSE(Passes(Tap("storeBtn"))) << "the hole lets only the lottery button through";
  const std::string opened = Tap("guestLotteryBtn");
  EXPECT_TRUE(Passes(opened)) << opened;
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("GuestLotteryPanel"); }, 5.0));
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::GuestLottery, 4); }, 5.0)) << "the explanation opens by itself";
  EXPECT_TRUE(Shown("GuestLotteryPanel(Clone)/ExplainView"));
  TapWhenShown("ExplainCloseBtn");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::GuestLottery, 5); }, 5.0));
  EXPECT_FALSE(Save().TutorialData->GuestLottery);
  const std::string drawn = TapWhenShown("GuestLotteryPanel(Clone)/content/FreeBtn");
  EXPECT_TRUE(Passes(drawn)) << drawn;
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0));
  EXPECT_TRUE(Save().TutorialData->GuestLottery) << "saved with its last step";
  EXPECT_EQ(Save().GuestLotterySaveData->LotteryCycleCount, 1) << "the free draw ran";
}

// The grid dig's guide of a new round: the first gem's cells one after the other, the door, the
// rules button, each through its own tap on the board.
TEST_F(FeatureTutorialsPlayTest, TheGridDigGuideFollowsTheDigsOfTheFirstGem) {
  Start("grid-dig-open");
  if (RunUntil([&] { return PanelOpen("SignDayPanel"); }, 10.0)) {
    TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
    ASSERT_TRUE(RunUntil([&] { return !PanelOpen("SignDayPanel"); }, 5.0));
  }
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Save().TutorialData->ActivityOpenGrid = false;  // as a new round leaves it
  Save().OpenGridActivityData->ShovelNum = 10;
  ASSERT_FALSE(Save().OpenGridActivityData->GemOccupyIndex.empty());
  const std::vector<int32_t> gem = Save().OpenGridActivityData->GemOccupyIndex.front();
  ASSERT_GE(gem.size(), 2u);
  TapWhenShown("activityEntry_GridBasedGame");
  ASSERT_TRUE(RunUntil([&] { return Shown("OpenGridActivityPanel(Clone)/boardCon"); }, 10.0));
  TapWhenShown("OpenGridActivityPanel(Clone)/rulePicBtn");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ActivitOpenGrid, 1); }, 5.0)) << "the guide opens with the board";
  EXPECT_TRUE(Save().TutorialData->ActivityOpenGrid) << "set as it opens";
  Run(1.0);
  EXPECT_TRUE(Shown("TutorialPanel(Clone)/activityTutorialText"));
  Tap(kFeatureBg);
  Run(0.5);
  EXPECT_TRUE(AtStep(TutMode::ActivitOpenGrid, 1)) << "no background tap moves this guide";
  const std::string first = TapWhenShown("gridCell_" + std::to_string(gem[0]));
  EXPECT_TRUE(Passes(first)) << first;
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ActivitOpenGrid, 2); }, 10.0)) << "the second cell of the gem";
  const std::string second = TapWhenShown("gridCell_" + std::to_string(gem[1]));
  EXPECT_TRUE(Passes(second)) << second;
  for (int32_t i = 2; i < static_cast<int32_t>(gem.size()); ++i) {
    if (!AtStep(TutMode::ActivitOpenGrid, 2)) break;
    TapWhenShown("gridCell_" + std::to_string(gem[static_cast<size_t>(i)]));
  }
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ActivitOpenGrid, 4); }, 15.0)) << "the gem landed on the door";
  TapWhenShown("OpenGridActivityPanel(Clone)/tutMaskBtn4");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ActivitOpenGrid, 5); }, 5.0));
  TapWhenShown("OpenGridActivityPanel(Clone)/tutMaskBtn5");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ActivitOpenGrid, 6); }, 5.0)) << "the rules button";
  TapWhenShown("OpenGridActivityPanel(Clone)/tutMaskBtnAll");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0));
  EXPECT_TRUE(Shown("OpenGridActivityPanel(Clone)/boardCon")) << "the board stays for play";
}


// The bottle sort's guide of a new round: the hand points at the first tray flask, which alone takes
// the tap; pouring it moves the hand on to the next flask.
TEST_F(FeatureTutorialsPlayTest, TheBottleSortGuidesTheHandFromFlaskToFlask) {
  Start("bottle-sort-open", 0.0);
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Save().TutorialData->ActivityPuzzleMatch = false;  // as a new round leaves it
  TapWhenShown("activityEntry_PuzzleMatch");
  ASSERT_TRUE(RunUntil([&] { return Shown("PuzzleMatchPanel(Clone)/board"); }, 10.0));
  TapWhenShown("PuzzleMatchPanel(Clone)/rulesPicBtn");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ActivityPuzzleMatch, 1); }, 5.0)) << "the guide opens with the board";
  Run(1.0);
  const std::string hand = "PuzzleMatchPanel(Clone)/board/tutModeHand/";
  EXPECT_TRUE(Shown(hand + "tutMark_0")) << "the hand on the first flask";
  EXPECT_FALSE(Shown(hand + "tutMark_1"));
  TapWhenShown("PuzzleMatchPanel(Clone)/board/cloth/tray/bottle_1/bottleBtn");
  Run(1.0);
  EXPECT_FALSE(Shown(hand + "tutMark_0")) << "the poured flask's mark goes";
  EXPECT_TRUE(Shown(hand + "tutMark_1")) << "the hand moves on";
}

// The waiter's guide at the start of a ship whose cashier mission is done: the staff button, the
// restaurant's waiter 300002 in the staff list, the hire in its staff panel, the closing line.
TEST_F(FeatureTutorialsPlayTest, TheWaiterGuideLeadsFromTheStaffButtonToTheHire) {
  constexpr int32_t kWaiter = 300002;
  Start("waiter-tutorial");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 1); }, 20.0)) << "the guide opens at the start";
  Run(1.0);
  EXPECT_EQ(TextOf(kFeatureLine), Marovia::HudText::Get("Guide_text_37"));
  Tap(kFeatureBg);
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 2); }, 2.0));
  Run(0.5);
  EXPECT_FALSE(Passes(Tap("storeBtn"))) << "the hole lets only the staff button through";
  const std::string staff = Tap("employeeManagementBtn");
  EXPECT_TRUE(Passes(staff)) << staff;
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 4); }, 10.0)) << "the list points at the waiter";
  Run(0.5);
  Marovia::EmployeeManagementItem* waiter = nullptr;
  for (Marovia::EmployeeManagementItem* item : engine::FindObjectsOfType<Marovia::EmployeeManagementItem>())
    if (item->Employee() && item->Employee()->EId == kWaiter && item->gameObject()->activeInHierarchy()) waiter = item;
  ASSERT_NE(waiter, nullptr) << "the restaurant lists the waiter";
  ASSERT_NE(waiter->unlockBtn.Get(), nullptr);
  const auto centre = engine::UiTestDriver::ScreenCenter(waiter->unlockBtn->gameObject());
  ASSERT_TRUE(centre.has_value());
  engine::GameObject* hit = engine::UiTestDriver::TapAt(*centre, Frame());
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit->transform()->IsChildOf(waiter->unlockBtn->transform())) << "the tap reached " << hit->name();
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 6); }, 10.0)) << "the staff panel's action button";
  const std::string hired = TapWhenShown("content/actionBtn");
  EXPECT_TRUE(Passes(hired)) << hired;
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::RecruitEmployee, 7); }, 5.0));
  EXPECT_TRUE(Save().TutorialData->RecruitEmployee) << "saved as the waiter is hired";
  const auto hiredStaff = Save().LoadBuildingEmployeeData(102001);
  ASSERT_NE(hiredStaff, nullptr);
  EXPECT_TRUE(hiredStaff->IsUnlock(kWaiter));
  Run(1.0);
  EXPECT_EQ(TextOf(kFeatureLine), Marovia::HudText::Get("Guide_text_38"));
  Tap(kFeatureBg);
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0));
}

// The resident's guide on a voyage: a finished level-1 room without a resident and a special
// guest aboard (tests/fixtures/saves/resident-tutorial). It opens as the ship sails, leads through
// the room's resident slot, the guest's card and the check-in to the building panel's close, then
// explains the income; the offline earnings button shows at the end.
TEST_F(FeatureTutorialsPlayTest, TheResidentGuideHousesTheSpecialGuestOnTheFirstVoyage) {
  Start("resident-tutorial");
  TapWhenShown("sailBtn");
  TapWhenShown("portItem_Barcelona/SetBtn");
  TapWhenShown("NoAssuresBtn");
  TapWhenShown("ConfirmBtn", 15.0);
  DeclineFirstPurchase();
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ResidentVisitor, 1); }, 90.0)) << "the guide opens at sea";
  Run(1.0);
  EXPECT_EQ(TextOf(kFeatureLine), Marovia::HudText::Get("Guide_text_39"));
  Tap(kFeatureBg);
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ResidentVisitor, 3); }, 10.0)) << "the building panel on the room";
  Run(1.0);
  EXPECT_TRUE(PanelOpen("DiyPanel"));
  // The hole lies over the room's resident slot on deck.
  EXPECT_EQ(TapTheHole(), "addBtn");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ResidentVisitor, 4); }, 5.0)) << "the resident list, its first card";
  Run(1.0);
  EXPECT_TRUE(PanelOpen("ResidentPanel"));
  EXPECT_EQ(TapTheHole(), "btn") << "the special guest's card";
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ResidentVisitor, 5); }, 5.0)) << "the check-in button";
  Run(0.5);
  EXPECT_EQ(TapTheHole(), "replaceBtn");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ResidentVisitor, 6); }, 5.0)) << "the building panel's close button";
  EXPECT_TRUE(Save().SolicitingSaveData->ResidentVisitorDic.ContainsKey(101001)) << "the guest lives in the room";
  EXPECT_TRUE(Save().TutorialData->ResidentVisitor) << "the first check-in marks the guide done";
  Run(1.0);
  EXPECT_EQ(TapTheHole(), "backBtn");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ResidentVisitor, 7); }, 5.0));
  Tap(kFeatureBg);
  EXPECT_FALSE(AtStep(TutMode::ResidentVisitor, 9)) << "the background's tap is refused while the camera comes back";
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ResidentVisitor, 8); }, 2.0)) << "after 400 ms";
  Run(1.0);
  EXPECT_EQ(TextOf(kFeatureLine), Marovia::HudText::Get("Guide_text_65"));
  Tap(kFeatureBg);
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ResidentVisitor, 9); }, 2.0));
  Run(1.0);
  EXPECT_EQ(TextOf(kFeatureLine), Marovia::HudText::Get("Guide_text_52"));
  Tap(kFeatureBg);
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0));
  EXPECT_TRUE(RunUntil([&] { return Shown("offlineBtn"); }, 3.0)) << "the offline earnings button";
}

// A level-3 ship whose guest area 200002 on deck 1 is still covered
// (tests/fixtures/saves/clear-area-tutorial): the area guide opens at the start, the camera glides
// to the area, and the guide's hole lies over the area's clear button, whose tap clears the area
// and ends the guide.
TEST_F(FeatureTutorialsPlayTest, TheAreaGuideTakesTheCameraToTheGuestAreaAndItsClearButton) {
  constexpr int32_t kGuestArea = 200002;
  Start("clear-area-tutorial");
  ASSERT_FALSE(Save().IsAreaUnlock(kGuestArea));
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ClearArea, 1); }, 20.0)) << "the guide opens at the start";
  Run(1.0);
  EXPECT_EQ(TextOf(kFeatureLine), Marovia::HudText::Get("Guide_text_36"));
  Tap(kFeatureBg);
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ClearArea, 3); }, 10.0)) << "the camera reaches the area";
  Run(0.5);
  engine::GameObject* clear = FindShown("AreaName_200002(Clone)/ClearButton/Clear");
  ASSERT_NE(clear, nullptr) << "the area's clear button shows from its level";
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Vector3 at = cam->WorldToScreenPoint(clear->transform()->position());
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  EXPECT_NEAR(at.x, w / 2.0f, w / 4.0f) << "the camera is on the area";
  EXPECT_NEAR(at.y, h / 2.0f, h / 4.0f) << "the camera is on the area";
  EXPECT_TRUE(Shown("TutorialPanel(Clone)/hand"));
  EXPECT_FALSE(Passes(Tap("storeBtn"))) << "the hole lets only the clear button through";
  EXPECT_EQ(TapTheHole(), "Clear") << "the hole lies over the clear button";
  EXPECT_TRUE(Save().IsAreaUnlock(kGuestArea));
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::ClearArea, 4); }, 2.0)) << "the tap moves the guide on";
  EXPECT_TRUE(Save().TutorialData->ClearArea);
  Run(1.0);
  Tap(kFeatureBg);
  EXPECT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0));
  EXPECT_FALSE(Shown("AreaName_200002(Clone)")) << "the cleared area is gone from the deck";
}

// A level-8 ship with the main missions up to 900017 done, the restaurant built and coins for the
// floor's second decoration (tests/fixtures/saves/diy-tutorial): the decoration guide stands the
// game while the camera glides to the restaurant's slot, then opens on it, and its hand over the
// restaurant opens the building panel.
TEST_F(FeatureTutorialsPlayTest, TheDecorationGuideFocusesTheRestaurantAndOpensItsPanel) {
  constexpr int32_t kDiyRestaurant = 102001;
  Start("diy-tutorial");
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::DIY, 1) && PanelOpenNamed("TutorialPanel"); }, 20.0))
      << "the guide opens at the start once the camera is on the restaurant";
  Run(1.0);
  EXPECT_EQ(TextOf(kFeatureLine), Marovia::HudText::Get("Guide_text_53"));
  Marovia::BuildingOptionView* slot = Marovia::MaroviaManager::I().GetBuildingOptionView(kDiyRestaurant);
  ASSERT_NE(slot, nullptr);
  engine::Transform* point = slot->FocusPoint ? slot->FocusPoint.Get() : slot->transform();
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  const engine::Vector3 at = cam->WorldToScreenPoint(point->position());
  const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
  EXPECT_NEAR(at.x, w / 2.0f, w / 4.0f) << "the camera is on the restaurant's slot";
  EXPECT_NEAR(at.y, h / 2.0f, h / 4.0f) << "the camera is on the restaurant's slot";
  EXPECT_FALSE(Save().TutorialData->DIY) << "the flag waits for the decoration's step";
  Tap(kFeatureBg);
  ASSERT_TRUE(RunUntil([] { return AtStep(TutMode::DIY, 2); }, 3.0));
  Run(1.0);
  EXPECT_TRUE(Shown("TutorialPanel(Clone)/hand")) << "the hand points at the restaurant";
  EXPECT_FALSE(Passes(Tap("storeBtn"))) << "the guide takes every other tap";
  Run(0.5);
  EXPECT_EQ(TapTheHole(), "helperBtn") << "the hole lies over the restaurant";
  EXPECT_TRUE(RunUntil([] { return PanelOpenNamed("DiyPanel") && AtStep(TutMode::DIY, 3); }, 5.0))
      << "the hand's tap opens the restaurant's building panel and moves the guide on";
}

}  // namespace
}  // namespace play
