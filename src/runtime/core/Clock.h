#pragma once
// The one source of wall-clock time, the local zone and monotonic time. Nothing else reads the
// system clock. Simulated mode starts at a given moment and moves only when told (every engine
// frame advances it by the frame's unscaled step), so timers kept as dates fire while frames are
// stepped faster than real time.
#include <cstdint>
#include <mutex>

namespace sys {

class Clock {
 public:
  // 100-nanosecond ticks since 0001-01-01T00:00:00 (the DateTime tick scale).
  static constexpr int64_t TicksPerSecond = 10'000'000;
  // Ticks at 1970-01-01T00:00:00Z.
  static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

  enum class Mode { Real, Simulated };

  static Mode GetMode();
  // Real mode: the system clock, the host's zone offset, the steady clock.
  static void UseReal();
  // Simulated mode at a UTC moment (ticks) with a fixed local zone offset (ticks east of UTC).
  // Uptime restarts at `uptimeTicks`.
  static void UseSimulated(int64_t utcTicks, int64_t localOffsetTicks = 0, int64_t uptimeTicks = 0);

  // UTC now in ticks.
  static int64_t UtcNowTicks();
  // Offset of the local zone from UTC at the given UTC moment, in ticks.
  static int64_t LocalOffsetTicks(int64_t utcTicks);
  static int64_t LocalOffsetTicks() { return LocalOffsetTicks(UtcNowTicks()); }
  // Monotonic ticks since an arbitrary start (stopwatches).
  static int64_t MonotonicTicks();
  // Device uptime in ticks (Android elapsedRealtime): monotonic, restarts with the device.
  static int64_t UptimeTicks();

  // Simulated mode only (ignored in real mode).
  static void Advance(int64_t ticks);         // wall clock, monotonic and uptime together
  static void AdvanceSeconds(double seconds);
  static void JumpWallClock(int64_t ticks);  // the user moves the device clock; uptime unchanged
  static void SetLocalOffset(int64_t offsetTicks);
  static void RestartDevice(int64_t uptimeTicks = 0);  // uptime starts again

 private:
  static std::mutex& Mutex();
};

}  // namespace sys
