// The event bar's rest button, which shows the head of a member of staff gone idle: a tap opens
// the idle-staff pop-up for that member (long play found it logging a wrong argument instead).
#include <gtest/gtest.h>

#include "play/PlayWorld.h"

namespace play {
namespace {

constexpr const char* kRestButton = "eventBtnControl/restSlot/RestCon/restConBtn";

TEST_F(PlayTest, TheRestButtonOpensTheIdleStaffPopUp) {
  Start("voyage-ready");
  // Staff tire of serving: at port only the room's resident is aboard, so the ship sails with its
  // recruits, who are served while the player tends the ship.
  TapWhenShown("sailBtn");
  TapWhenShown("portItem_Barcelona/SetBtn");
  TapWhenShown("NoAssuresBtn");
  TapWhenShown("ConfirmBtn", 15.0);
  DeclineFirstPurchase();
  ASSERT_TRUE(TendUntil([&] { return Shown(kRestButton); }, 300.0)) << "no member of staff went idle";
  TapWhenShown(kRestButton);
  EXPECT_TRUE(RunUntil([] { return PanelOpenNamed("EmployeeBeingLazyPanel"); }, 3.0)) << "the pop-up stays shut";
}

}  // namespace
}  // namespace play
