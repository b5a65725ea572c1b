// A guest whose stay ran out at port just before the game was killed: its record says so, but the
// deck had not yet sent it ashore. The launch sends it ashore and every other passenger stands
// under its own id, as saved.
#include <set>

#include "play/PlayWorld.h"

namespace play {
namespace {

// tests/fixtures/saves/stay-over: at Barcelona after the voyage of voyage.script, six special
// guests aboard; guest 11's stay (1800 s) is used up.
TEST_F(PlayTest, AGuestWhoseStayRanOutAtPortGoesAshoreAtLaunchAndTheOthersKeepTheirIds) {
  Start("stay-over");
  EXPECT_EQ(PassengerIds(), (std::set<int32_t>{9, 10, 12, 13, 14}));
  Run(5.0);
  EXPECT_EQ(Where().aboard, 5);
  // Killed again where it stands: the same five come back.
  Restart(60.0, false);
  EXPECT_EQ(PassengerIds(), (std::set<int32_t>{9, 10, 12, 13, 14}));
}

}  // namespace
}  // namespace play
