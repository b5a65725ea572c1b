#include "play/PlayWorld.h"

namespace play {
namespace {

// The pub's waiter, the cinema's cleaner and the gym's coach are hired: each of the three kinds
// earns while the player taps the bubbles.
TEST_F(PlayTest, EachLeisureKindEarns) {
  Start("leisure-open");
  EXPECT_EQ(ClosePackIfUp(), "SkinMergeGiftPanel") << "the launch offers the skin-merge bundle from level 10";
  Tend(120.0);
  const auto earned = CoinsEarnedByKind();
  for (const char* kind : {"Pub", "Cinema", "Gym"}) {
    auto it = earned.find(kind);
    ASSERT_NE(it, earned.end()) << kind << " is not on the ship";
    EXPECT_GT(it->second, 0.0) << kind << " earned nothing";
  }
}

}  // namespace
}  // namespace play
