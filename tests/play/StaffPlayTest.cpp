// Staff as a player hires it from the building panel: the last free post filled offers the
// automation reward, whose diamonds fly to the building panel's own counter.
#include "data/save/MaroviaSaveModel.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

// tests/fixtures/saves/staff-hire: the restaurant with its chef and one of its two waiters, 50
// diamonds. The second waiter, then the cashier, fill its four posts.
TEST_F(PlayTest, TheLastPostHiredPaysTheAutomationRewardIntoTheOpenBuildingPanel) {
  Start("staff-hire");
  ASSERT_EQ(Command("building", "102001 300002"), "building 102001 -> staff 300002");
  TapWhenShown("EmployeeInfoPanel(Clone)/content/actionBtn");
  TapWhenShown("EmployeeInfoPanel(Clone)/content/closeBtn");
  TapWhenShown("DiyPanel(Clone)/backBtn");
  ASSERT_TRUE(RunUntil([this] { return !PanelOpen("DiyPanel"); }, 5.0));

  ASSERT_EQ(Command("building", "102001 300103"), "building 102001 -> staff 300103");
  TapWhenShown("EmployeeInfoPanel(Clone)/content/actionBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("EmployeeAutomationPanel"); }, 5.0)) << "no automation reward offered";
  EXPECT_EQ(Save().GetDiamond(), 50);
  TapWhenShown("receiveBtn");
  ASSERT_TRUE(RunUntil([this] { return PanelOpen("GetRewardPanel"); }, 5.0)) << "the reward is not shown";
  EXPECT_TRUE(PanelOpen("DiyPanel")) << "the reward flies to the building panel's counter";
  EXPECT_EQ(Save().GetDiamond(), 70);
  // The hire's toast covers the middle of the screen for a moment.
  ASSERT_TRUE(RunUntil([this] { return !Shown("ToastPanel(Clone)/content"); }, 5.0));
  const std::string closed = TapWhenShown("GetRewardPanel(Clone)/bgBtn");
  // The diamonds land on the building panel's counter (an error line, caught by every frame's
  // watch, when that target is misread).
  EXPECT_TRUE(RunUntil([this] { return !PanelOpen("GetRewardPanel"); }, 5.0)) << closed << " " << ::testing::PrintToString(OpenPanels());
  Run(3.0);
  EXPECT_EQ(TextOf("DiyPanel(Clone)/rightObj/diamondBtn/text"), "70");
}

}  // namespace
}  // namespace play
