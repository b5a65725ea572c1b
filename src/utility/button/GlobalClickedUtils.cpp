#include "utility/button/GlobalClickedUtils.h"

#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"

namespace Utility {

namespace {

struct ThrottleState {
  int64_t _last = 0;  // ms since 1970-01-01 UTC of the last tap let through
  int64_t delay = GlobalClickedUtils::kDefaultDelay;
  int64_t longerDelay = GlobalClickedUtils::kDefaultLongerDelay;
};

ThrottleState& State() { return sys::Singleton<ThrottleState>::I(); }

int64_t NowMs() { return (sys::Clock::UtcNowTicks() - sys::Clock::UnixEpochTicks) / 10000; }

}  // namespace

bool GlobalClickedUtils::Allow(int64_t delay) {
  ThrottleState& s = State();
  const int64_t now = NowMs();
  const int64_t diff = now - s._last;
  // Absolute: a wall clock set back by more than the interval opens the throttle at once
  // instead of locking every control until the clock catches up.
  const int64_t d = diff < 0 ? -diff : diff;
  if (d < delay) return false;
  s._last = now;
  return true;
}

bool GlobalClickedUtils::AllowClicked() { return Allow(State().delay); }
bool GlobalClickedUtils::AllowClickedLonger() { return Allow(State().longerDelay); }

int64_t GlobalClickedUtils::Delay() { return State().delay; }
void GlobalClickedUtils::SetDelay(int64_t ms) { State().delay = ms; }
int64_t GlobalClickedUtils::LongerDelay() { return State().longerDelay; }
void GlobalClickedUtils::SetLongerDelay(int64_t ms) { State().longerDelay = ms; }

}  // namespace Utility
