#pragma once
// The one source of the current time for the game; moving the device clock does not move it.
// Two record points kept in the preference store (a trusted UTC reading and the device uptime at
// that moment) let every request check that the wall clock advanced as much as the uptime; when
// it did not, the answer is the last recorded time plus the uptime elapsed since. Once a network
// time has arrived (SNTP first, an HTTPS Date header as the fallback) answers follow it, advanced
// by the uptime. Static; the game scope initialises it before anything else.
#include <cstdint>
#include <functional>
#include <string>

#include "common/time/NetworkTimeClient.h"
#include "runtime/core/EnumNames.h"
#include "runtime/time/DateTime.h"

namespace Marovia {

class TimeSystem {
 public:
  SYS_ENUM_IN_CLASS(ActionType, int32_t, Online = 0, OffLine = 1, Cheat = 2)
  using Action = std::function<void()>;

  static constexpr const char* LastTickTimeKey = "LastTickTime_SaveKey";
  static constexpr const char* LastLocalTimeKey = "LastLocalTime_SaveKey";
  // Earliest SNTP transmit time accepted, in milliseconds since 1900 (2017-04-01 01:46:40 UTC).
  static constexpr uint64_t MinSntpMs = 3'700'000'000'000ull;

  // Trace lines to the engine log, prefixed "TCD:".
  static bool EnableLog();
  static void SetEnableLog(bool enable);
  // When set, each offline answer asks for network time again.
  static bool NeedRecheckNetTime();
  static void SetNeedRecheckNetTime(bool recheck);
  // 1970-01-01 00:00:00, the epoch of the stored seconds.
  static sys::DateTime MinTime();

  // Once per entry into the game module: checks and refreshes the record points and, when asked,
  // starts asking for network time.
  static void Init(bool useNetTime);
  // The trusted current time, in UTC.
  static sys::DateTime GetTime();
  // GetTime in the device's local zone (what nearly every caller uses).
  static sys::DateTime GetLocalTime();
  // Stores the record points; the game calls it whenever the application gains or loses focus.
  static void OnApplicationQuit();
  // One network-time attempt: SNTP on an even attempt count, HTTPS on an odd one.
  static void SetOnlineTime();
  // A network time arrived: milliseconds since 1970-01-01 UTC.
  static void SetOnlineTime(int64_t unixMs);
  // The answers of the two exchanges, handled on the main thread.
  static void OnSntpAnswer(const SntpAnswer& answer);
  static void OnHttpAnswer(const HttpTimeAnswer& answer);

  static void Regist(Action online, Action offline, Action cheat);
  static void DeregistAll();
  // When set, GetTime answers the device's UTC time without any check.
  static void ForbidCheck(bool forbid);

  // Device uptime: Android elapsedRealtime in milliseconds, and in whole seconds.
  static int64_t TickCountMs();
  static int64_t TickCount();

  // Whole seconds (rounded, halves to even) from MinTime to the date.
  static int64_t GetTimeTick(sys::DateTime date);
  // Whole seconds (truncated) from 1970-01-01 00:00 to the date's local wall-clock reading.
  static int64_t GetLocalTimestampSeconds(sys::DateTime date);
  static int64_t GetDayZeroTime(int64_t seconds);
  static bool IsNewDay(int64_t last, int64_t current);

  // Where network time is asked; read from "settings/common/TimeSystem.json" under the assets
  // folder on first use (no file: no network time is asked).
  static NetworkTimeSettings Settings();
  static void SetSettings(NetworkTimeSettings settings);

  // State for tests and diagnostics.
  static bool GotNetTime();
  static int32_t CheckCount();
  // Blocks until the running network exchanges have ended; their answers arrive with the next
  // engine frame.
  static void WaitForNetwork();
};

}  // namespace Marovia
