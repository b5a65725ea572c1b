// A new game as its player meets it (tests/fixtures/saves/first-play: no save at all): the captain's
// welcome, the first deck's button, the restaurant's guide and on to the first mission reward.
// Each line waits for its animation, and only the taps the guide asks for move it on.
#include <gtest/gtest.h>

#include "data/config/records/KeyEnums.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/state/MaroviaManager.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "play/PlayWorld.h"
#include "tutorial/TutorialManager.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

constexpr const char* kFirstPlayLine = "TutorialPanel(Clone)/dialogueCon/talkBg/dialogueText";
constexpr const char* kFirstPlayBg = "TutorialPanel(Clone)/bgBtn";

class FirstPlayTest : public PlayTest {
 protected:
  const Marovia::TutorialData& Flags() { return *Save().TutorialData; }
  // The guide's mode and step, to wait for the line or hand a step brings.
  static bool AtStep(MaroviaCommon::TutMode mode, int32_t step) {
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* tutorial = game ? game->Get<Marovia::TutorialManager>(false) : nullptr;
    return tutorial && tutorial->CurMode() == mode && tutorial->CurStep() == step;
  }
  void Welcome() {
    Start("first-play");
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("TutorialPanel"); }, 20.0)) << "no welcome";
  }
  // From the welcome through the restaurant's guide to the recruits' advert draw: the guide stands
  // at the drawn role card (mode Recruit, step 8), with the recruits' panel under it.
  void SailGuideToTheRoleCard() {
    Welcome();
    for (int i = 0; i < 2; ++i) {
      Run(1.0);
      Tap(kFirstPlayBg);
    }
    Run(1.0);
    Tap("floor1Btn");
    Run(1.0);
    Tap(kFirstPlayBg);
    ASSERT_TRUE(RunUntil([&] { return Shown(kFirstPlayLine); }, 5.0));
    Run(1.0);
    ASSERT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_3"));
    Tap(kFirstPlayBg);

    // Restaurant: the camera goes to its slot, the build icon and then the panel's build button.
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::BuildRestaurant, 3); }, 5.0));
    TapWhenShown("Option_102001/content/optionBtn/buildIcon");
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::BuildRestaurant, 4); }, 5.0));
    EXPECT_TRUE(Shown("TutorialPanel(Clone)/hand"));
    TapWhenShown("buildingBtn");
    ASSERT_TRUE(RunUntil([&] { return Flags().BuildRestaurant; }, 5.0));
    EXPECT_TRUE(RunUntil([] { return !PanelOpenNamed("DiyPanel"); }, 2.0)) << "the building panel closes on the build";
    // The construction ends, then the recruit guide asks for the sail button.
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 1) && Shown(kFirstPlayLine); }, 20.0));
    Run(1.0);
    EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_5"));
    Tap(kFirstPlayBg);

    // Recruits: the destination is drawn, the first draw, the advert draw, its role card, departure.
    TapWhenShown("sailBtn");
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("AssuresPanel"); }, 5.0)) << "the sail button opens the recruits";
    EXPECT_EQ(Save().SailingSaveData->EndPort, Marovia::PortType::Boston) << "the first voyage's destination";
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 3); }, 5.0));
    TapWhenShown("NoAssuresBtn");
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 5) && Shown(kFirstPlayLine); }, 5.0));
    Run(1.0);
    EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_44"));
    Tap(kFirstPlayBg);
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 6); }, 5.0));
    TapWhenShown("AdAssuresBtn");
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 8); }, 5.0)) << "the advert draw shows a role card";
    EXPECT_TRUE(Flags().Recruit);
  }
};

TEST_F(FirstPlayTest, TheWelcomeTakesTwoTapsAndATapDuringALineIsIgnored) {
  Welcome();
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_1"));
  Tap(kFirstPlayBg);  // the line is still coming in
  Run(0.1);
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_1"));
  Run(1.0);
  Tap(kFirstPlayBg);
  Run(1.0);
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_41"));
  EXPECT_FALSE(Flags().Prologue);
  Tap(kFirstPlayBg);
  Run(1.0);
  EXPECT_TRUE(Flags().Prologue);
  // The first deck's guide follows: the hand at the deck button, the rest of the screen shut.
  EXPECT_TRUE(PanelOpen("TutorialPanel"));
  EXPECT_TRUE(Shown("TutorialPanel(Clone)/hand"));
  EXPECT_FALSE(Shown("TutorialPanel(Clone)/dialogueCon"));
}

TEST_F(FirstPlayTest, TheDeckButtonTakesATapThroughTheHoleAndTheRestaurantsGuideFollows) {
  Welcome();
  for (int i = 0; i < 2; ++i) {
    Run(1.0);
    Tap(kFirstPlayBg);
  }
  Run(1.0);
  ASSERT_TRUE(Flags().Prologue);
  const std::string tapped = Tap("floor1Btn");
  EXPECT_EQ(tapped.find("covering"), std::string::npos) << tapped;
  Run(1.0);
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_29"));
  Tap(kFirstPlayBg);
  Run(1.0);
  EXPECT_TRUE(Flags().FirstFloor);
  ASSERT_TRUE(RunUntil([&] { return Shown(kFirstPlayLine); }, 5.0));
  Run(1.0);
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_3"));
  EXPECT_FALSE(Flags().BuildRestaurant);
}

// The rest of the first-play chain: the restaurant built through the guide, the first recruits
// and departure, serving the first passenger by hand (order, cook, serve, pay) and the first
// mission reward. Each guide line waits for its tap; each hand points where the next tap goes.
TEST_F(FirstPlayTest, TheGuideBuildsTheRestaurantSailsServesTheFirstPassengerAndPaysTheFirstMission) {
  SailGuideToTheRoleCard();
  if (HasFatalFailure()) return;
  const std::string closed = TapWhenShown("_assuresDesItem/closeBtn");
  EXPECT_EQ(closed.find("covering"), std::string::npos) << "the card's own close area takes the tap: " << closed;
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 9) && Shown(kFirstPlayLine); }, 5.0));
  Run(1.0);
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_45"));
  Tap(kFirstPlayBg);
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 10); }, 5.0));
  TapWhenShown("ConfirmBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("AssuresPanel"); }, 5.0)) << "departure: the fuel is enough";
  EXPECT_FALSE(PanelOpen("AllNotEnoughPanel"));

  // The first passenger aboard is served by hand; the restaurant has no staff yet.
  const struct {
    int32_t lineStep;
    const char* line;
  } kServing[] = {{2, "Guide_text_33"}, {4, "Guide_text_48"}, {6, "Guide_text_34"}, {8, "Guide_text_35"}};
  for (const auto& s : kServing) {
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::ManualOperation, s.lineStep) && Shown(kFirstPlayLine); }, 30.0))
        << "no line at step " << s.lineStep;
    Run(1.0);
    EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get(s.line));
    Tap(kFirstPlayBg);
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::ManualOperation, s.lineStep + 1); }, 5.0));
    Run(1.0);
    TapWhenShown("TutorialPanel(Clone)/helperBtn");
  }
  ASSERT_TRUE(RunUntil([&] { return Flags().ManualOperation; }, 10.0));
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::ManualOperation, 10) && Shown(kFirstPlayLine); }, 10.0));
  Run(1.0);
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_40"));
  Tap(kFirstPlayBg);

  // The first mission reward: the missions button, the claimable row, the reward pop-up.
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::MissionReward, 1) && Shown(kFirstPlayLine); }, 10.0));
  Run(1.0);
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_23"));
  Tap(kFirstPlayBg);
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::MissionReward, 2); }, 5.0));
  EXPECT_TRUE(Shown("missionBtn")) << "the missions button shows before its tutorial is done";
  TapWhenShown("missionBtn");
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::MissionReward, 4); }, 5.0)) << "the rows entered";
  const Marovia::BigNum coins = Coins();
  TapWhenShown("MissionRow0/lockCon/ItemBtnCon/ItemBtn");
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("GetRewardPanel"); }, 5.0));
  EXPECT_TRUE(Flags().MissionReward);
  EXPECT_TRUE(Flags().MissionRewardMark);
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0));
  EXPECT_GT(Coins(), coins) << "the mission paid";
  EXPECT_TRUE(Shown("leftCon")) << "the left buttons show once the guide is over";
}

// The guide lies over every panel and takes the back key, doing nothing with it: it stays among
// the shown panels (hidden with them, asked for the key again), no quit dialog opens, and the
// guide moves on with its own tap.
// At the role card the guide lets every tap through; the recruits' counters (diamonds, fuel) would
// open the shop under the guide's overlay, where it can be neither seen nor closed while the guide
// waits on the confirm button it covers.
TEST_F(FirstPlayTest, TheRecruitsCountersOpenNoPanelUnderTheSailGuideAndTheGuideGoesOn) {
  SailGuideToTheRoleCard();
  if (HasFatalFailure()) return;
  for (const char* counter : {"_assuresContent/diamondBtn", "fuelOilBtn/add"}) {
    const std::string tapped = TapWhenShown(counter);
    Run(1.0);
    for (const char* panel : {"ShopPanel", "NotEnoughDiamondPanel"})
      EXPECT_FALSE(PanelOpenNamed(panel)) << counter << " opened " << panel << " under the guide (" << tapped << ")";
  }
  EXPECT_TRUE(AtStep(MaroviaCommon::TutMode::Recruit, 8));
  TapWhenShown("_assuresDesItem/closeBtn");
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 9) && Shown(kFirstPlayLine); }, 5.0));
  Run(1.0);
  Tap(kFirstPlayBg);
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 10); }, 5.0));
  TapWhenShown("ConfirmBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("AssuresPanel"); }, 5.0)) << "departure";
  EXPECT_NE(Marovia::MaroviaManager::I().PauseOwner(), "AssuresPanel(Clone)") << "the recruits' panel gave its pause back";
}

TEST_F(FirstPlayTest, TheBackKeyDuringTheGuideDoesNothingAndTheGuideStaysOnTop) {
  Welcome();
  Run(1.0);
  for (int i = 0; i < 2; ++i) {
    Back();
    Run(0.5);
    EXPECT_TRUE(PanelOpen("TutorialPanel")) << "back " << i + 1 << " dropped the guide from the shown panels";
  }
  EXPECT_FALSE(PanelOpen("GameQuitPanel"));
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_1"));
  Tap(kFirstPlayBg);
  Run(1.0);
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_41"));
}

// A back key in the moment between the HUD and the welcome opens the quit dialog; the welcome
// closes it, so the first deck's button the guide points at is not under it.
TEST_F(FirstPlayTest, TheWelcomeClosesAQuitDialogOpenedJustBeforeIt) {
  Start("first-play");
  ASSERT_FALSE(PanelOpenNamed("TutorialPanel"));
  Back();
  ASSERT_TRUE(PanelOpen("GameQuitPanel")) << "no tutorial yet: the HUD asks about quitting";
  ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("TutorialPanel"); }, 20.0)) << "no welcome";
  EXPECT_FALSE(Shown("GameQuitPanel(Clone)"));
  for (int i = 0; i < 2; ++i) {
    Run(1.0);
    Tap(kFirstPlayBg);
  }
  Run(1.0);
  ASSERT_TRUE(Flags().Prologue);
  const std::string tapped = Tap("floor1Btn");
  EXPECT_EQ(tapped.find("covering"), std::string::npos) << tapped;
}

// A save from an earlier build: the serving guide done, the first mission's reward already taken
// from the HUD's task card, the missions guide never run. The guide leads to the missions panel and
// ends there, instead of pointing at the first row's button, which leads out of the panel and left
// the guide waiting for a claim for good.
TEST_F(FirstPlayTest, TheMissionsGuideEndsAtThePanelWhenItsRewardWasTakenBeforeIt) {
  Start("mission-reward-taken");
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::MissionReward, 1) && Shown(kFirstPlayLine); }, 20.0));
  Run(1.0);
  Tap(kFirstPlayBg);
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::MissionReward, 2); }, 5.0));
  TapWhenShown("missionBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("TutorialPanel"); }, 5.0)) << "the guide waits on a claim";
  EXPECT_TRUE(PanelOpen("MissionPanel"));
  EXPECT_TRUE(Flags().MissionReward);
  TapWhenShown("MissionPanel(Clone)/content/topBg/closeBtn");
  ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("MissionPanel"); }, 5.0));
  EXPECT_TRUE(Shown("leftCon")) << "the left buttons show once the guide is over";
  const Marovia::BigNum coins = Coins();
  Tend(60.0);
  EXPECT_GT(Coins(), coins) << "the game runs on";
  Restart();
  Run(5.0);
  EXPECT_FALSE(PanelOpenNamed("TutorialPanel")) << "the guide does not play again";
}

// Elsewhere the overlay takes every tap: the HUD's buttons under it stay shut.
TEST_F(FirstPlayTest, TheOverlayCoversTheHud) {
  Welcome();
  Run(1.0);
  const std::string tapped = Tap("floor1Btn");
  EXPECT_NE(tapped.find("covering"), std::string::npos) << tapped;
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_1"));
}

}  // namespace
}  // namespace play
