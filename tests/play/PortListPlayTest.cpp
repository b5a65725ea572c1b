// The destination list names its ports in the player's language (the game plays in Chinese here).
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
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

// A finished build leaves its reward box on the port screen: the box shows its red dot, a tap pays
// what the row's building holds (Miami's first: 100 coins and a diamond) and opens the box for good.
// Unbound, the boxes were not on the screen and their rewards could never be taken.
TEST_F(PlayTest, AFinishedPortBuildsRewardBoxPaysOnce) {
  const auto SpriteOf = [this](const std::string& path) {
    engine::GameObject* go = FindShown(path);
    auto* img = go ? go->GetComponent<engine::Image>() : nullptr;
    return img && img->sprite() ? img->sprite()->name : std::string();
  };
  Start("port-build");
  TapWhenShown("rightCon/PortBuildBtn");
  TapWhenShown("portInvestItem_Miami/ItemBtn");
  ASSERT_TRUE(RunUntil([this] { return Shown("PortBuildingPanel(Clone)/InvestConBtn") && !PanelOpen("CutSencePanel"); }, 10.0));
  TapWhenShown("PortBuildingPanel(Clone)/InvestConBtn");
  const std::string row = "PortBuildingPanel(Clone)/buildView/row0";
  const std::string box = row + "/box";
  EXPECT_EQ(SpriteOf(box), "img_collected_progress_chest_small_locked");
  EXPECT_FALSE(Shown(box + "/redDot")) << "a box whose building is not built has nothing to take";
  EXPECT_FALSE(TextOf(row + "/name").empty());
  EXPECT_FALSE(Shown("PortBuildingPanel(Clone)/buildView/row3")) << "the port has three buildings to build";
  TapWhenShown("BuildList/Btn2");
  TapWhenShown("PortBuildingPanel(Clone)/payBtn");
  ASSERT_TRUE(RunUntil([this, box] { return Shown(box + "/redDot"); }, 90.0)) << "the finished build left no box";
  EXPECT_EQ(SpriteOf(box), "img_collected_progress_chest_small_unlocked");
  EXPECT_EQ(SpriteOf(row), "bg_port_invest_information_build_bar_able");
  const Holdings before = Holding();
  TapWhenShown(box);
  Run(1.0);
  ExpectChange(before, {{"coins", 100}, {"diamonds", 1}}, "the box's reward");
  EXPECT_FALSE(Shown(box + "/redDot"));
  EXPECT_EQ(SpriteOf(box), "img_collected_progress_chest_small_own");
  ExpectSecondTapIdle(box, "an opened box");
}

}  // namespace
}  // namespace play
