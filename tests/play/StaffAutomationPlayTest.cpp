// The automation reward claimed over the building panel: the diamonds fly to the panel's own
// diamond counter, which then shows the new total.
#include <string>

#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "play/PlayWorld.h"
#include "ui/hud/counters/DiamondBtn.h"

namespace play {
namespace {

// The diamond counter drawn inside the building panel; empty when the panel shows none.
std::string BuildingPanelDiamonds() {
  for (auto* counter : engine::FindObjectsOfType<Marovia::DiamondBtn>()) {
    if (!counter->gameObject()->activeInHierarchy() || !counter->diamondText) continue;
    for (engine::Transform* t = counter->transform(); t; t = t->parent())
      if (t->gameObject()->name() == "DiyPanel(Clone)") return counter->diamondText->text();
  }
  return {};
}

// Facility 102005 of tests/fixtures/saves/kinds-top has its staff complete and its automation
// reward still to claim: its building panel offers it on opening.
TEST_F(PlayTest, TheAutomationRewardOverTheBuildingPanelFliesToItsDiamondCounter) {
  Start("kinds-top");
  if (RunUntil([this] { return PanelOpen("SignDayPanel"); }, 3.0)) {
    TapWhenShown("SignDayPanel(Clone)/content/CloseBtn");
    ASSERT_TRUE(RunUntil([this] { return !PanelOpen("SignDayPanel"); }, 3.0));
  }
  ClosePackIfUp();
  ASSERT_EQ(Command("building", "102005"), "building 102005 -> panel");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("EmployeeAutomationPanel"); }, 5.0)) << "no automation offer";
  ASSERT_TRUE(PanelOpen("DiyPanel"));
  const int32_t before = Save().GetDiamond();
  ASSERT_EQ(BuildingPanelDiamonds(), std::to_string(before)) << "the building panel shows its diamond counter";
  TapWhenShown("EmployeeAutomationPanel(Clone)/content/receiveBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "no reward pop-up";
  const int32_t after = Save().GetDiamond();
  EXPECT_GT(after, before);
  Run(kSettleSeconds);
  TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  // The diamonds fly off the pop-up to the building panel's counter, which counts up to the total.
  EXPECT_TRUE(RunUntil([this] { return PanelOpen("CoinAnimPanel"); }, 2.0)) << "no diamonds fly";
  EXPECT_TRUE(RunUntil([&] { return BuildingPanelDiamonds() == std::to_string(after); }, 5.0))
      << "the building panel's counter shows " << BuildingPanelDiamonds();
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("GetRewardPanel"); }, 10.0)) << "the reward pop-up stays";
}

}  // namespace
}  // namespace play
