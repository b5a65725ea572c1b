// Long play as a restless player plays it: the exerciser (apps/marovia/Monkey.h) taps what shows,
// presses back, waits, leaves the game and kills it, for an hour of game time from a new game
// and from the saves that open most features. Every frame is watched; a breach reports the seed,
// the time, the pause ledger and the last actions as a runner script.
#include <gtest/gtest.h>

#include <cstdio>

#include "Monkey.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

struct LongRun {
  const char* save;
  uint64_t seed;
};

constexpr double kHour = 3600.0;
// A player's frame is a thirtieth of a second; long play steps a tenth, which keeps every
// animation and timer in step and an hour of play within the suite's time.
constexpr float kFrame = 0.1f;

class MonkeyPlay : public PlayTest, public runner::MonkeyHost, public testing::WithParamInterface<LongRun> {
 protected:
  bool Relaunch(double awaySeconds) override {
    Restart(awaySeconds, false);
    return !HasFatalFailure();
  }
};

TEST_P(MonkeyPlay, PlaysAnHourWithoutGettingStuck) {
  const LongRun& run = GetParam();
  UseFrame(kFrame);
  Start(run.save);
  WatchOff();
  runner::MonkeyOptions options;
  options.seed = run.seed;
  options.seconds = kHour;
  options.frame = kFrame;
  options.save = run.save;
  runner::Monkey monkey(*this, options);
  monkey.Play();
  for (const std::string& report : monkey.Reports()) ADD_FAILURE() << report;
  std::printf("%s: %s\n%s\n", run.save, monkey.Summary().c_str(), monkey.Coverage().c_str());
  EXPECT_EQ(monkey.Stuck(), 0) << monkey.Summary();
}

std::string RunName(const testing::TestParamInfo<LongRun>& info) {
  std::string name = info.param.save;
  for (char& c : name)
    if (c == '-') c = '_';
  return name + "_seed" + std::to_string(info.param.seed);
}

// A new game (first-play holds no save) through its guides and first voyages, and the saves that
// open the kinds of facilities, the voyage and the offers.
INSTANTIATE_TEST_SUITE_P(LongPlay, MonkeyPlay,
                         testing::Values(LongRun{"first-play", 1}, LongRun{"first-play", 2}, LongRun{"kinds-built", 4},
                                         LongRun{"voyage-ready", 3}, LongRun{"offers-running", 5}),
                         RunName);

// The same seed plays the same run: the same actions, so the same taps and panels.
class MonkeyRepeat : public PlayTest {};

TEST_F(MonkeyRepeat, TheSameSeedPlaysTheSameRun) {
  struct Host : runner::MonkeyHost {
    std::vector<std::string> lines;
    bool Relaunch(double) override { return false; }
    void Say(const std::string& line) override { lines.push_back(line); }
  };
  auto play = [&](uint64_t seed) {
    Start("voyage-ready");
    WatchOff();
    Host host;
    runner::MonkeyOptions options;
    options.seed = seed;
    options.seconds = 120.0;
    options.meanSecondsBetweenKills = 1e12;
    runner::Monkey monkey(host, options);
    monkey.Play();
    return host.lines;
  };
  const auto first = play(7);
  const auto second = play(7);
  EXPECT_GT(first.size(), 10u);
  EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace play
