// A new game as its player meets it (tests/fixtures/saves/first-play: no save at all): the captain's
// welcome, the first deck's button, the restaurant's guide and on to the first mission reward.
// Each line waits for its animation, and only the taps the guide asks for move it on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/records/ConfigRows.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/KeyEnums.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/input/UiTestDriver.h"
#include "framework/scope/ScopeService.h"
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
  // From the drawn role card to the departure: the card's own close, the guide's line, the confirm.
  void DepartFromTheRoleCard() {
    const std::string closed = TapWhenShown("_assuresDesItem/closeBtn");
    EXPECT_EQ(closed.find("covering"), std::string::npos) << "the card's own close area takes the tap: " << closed;
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 9) && Shown(kFirstPlayLine); }, 5.0));
    Run(1.0);
    EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_45"));
    Tap(kFirstPlayBg);
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::Recruit, 10); }, 5.0));
    TapWhenShown("ConfirmBtn");
    ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("AssuresPanel"); }, 5.0)) << "departure";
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
  // From the role card on to the first mission's reward, each step as its guide asks.
  void ThroughTheFirstMission();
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
  ThroughTheFirstMission();
}

void FirstPlayTest::ThroughTheFirstMission() {
  DepartFromTheRoleCard();
  if (HasFatalFailure()) return;
  EXPECT_FALSE(PanelOpen("AllNotEnoughPanel")) << "departure: the fuel is enough";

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
  DepartFromTheRoleCard();
  if (HasFatalFailure()) return;
  EXPECT_NE(Marovia::MaroviaManager::I().PauseOwner(), "AssuresPanel(Clone)") << "the recruits' panel gave its pause back";
}

// In the moments between the departure and the first passenger aboard the HUD takes taps; a panel
// opened then (the locked deck's hint) would lie over the passenger the serving guide then points
// at, out of reach under the guide's overlay. The guide's start closes it, and the guide goes on.
TEST_F(FirstPlayTest, APanelOpenedJustBeforeTheServingGuideClosesAsTheGuideStarts) {
  SailGuideToTheRoleCard();
  if (HasFatalFailure()) return;
  DepartFromTheRoleCard();
  if (HasFatalFailure()) return;
  // The departure's banner passes over the deck buttons first.
  std::string hint;
  for (int i = 0; i < 30 && !PanelOpenNamed("FloorUnlockHintPanel"); ++i) {
    Run(0.2);
    if (Shown("floor3Btn")) hint = Tap("floor3Btn");
  }
  ASSERT_TRUE(PanelOpenNamed("FloorUnlockHintPanel")) << "no hint for the locked deck: " << hint;
  ASSERT_FALSE(AtStep(MaroviaCommon::TutMode::ManualOperation, 2)) << "the guide came before the hint";
  ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::ManualOperation, 2) && Shown(kFirstPlayLine); }, 30.0))
      << "the serving guide did not start";
  EXPECT_FALSE(PanelOpen("FloorUnlockHintPanel")) << "the hint stays under the guide";
  // Order, cook, serve, pay: each line, then the hand's helper.
  for (int32_t step : {2, 4, 6, 8}) {
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::ManualOperation, step) && Shown(kFirstPlayLine); }, 30.0))
        << "no line at step " << step;
    Run(1.0);
    Tap(kFirstPlayBg);
    ASSERT_TRUE(RunUntil([&] { return AtStep(MaroviaCommon::TutMode::ManualOperation, step + 1); }, 5.0));
    Run(1.0);
    TapWhenShown("TutorialPanel(Clone)/helperBtn");
  }
  EXPECT_TRUE(RunUntil([&] { return Flags().ManualOperation; }, 10.0)) << "the first passenger was never served";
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

// The missions guide with no reward it may point at: the guide leads to the missions panel and
// ends there, instead of pointing at a row whose button leads out of the panel, at a locked row
// without a claim button, or at a claim in a row below the list's view (no drag reaches it under the
// guide), any of which left the guide waiting for a claim for good.
//   mission-reward-taken: a save from an earlier build, the first mission's reward already taken
//     from the HUD's task card, the missions guide never run;
//   mission-row-below: a new game that sailed with eight recruit stars before the guide came;
//   mission-sail-locked: the reward taken on this build, and the sail mission finished but locked
//     behind the missions before it and level 2 (the data folder a long-play run left).
TEST_F(FirstPlayTest, TheMissionsGuideEndsAtThePanelWhenItHasNoRewardToPointAt) {
  for (const char* save : {"mission-reward-taken", "mission-row-below", "mission-sail-locked"}) {
    SCOPED_TRACE(save);
    Start(save);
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
}

// Elsewhere the overlay takes every tap: the HUD's buttons under it stay shut.
TEST_F(FirstPlayTest, TheOverlayCoversTheHud) {
  Welcome();
  Run(1.0);
  const std::string tapped = Tap("floor1Btn");
  EXPECT_NE(tapped.find("covering"), std::string::npos) << tapped;
  EXPECT_EQ(TextOf(kFirstPlayLine), Marovia::HudText::Get("Guide_text_1"));
}


// Past the first mission the guides, the level-ups and the voyages come as they come: the flow
// plays on as a player following them does, one screen at a time.
class FirstVoyages : public FirstPlayTest {
 protected:
  static constexpr const char* kSettlementConfirm = "SettlementPanel(Clone)/mainCon/confirmBtn";

  // What the level-up panels granted, level by level, from the bundled level rows.
  struct Goods {
    double fuel = 0, certificates = 0, invest = 0;
  };
  static Goods GoodsOfLevels(int32_t from, int32_t to) {
    Goods g;
    auto* assets = Vosk::Service<Marovia::AssetsManager>(Marovia::MaroviaManager::I().Scope());
    for (int32_t l = from; assets && l <= to; ++l)
      if (const Marovia::MaroviaLvInfo* row = assets->GetMaroviaLvInfo(l)) {
        g.fuel += std::max(row->LvUpOliReward, 0);
        g.certificates += std::max(row->LvUpcertificate, 0);
        g.invest += std::max(row->LvUpinvest, 0);
      }
    return g;
  }

  // One screen of play: a guide's line takes a tap, its highlight a tap where it glows (or on the
  // helper over a scene point), a level-up panel its two continues, a reward pop-up a tap, the
  // settlement its confirm, any other pop-up its close button or the back key (which never opens
  // the quit dialog over it); with nothing on screen, the HUD's task card. An open deck is tended.
  // False when nothing asked for a tap (the caller may act itself).
  bool Step() {
    if (PanelOpen("LevelUpdatePanel")) return LevelUp(), true;
    lastHeld_ = Holding();
    lastMark_ = Save().PropertySaveData->LvUpGrantedLv;
    if (PanelOpen("TutorialPanel")) {
      if (Shown(kFirstPlayLine)) {
        Run(kSettleSeconds);
        Tap(kFirstPlayBg);
        return true;
      }
      if (Shown("TutorialPanel(Clone)/helperBtn")) {
        Run(kSettleSeconds);
        Tap("TutorialPanel(Clone)/helperBtn");
        return true;
      }
      for (const char* glow : {"TutorialPanel(Clone)/glow_circle", "TutorialPanel(Clone)/glow"}) {
        if (!FindShown(glow)) continue;
        Run(kSettleSeconds);
        const auto at = engine::UiTestDriver::ScreenCenter(FindShown(glow));
        if (!at) return true;
        engine::GameObject* hit = engine::UiTestDriver::TapAt(*at, Frame());
        Note(std::string("guide tap at ") + glow + " -> " + (hit ? hit->name() : "nothing"));
        Run(0.5);
        return true;
      }
      // Nothing of the guide's to tap: it waits on the pop-up under it.
    }
    if (PanelOpen("GetRewardPanel")) {
      // A settlement's pop-up shuts its background and waits on its own collect button.
      constexpr const char* kCollect = "GetRewardPanel(Clone)/allCon/BtnContent/GetRewardBtn";
      Note("reward: " + TapWhenShown(Shown(kCollect) ? kCollect : "GetRewardPanel(Clone)/bgBtn"));
      Run(0.5);
      return true;
    }
    if (PanelOpen("SettlementPanel")) {
      if (!settling_) ++arrivals_;
      settling_ = true;
      TapWhenShown(kSettlementConfirm);
      RunUntil([] { return !PanelOpenNamed("SettlementPanel"); }, 5.0);
      return true;
    }
    settling_ = false;
    if (departing_ && PanelOpen("AllNotEnoughPanel")) {
      // Short of fuel: the player buys the missing fuel for diamonds, then confirms again.
      Note("short of fuel: " + std::to_string(Holding().at("fuel")));
      for (const char* take : {"payItem1/payBtn"})
        if (Shown(take)) {
          Run(kSettleSeconds);
          Note(Tap(take));
          Run(1.0);
          return true;
        }
      return false;
    }
    if (departing_) return false;  // the departure's own panels stay for its taps
    if (PanelOpen("FindGoodsPanel") && Shown("FindGoodsPanel(Clone)/root/FindOut/TakeBtn")) {
      // The found goods are taken as a player does: the take button, then the reward pop-up.
      Run(kSettleSeconds);
      Note("found goods: " + Tap("FindGoodsPanel(Clone)/root/FindOut/TakeBtn"));
      Run(0.5);
      return true;
    }
    if (going_) {
      // Where the mission's way leads, its button is tapped once: the building panel's upgrade,
      // the staff panel's hire.
      going_ = false;
      const std::string top = TopPanel();
      for (const auto& [panel, action] : {std::pair{"DiyPanel", "buildingBtn"}, std::pair{"EmployeeInfoPanel", "EmployeeInfoPanel(Clone)/content/actionBtn"}})
        if (top == panel && Shown(action)) {
          Run(kSettleSeconds);
          Note("mission: " + Tap(action));
          Run(1.0);
          return true;
        }
    }
    if (const std::string panel = TopPanel(); !panel.empty()) {
      Run(kSettleSeconds);
      if (TopPanel() != panel) return true;  // it went by itself meanwhile
      for (const char* close : {"/content/CloseBtn", "/content/closeBtn", "/content/topBg/closeBtn", "/closeBtn", "/CloseBtn"})
        if (Shown(panel + "(Clone)" + close)) {
          Note(panel + ": " + Tap(panel + "(Clone)" + close));
          Run(0.5);
          return true;
        }
      Note(panel + ": back -> " + Back());
      Run(0.5);
      EXPECT_FALSE(PanelOpen("GameQuitPanel")) << "the back key over " << panel << " opened the quit dialog at " << Now() << " s";
      return true;
    }
    return FollowMissions();
  }
  // With nothing else asking, the player follows the HUD's task card: a finished mission is
  // claimed, one under way is tapped once for its way there.
  bool FollowMissions() {
    if (!Quiet() || !Shown("taskCardItem/taskCardBtn")) return false;
    if (Shown("taskCardItem/completeTips")) {
      Run(kSettleSeconds);
      Note("mission claimed: " + Tap("taskCardItem/taskCardBtn"));
      Run(0.5);
      return true;
    }
    const std::string mission = TextOf("taskCardItem/taskName");
    if (mission.empty() || mission == wentFor_) return false;
    wentFor_ = mission;
    going_ = true;
    Run(kSettleSeconds);
    Note("mission go: " + Tap("taskCardItem/taskCardBtn"));
    Run(0.5);
    return true;
  }
  // The effects and the voyage's own view take no key and no close.
  static bool Passive(const std::string& panel) {
    return panel == "SailingPopUpPanel" || panel == "ClickedWavePanel" || panel == "CoinAnimPanel" || panel == "ToastPanel";
  }
  // The pop-up on top, guides and effects aside; empty when none.
  std::string TopPanel() const {
    const std::vector<std::string> open = OpenPanels();
    for (auto it = open.rbegin(); it != open.rend(); ++it)
      if (*it != "TutorialPanel" && !Passive(*it)) return *it;
    return "";
  }
  // No pop-up asks for a tap.
  bool Quiet() const {
    for (const std::string& panel : OpenPanels())
      if (!Passive(panel)) return false;
    return true;
  }
  // Plays on so until `done` holds; false when `maxSeconds` pass first.
  bool PlayOn(const std::function<bool()>& done, double maxSeconds) {
    const double end = Now() + maxSeconds;
    while (!done()) {
      if (HasFatalFailure() || Now() > end) return false;
      if (!Step()) {
        Bubbles();
        Run(2.0);
      }
    }
    return true;
  }
  // The panel granted the goods of every level from the one after the mark up to the ship's
  // level as it showed, once; its two continues close it and grant nothing more.
  void LevelUp() {
    const int32_t lv = Save().PropertySaveData->Lv;
    const Goods goods = GoodsOfLevels(lastMark_ + 1, lv);
    Run(4.0);  // the strip and the rewards fly in
    TapWhenShown("continueBtn");
    Run(3.0);
    TapWhenShown("continueBtn");
    ASSERT_TRUE(RunUntil([] { return !PanelOpenNamed("LevelUpdatePanel"); }, 5.0)) << "the level-up panel stays";
    const Holdings after = Holding();
    const std::string what = "level " + std::to_string(lv) + "'s panel";
    ExpectChange(lastHeld_,
                 {{"certificates", goods.certificates},
                  {"investment points", goods.invest},
                  {"fuel", kAnyChange},
                  {"coins", kAnyChange},
                  {"experience", kAnyChange},
                  {"ship level", kAnyChange}},
                 what);
    // Fuel burns at sea meanwhile; the grant shows above the burn.
    EXPECT_GE(after.at("fuel"), lastHeld_.at("fuel") + goods.fuel - 5.0) << what;
    EXPECT_EQ(Save().PropertySaveData->LvUpGrantedLv, lv) << what;
    levels_.push_back(lv);
    Note(what + " granted " + std::to_string(goods.fuel) + " fuel, " + std::to_string(goods.certificates) + " certificates, " +
         std::to_string(goods.invest) + " invest");
  }
  // What the screen holds, for a flow that stops: the shown panels, those on screen a player can
  // act on, the pause's owner and the guide's mode and step.
  std::string Screen() const {
    std::string out = "open: " + testing::PrintToString(OpenPanels()) + "; on top: " + testing::PrintToString(runner::PanelsOnTop()) +
                      "; paused by '" + Marovia::MaroviaManager::I().PauseOwner() + "'";
    auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
    auto* tutorial = game ? game->Get<Marovia::TutorialManager>(false) : nullptr;
    if (tutorial) out += "; guide mode " + std::to_string(static_cast<int>(tutorial->CurMode())) + " step " + std::to_string(tutorial->CurStep());
    return out;
  }
  void Note(const std::string& line) { std::printf("[%7.1f] %s\n", Now(), line.c_str()); }

  Holdings lastHeld_;
  int32_t lastMark_ = 0;
  int arrivals_ = 0;
  bool settling_ = false;
  bool departing_ = false;
  std::string wentFor_;     // the task card's mission last tapped for its way
  bool going_ = false;      // that tap may open a panel on the mission's step
  std::vector<int32_t> levels_;
};

// A new game played on past its guided start: the missions on the task card take the ship up its
// first levels (their guides, the new hull's and the new deck's panels on the way), the first
// voyage arrives, the ship sails again, and the second voyage arrives; every level reached on the
// way had its goods granted once, and a restart grants none again.
TEST_F(FirstVoyages, ANewGameReachesItsSecondArrivalWithEveryLevelsGoodsGranted) {
  UseFrame(0.1f);  // the long-play step: keeps the two voyages within the suite's time
  SailGuideToTheRoleCard();
  if (HasFatalFailure()) return;
  ThroughTheFirstMission();
  if (HasFatalFailure()) return;
  lastHeld_ = Holding();
  lastMark_ = Save().PropertySaveData->LvUpGrantedLv;

  ASSERT_TRUE(PlayOn([&] { return arrivals_ == 1 && Quiet(); }, 1800.0)) << "no first arrival by " << Now() << " s; " << Screen();
  Note("first arrival settled");

  // At port the second departure: the sail button, a destination when the map asks for one (from
  // Boston, where the first voyage went, to Barcelona), a draw and the confirmation, each tapped
  // once no guide or pop-up asks for something else first.
  // A guide may take one of these taps itself: a later button showing skips the earlier ones.
  const struct {
    const char* path;
    double maxSeconds;
  } kDeparture[] = {{"sailBtn", 120.0}, {"portItem_Barcelona/SetBtn", 15.0}, {"NoAssuresBtn", 15.0}, {"ConfirmBtn", 20.0}};
  constexpr size_t kSteps = sizeof(kDeparture) / sizeof(kDeparture[0]);
  for (size_t i = 0; i < kSteps; ++i) {
    departing_ = i > 0;
    auto later = [&] {
      for (size_t j = i + 1; j < kSteps; ++j)
        if (Shown(kDeparture[j].path)) return true;
      return false;
    };
    ASSERT_TRUE(PlayOn([&] { return (Shown(kDeparture[i].path) && !PanelOpen("TutorialPanel")) || later(); }, kDeparture[i].maxSeconds))
        << "no " << kDeparture[i].path << "; open: " << testing::PrintToString(OpenPanels());
    if (later()) continue;
    Run(kSettleSeconds);
    if (Shown(kDeparture[i].path)) Note(Tap(kDeparture[i].path));
  }
  ASSERT_TRUE(PlayOn(
      [&] {
        if (!PanelOpen("AllNotEnoughPanel") && !PanelOpen("SailingPopUpPanel"))
          for (const char* go : {"ConfirmBtn", "startSailingBtn"})
            if (Shown(go)) {
              Run(kSettleSeconds);
              Note(Tap(go));
              break;
            }
        return PanelOpenNamed("SailingPopUpPanel") || PanelOpenNamed("FirstGiftPanel") || PanelOpenNamed("ProgressGiftPanel");
      },
      30.0)) << "no second departure; open: " << testing::PrintToString(OpenPanels());
  departing_ = false;  // the packs the departure offers are closed as any pop-up
  ASSERT_TRUE(PlayOn([&] { return arrivals_ == 2 && Quiet(); }, 1800.0)) << "no second arrival by " << Now() << " s; " << Screen();
  Note("second arrival settled");

  const auto& property = *Save().PropertySaveData;
  EXPECT_FALSE(levels_.empty()) << "no level reached on two voyages";
  EXPECT_EQ(property.LvUpGrantedLv, property.Lv);
  const int32_t lv = property.Lv;
  const Holdings before = Holding();
  Restart();
  Run(10.0);
  EXPECT_FALSE(PanelOpen("LevelUpdatePanel")) << "a granted level's panel again";
  EXPECT_EQ(Save().PropertySaveData->Lv, lv);
  EXPECT_EQ(Save().PropertySaveData->LvUpGrantedLv, lv);
  const Holdings after = Holding();
  for (const char* goods : {"certificates", "investment points"})
    EXPECT_EQ(after.at(goods), before.at(goods)) << goods << " granted again after the restart";
}

}  // namespace
}  // namespace play
