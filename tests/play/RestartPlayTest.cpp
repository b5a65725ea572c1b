#include <set>

#include "play/PlayWorld.h"

namespace play {
namespace {

struct Leaving {
  const char* how;
  bool background;  // the home key first (what the game saves then is saved), or killed where it stands
};

void PrintTo(const Leaving& l, std::ostream* os) { *os << l.how; }

class RestartPlay : public PlayTest, public ::testing::WithParamInterface<Leaving> {};

// The player leaves the game and the system ends it; launched again on the same folder, the ship
// comes back as it was left: currencies, levels, staff, collections and passengers.
TEST_P(RestartPlay, ComesBackWithTheSameHoldingsAndPassengers) {
  Start("restaurant-open");
  Tend(60.0);
  const Holdings before = Holding();
  const std::set<int32_t> passengers = PassengerIds();
  Restart(1.0, GetParam().background);
  ExpectChange(before, {}, "what came back");
  EXPECT_EQ(PassengerIds(), passengers);
  Tend(20.0);
}

INSTANTIATE_TEST_SUITE_P(Leavings, RestartPlay,
                         ::testing::Values(Leaving{"HomeKey", true}, Leaving{"Killed", false}),
                         [](const auto& info) { return std::string(info.param.how); });

}  // namespace
}  // namespace play
