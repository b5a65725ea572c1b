#include "play/PlayWorld.h"

namespace play {
namespace {

// Restored passengers keep deciding: after a meal they stroll, visit the desk, the toilet or the
// foredeck, and come back to eat, so a tended restaurant keeps earning.
TEST_F(PlayTest, DinersComeBackToEatAndTheEarningsKeepRising) {
  Start("restaurant-open");
  std::vector<double> earned;
  for (int block = 0; block < 4; ++block) {
    Tend(100.0);
    earned.push_back(CoinsEarned());
  }
  for (size_t i = 1; i < earned.size(); ++i)
    EXPECT_GT(earned[i], earned[i - 1]) << "no coins between " << i * 100 << " s and " << (i + 1) * 100 << " s";
  EXPECT_GT(Where().inFacilities, 0) << "nobody in a facility at the end";
}

}  // namespace
}  // namespace play
