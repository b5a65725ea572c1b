// The destination list names its ports in the player's language (the game plays in Chinese here).
#include "game/state/MaroviaManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

TEST_F(PlayTest, TheDestinationListNamesItsPorts) {
  Start("voyage-ready");
  TapWhenShown("sailBtn");
  ASSERT_TRUE(RunUntil([this] { return Shown("portItem_Barcelona/PortName"); }, 5.0)) << "no destination list";
  EXPECT_EQ(TextOf("portItem_Barcelona/PortName"), "巴塞罗那");
  EXPECT_EQ(TextOf("portItem_Boston/PortName"), "波士顿");
}

// A build running at the port: its time button opens the speed-up pop-up, whose entrance fades its
// background in (unlinked, it logged an error line at each opening), and its close button closes
// it and lets the game go (unbound, only the back key did, and the game stayed paused under it).
TEST_F(PlayTest, ThePortBuildsSpeedUpPopUpFadesInItsBackgroundAndCloses) {
  Start("port-build");
  TapWhenShown("rightCon/PortBuildBtn");
  TapWhenShown("portInvestItem_Miami/ItemBtn");
  ASSERT_TRUE(RunUntil([this] { return Shown("PortBuildingPanel(Clone)/InvestConBtn") && !PanelOpen("CutSencePanel"); }, 10.0));
  TapWhenShown("PortBuildingPanel(Clone)/InvestConBtn");
  TapWhenShown("PortBuildingPanel(Clone)/InvestBtn");
  TapWhenShown("portInvestInfoItem_1/investBtn");
  TapWhenShown("BuildList/Btn2");
  TapWhenShown("PortBuildingPanel(Clone)/payBtn");
  TapWhenShown("PortBuildingPanel(Clone)/buildTimeBtn");
  // It shows on the HUD's layer, beside the port screen.
  ASSERT_TRUE(RunUntil([this] { return Shown("PortUnderConstructionPanel(Clone)/closeBtn"); }, 5.0)) << "no speed-up pop-up";
  Run(1.0);  // the entrance, whose error line the watch reports at the end
  EXPECT_EQ(Marovia::MaroviaManager::I().PauseOwner(), "PortUnderConstructionPanel");
  TapWhenShown("PortUnderConstructionPanel(Clone)/closeBtn");
  EXPECT_TRUE(RunUntil([] { return Marovia::MaroviaManager::I().PauseOwner().empty(); }, 5.0)) << "the game stays paused";
  EXPECT_FALSE(Shown("PortUnderConstructionPanel(Clone)/closeBtn"));
}

}  // namespace
}  // namespace play
