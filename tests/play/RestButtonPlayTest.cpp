// The event bar's rest button, which shows the head of a member of staff gone idle: a tap opens
// the idle-staff pop-up for that member (long play found it logging a wrong argument instead).
#include <gtest/gtest.h>

#include "play/PlayWorld.h"

namespace play {
namespace {

constexpr const char* kRestButton = "eventBtnControl/restSlot/RestCon/restConBtn";

TEST_F(PlayTest, TheRestButtonOpensTheIdleStaffPopUp) {
  Start("voyage-ready");
  ASSERT_TRUE(RunUntil([&] { return Shown(kRestButton); }, 300.0)) << "no member of staff went idle";
  TapWhenShown(kRestButton);
  EXPECT_TRUE(RunUntil([] { return PanelOpenNamed("EmployeeBeingLazyPanel"); }, 3.0)) << "the pop-up stays shut";
}

}  // namespace
}  // namespace play
