// The watch's reading of "a panel on top": only a panel a player can act on is one. An effect
// overlay (the tap ripple the HUD keeps up, a reward flight, a toast) offers no way out of a long
// pause and hides no stuck pop-up queue.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ErrorLines.h"
#include "MonkeyWatch.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "game/state/MaroviaManager.h"
#include "play/PlayWorld.h"

namespace play {
namespace {

class MonkeyWatchPlay : public PlayTest {
 protected:
  // The long pauses a fresh watch reports over a pause of its own past the limit; `tries` runs one
  // second into the pause.
  int LongPausesReported(const std::function<void(runner::MonkeyWatch&)>& tries = {}) {
    runner::MonkeyWatch watch;
    watch.Attach();
    const auto hook = engine::Engine::AddPhaseHook(engine::FramePhase::Destroy, "watch under test", [&] { watch.Frame(); });
    Marovia::MaroviaManager::I().Pause("WatchTestOwner");
    if (tries) {
      Run(1.0);
      tries(watch);
    }
    Run(runner::MonkeyWatch::kPauseLimit + 5.0);
    engine::Engine::RemovePhaseHook(hook);
    Marovia::MaroviaManager::I().Resume("WatchTestOwner");
    int longPauses = 0;
    for (const runner::WatchBreach& b : watch.TakeBreaches()) longPauses += b.rule == 1;
    watch.Detach();
    return longPauses;
  }
};

TEST_F(MonkeyWatchPlay, ALongPauseUnderAnEffectOverlayAloneIsStuck) {
  struct Case {
    const char* what;
    const char* open;  // a HUD button, or none
    bool stuck;
  };
  const std::vector<Case> cases = {
      {"only the HUD's tap ripple shows", nullptr, true},
      {"the settings show, which the back key closes", "settingBtn", false},
  };
  for (const Case& c : cases) {
    Start("restaurant-open");
    WatchOff();
    if (c.open) TapWhenShown(c.open);
    Run(1.0);
    ASSERT_FALSE(runner::ShownPanels().empty()) << c.what << ": the ripple panel is among the shown ones";
    EXPECT_EQ(LongPausesReported(), c.stuck ? 1 : 0) << c.what;
  }
}

// Under a long pause with several ways out, one of them failing again and again proves nothing of
// the others (a help button beside the confirm button); each way on screen failing does.
TEST_F(MonkeyWatchPlay, ALongPauseIsStuckOnceEveryWayOutFailedNotOneWayOutAgain) {
  struct Case {
    const char* what;
    bool everyWay;  // in turn, else the first way out again
    bool stuck;
  };
  const std::vector<Case> cases = {
      {"the settings' first way out failed four times", false, false},
      {"every way out of the settings failed, in turn", true, true},
  };
  for (const Case& c : cases) {
    Start("restaurant-open");
    WatchOff();
    TapWhenShown("settingBtn");
    Run(1.0);
    std::vector<std::string> ways;
    for (const runner::TapTarget& t : runner::TapTargets(true))
      if (t.wayOut && !t.hud) ways.push_back(t.path);
    ASSERT_FALSE(ways.empty()) << "the settings offer no way out";
    ways.push_back("back");
    const int longPauses = LongPausesReported([&](runner::MonkeyWatch& watch) {
      for (size_t i = 0; i < std::max<size_t>(runner::MonkeyWatch::kFailedWaysOut, ways.size()); ++i)
        watch.WayOutTried(c.everyWay ? ways[i % ways.size()] : ways.front(), false);
    });
    EXPECT_EQ(longPauses, c.stuck ? 1 : 0) << c.what;
  }
}

// A way out is read from the words of a widget's name, not from letters inside a word.
TEST(MonkeyWayOut, AWayOutIsAWordOfTheName) {
  const std::pair<const char*, bool> names[] = {
      {"closeBtn", true},       {"faqCloseBtn", true},   {"CloseBtn", true},         {"continueBtn", true},
      {"GetUnlockRewardBtn", true}, {"NoAssuresBtn", true}, {"OKBtn", true},         {"btn_back", true},
      {"feedbackProblemsBtn", false}, {"noticeBtn", false}, {"bgBtn", false},       {"Head", false},
      {"getterView", false},    {"notOkay", false},      {"helperBtn", true},
  };
  for (const auto& [name, wayOut] : names) EXPECT_EQ(runner::IsWayOut(name), wayOut) << name;
  EXPECT_TRUE(runner::IsClaim("GetUnlockRewardBtn"));
  EXPECT_FALSE(runner::IsClaim("closeBtn"));
}

// A line on the allow-list is logged but not counted; every other error line and every caught
// fault is counted, each distinct one once with its count.
TEST(ErrorTallyTest, CountsEachDistinctLineButTheAllowedOnes) {
  runner::ErrorTally tally(std::vector<runner::AllowedLine>{{"expected fragment", "a reason"}});
  engine::Debug::LogError("a fault");
  engine::Debug::LogError("an expected fragment, allowed");
  engine::Debug::LogError("a fault");
  engine::Debug::LogWarning("a warning is no error");
  tally.Add("a frame threw");
  EXPECT_EQ(tally.Count(), 3);
  EXPECT_EQ(tally.Lines(), (std::vector<std::string>{"error x2: a fault", "error x1: a frame threw", "errors: 3"}));
}

}  // namespace
}  // namespace play
