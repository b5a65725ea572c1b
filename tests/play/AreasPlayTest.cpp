// A locked area cleared as a player clears it: its button on the deck, once; the area is saved
// as it is tapped, so a game killed right after still finds it open.
#include "play/PlayWorld.h"

namespace play {
namespace {

// tests/fixtures/saves/leisure-open: a level-12 ship with an area still locked on deck 1.
TEST_F(PlayTest, AnAreaIsClearedOnceByItsButtonAndStaysOpenAfterAKill) {
  Start("leisure-open");
  ClosePackIfUp();
  if (PanelOpen("EmployeeAutomationPanel")) TapWhenShown("EmployeeAutomationPanel(Clone)/content/CloseBtn");
  Run(kSettleSeconds);
  const Holdings before = Holding();
  TapWhenShown("ClearButton/Clear");
  ExpectSecondTapIdle("ClearButton/Clear", "a double tap on the clear button");
  ExpectChange(before, {{"areas cleared", 1}, {"fuel", kAnyChange}}, "the cleared area");
  ExpectKeptAcrossKill();
}

}  // namespace
}  // namespace play
