// A new game as its player meets it (tests/fixtures/saves/first-play: no save at all): the captain's
// welcome, the first deck's button, then the restaurant's guide. Each line waits for its
// animation, and only the taps the guide asks for move it on.
#include <gtest/gtest.h>

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "play/PlayWorld.h"
#include "ui/hud/common/HudText.h"

namespace play {
namespace {

constexpr const char* kFirstPlayLine = "TutorialPanel(Clone)/dialogueCon/talkBg/dialogueText";
constexpr const char* kFirstPlayBg = "TutorialPanel(Clone)/bgBtn";

class FirstPlayTest : public PlayTest {
 protected:
  const Marovia::TutorialData& Flags() { return *Save().TutorialData; }
  void Welcome() {
    Start("first-play");
    ASSERT_TRUE(RunUntil([] { return PanelOpenNamed("TutorialPanel"); }, 20.0)) << "no welcome";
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
