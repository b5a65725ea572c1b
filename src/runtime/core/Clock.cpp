/*
 * Serves every time reading from one shared state, either from the host's clocks or from simulated
 * counters that move only by explicit calls. Each public method that touches the state holds the
 * same mutex for its whole body, so a reader can't see a half-applied switch or step. The helpers
 * that read the host clocks take no lock and ignore the mode; their callers choose between them
 * and the counters.
 */
#include "runtime/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

#include "runtime/core/StaticState.h"

namespace sys {
namespace {

struct ClockState {
  Clock::Mode mode = Clock::Mode::Real;
  int64_t simUtc = 0;
  int64_t simOffset = 0;
  int64_t simMonotonic = 0;
  int64_t simUptime = 0;
};

ClockState& State() {
  static ClockState s;
  return s;
}

int64_t RealUtcTicks() {
  using namespace std::chrono;
  // Nanoseconds come down to 100 ns ticks by integer division: 1,234 ns after the epoch adds 12
  // ticks.
  auto ns = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return Clock::UnixEpochTicks + ns / 100;
}

int64_t SteadyTicks() {
  using namespace std::chrono;
  return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count() / 100;
}

// A simulated clock belongs to the world that set it: the static-state reset drops this, and the
// clock goes back to real time.
struct SimulatedWorld {
  ~SimulatedWorld() { State() = ClockState{}; }
};

}  // namespace

std::mutex& Clock::Mutex() {
  static std::mutex m;
  return m;
}

Clock::Mode Clock::GetMode() {
  std::lock_guard<std::mutex> lock(Mutex());
  return State().mode;
}

void Clock::UseReal() {
  std::lock_guard<std::mutex> lock(Mutex());
  State().mode = Mode::Real;
}

void Clock::UseSimulated(int64_t utcTicks, int64_t localOffsetTicks, int64_t uptimeTicks) {
  std::lock_guard<std::mutex> lock(Mutex());
  // Creates the object whose destruction restores the default state; without it, simulated time
  // would outlast a static-state reset.
  Singleton<SimulatedWorld>::I();
  auto& s = State();
  s.mode = Mode::Simulated;
  s.simUtc = utcTicks;
  s.simOffset = localOffsetTicks;
  s.simMonotonic = 0;
  s.simUptime = uptimeTicks;
}

int64_t Clock::UtcNowTicks() {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& s = State();
  return s.mode == Mode::Simulated ? s.simUtc : RealUtcTicks();
}

int64_t Clock::LocalOffsetTicks(int64_t utcTicks) {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& s = State();
  if (s.mode == Mode::Simulated) return s.simOffset;
  // localtime_r takes whole Unix seconds, so the tick count is rebased to 1970 and its fraction
  // dropped. A zone one hour east gives tm_gmtoff 3600, returned as 36,000,000,000 ticks.
  std::time_t t = static_cast<std::time_t>((utcTicks - UnixEpochTicks) / TicksPerSecond);
  std::tm local{};
  localtime_r(&t, &local);
  return static_cast<int64_t>(local.tm_gmtoff) * TicksPerSecond;
}

int64_t Clock::MonotonicTicks() {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& s = State();
  return s.mode == Mode::Simulated ? s.simMonotonic : SteadyTicks();
}

int64_t Clock::UptimeTicks() {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& s = State();
  return s.mode == Mode::Simulated ? s.simUptime : SteadyTicks();
}

void Clock::Advance(int64_t ticks) {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& s = State();
  // Refusing negative steps keeps the monotonic count from running backwards; JumpWallClock
  // accepts them because it moves only the UTC value.
  if (s.mode != Mode::Simulated || ticks <= 0) return;
  s.simUtc += ticks;
  s.simMonotonic += ticks;
  s.simUptime += ticks;
}

void Clock::AdvanceSeconds(double seconds) {
  // Rounds to the nearest tick: 1/60 s becomes 166,667, not 166,666. Advance takes the lock, which
  // is not recursive, so it must not be held here.
  Advance(static_cast<int64_t>(std::llround(seconds * TicksPerSecond)));
}

void Clock::JumpWallClock(int64_t ticks) {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& s = State();
  if (s.mode == Mode::Simulated) s.simUtc += ticks;
}

void Clock::SetLocalOffset(int64_t offsetTicks) {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& s = State();
  if (s.mode == Mode::Simulated) s.simOffset = offsetTicks;
}

void Clock::RestartDevice(int64_t uptimeTicks) {
  std::lock_guard<std::mutex> lock(Mutex());
  auto& s = State();
  if (s.mode == Mode::Simulated) s.simUptime = uptimeTicks;
}

}  // namespace sys
