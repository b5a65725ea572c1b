/*
 * Answers the current UTC time by comparing how far the device clock and the uptime moved since a
 * pair of values kept in PlayerPrefs, or by following a server's time once one has arrived. The
 * mutable state sits in one State object behind S() without a lock, so these methods belong on the
 * main thread, where the network answers also arrive. An attempt started by SetOnlineTime() ends
 * in OnSntpAnswer or OnHttpAnswer, which hand a usable time to SetOnlineTime(int64_t). From then
 * on GetTime advances that time by uptime. The two stored values belong together: each check
 * subtracts both, so refresh them as a pair.
 */
#include "common/time/TimeSystem.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/web/SecureAddress.h"
#include "platform/android/AndroidJavaClass.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "runtime/json/JsonConvert.h"
#include "runtime/math/Math.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

namespace {

// 25,567 days (70 years with 17 leap days) of 86,400,000 ms each.
constexpr int64_t kNtpToUnixMs = 2'208'988'800'000;  // 1900-01-01 to 1970-01-01

// SetOnlineTime takes weak_from_this, which is empty unless a shared_ptr owns this object; with
// any other owner every network answer would be dropped.
struct State : std::enable_shared_from_this<State> {
  bool enableLog = false;
  bool needRecheckNetTime = false;
  bool forbidCheck = false;
  bool useNetTime = false;
  bool gotNetTime = false;
  bool offlineNoted = false;
  // Has meaning only while gotNetTime is true. It is the network time as of the uptime stored
  // under LastTickTimeKey, so the two must move together.
  sys::DateTime nowOlDateTime;
  std::map<TimeSystem::ActionType, TimeSystem::Action> actionDic{
      {TimeSystem::ActionType::Online, nullptr},
      {TimeSystem::ActionType::OffLine, nullptr},
      {TimeSystem::ActionType::Cheat, nullptr}};
  // Attempts started so far, counted up by SetOnlineTime() alone. Its parity picks the protocol,
  // and the answer handlers compare it with 1 to decide whether a failure starts another attempt.
  int32_t checkCount = 0;
  bool clockLookedUp = false;
  std::optional<platform::AndroidJavaClass> systemClock;
  std::optional<NetworkTimeSettings> settings;
  // Last: dropped first, so its workers are joined while the rest of the state still exists.
  NetworkTimeClient client;
};

State& S() { return sys::Singleton<State>::I(); }

// The flag is tested here, after the caller has built its string, so the concatenation is paid for
// even while logging is off.
void Trace(const std::string& line) {
  if (S().enableLog) engine::Debug::Log("TCD:" + line);
}

// The callbacks run inside GetTime. One that calls GetTime itself would re-enter it and be invoked
// again, so callbacks must not ask for the time that way.
void Invoke(TimeSystem::ActionType type) {
  auto callback = S().actionDic[type];  // a copy: the callback may register others
  if (callback) callback();
}

// A stored record point; a missing key, a value below 1 and text that is no decimal number all
// count as missing.
std::optional<int64_t> ReadPoint(const char* key) {
  const std::string text = engine::PlayerPrefs::GetString(key, "0");
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would reject
  // a good number. The end pointer test below refuses trailing text such as "12a"; empty text
  // needs its own test because there the end pointer matches.
  errno = 0;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (text.empty() || end != text.c_str() + text.size() || errno == ERANGE) {
    engine::Debug::LogWarning(std::string("TimeSystem: the stored ") + key + " \"" + text +
                              "\" is not a number and counts as missing");
    return std::nullopt;
  }
  if (value < 1) return std::nullopt;
  return value;
}

void StorePoint(const char* key, int64_t value) { engine::PlayerPrefs::SetString(key, std::to_string(value)); }

// On a first run the current value is stored and returned, so the caller's difference is 0 and the
// check passes instead of comparing against nothing.
int64_t ReadOrStore(const char* key, int64_t current) {
  if (auto stored = ReadPoint(key)) return *stored;
  StorePoint(key, current);
  return current;
}

void TracePoints(int64_t tick, int64_t lastTick, int64_t local, int64_t lastLocal) {
  Trace("tickTime=" + std::to_string(tick) + ",lastTickTime=" + std::to_string(lastTick) +
        ",localTime=" + std::to_string(local) + ",lastLocalTime=" + std::to_string(lastLocal));
}

NetworkTimeSettings LoadSettings() {
  NetworkTimeSettings settings;
  const std::string path = engine::Application::streamingAssetsPath() + "/settings/common/TimeSystem.json";
  std::ifstream in(path, std::ios::binary);
  if (!in) return settings;  // no file: no network time
  std::stringstream text;
  text << in.rdbuf();
  const auto root = sys::TryParseJson(text.str());
  if (!root.is_object()) {
    engine::Debug::LogError("TimeSystem: " + path + " is not a settings object; no network time is asked");
    return settings;
  }
  auto textOf = [&](const char* name, std::string& out) {
    // A missing name or a value that is not a string leaves the default in place without a
    // message.
    if (auto it = root.find(name); it != root.end() && it->is_string()) out = it->get<std::string>();
  };
  textOf("OnlineTime_Address2", settings.OnlineTime_Address2);
  textOf("OnlineTime_Address", settings.OnlineTime_Address);
  if (!settings.OnlineTime_Address.empty() && !engine::IsHttpsAddress(settings.OnlineTime_Address)) {
    // A clock read in the clear could be set by anyone on the way.
    engine::Debug::LogError("TimeSystem: " + path + ": 'OnlineTime_Address' is not an https address; no HTTPS time is asked");
    settings.OnlineTime_Address.clear();
  }
  textOf("CaFile", settings.CaFile);
  // The type test excludes negative numbers and fractions, and the range is tested on the 64-bit
  // value, because after the cast 65536 would have become 0. A refused port leaves 123.
  if (auto it = root.find("SntpPort"); it != root.end() && it->is_number_unsigned() && it->get<uint64_t>() <= 65535) {
    settings.SntpPort = static_cast<uint16_t>(it->get<uint64_t>());
  }
  if (auto it = root.find("TimeoutMs"); it != root.end()) {
    // 0 would mean no time-out at all to the HTTPS attempt: only a real bound is taken.
    if (it->is_number_unsigned() && it->get<uint64_t>() >= 1 && it->get<uint64_t>() <= 60000) {
      settings.TimeoutMs = static_cast<int32_t>(it->get<uint64_t>());
    } else {
      engine::Debug::LogError("TimeSystem: " + path + ": 'TimeoutMs' is not a whole number of milliseconds from 1 to 60000; " +
                              std::to_string(settings.TimeoutMs) + " is used");
    }
  }
  return settings;
}

// A status outside the table is given as its digits, for example 418 as "418".
std::string StatusName(int64_t status) {
  static const std::map<int64_t, const char*> names = {
      {300, "MultipleChoices"}, {303, "SeeOther"},     {304, "NotModified"},  {307, "TemporaryRedirect"},
      {308, "PermanentRedirect"}, {400, "BadRequest"}, {401, "Unauthorized"}, {403, "Forbidden"},
      {404, "NotFound"},        {408, "RequestTimeout"}, {429, "TooManyRequests"}, {500, "InternalServerError"},
      {502, "BadGateway"},      {503, "ServiceUnavailable"}, {504, "GatewayTimeout"}};
  auto it = names.find(status);
  return it == names.end() ? std::to_string(status) : it->second;
}

}  // namespace

void TimeSystem::OnSntpAnswer(const SntpAnswer& answer) {
  switch (answer.kind) {
    case SntpAnswer::Kind::NotConnected:
      Trace("未获取到在线时间!");
      return;
    case SntpAnswer::Kind::Failed:
      Trace("Ntp获取在线时间错误：" + answer.error);
      // The count is raised when an attempt starts, so the first failure sees 1 and moves on to
      // HTTPS, which makes it 2. A failure of that one sees 2 and stops, so an unreachable network
      // does not cause endless attempts.
      if (S().checkCount <= 1) TimeSystem::SetOnlineTime();
      return;
    case SntpAnswer::Kind::Time:
      // An early time stamp is no time at all (an unsynchronised server): ignored, no retry.
      if (answer.msSince1900 >= TimeSystem::MinSntpMs) {
        // The smallest accepted stamp, 3,700,000,000,000, becomes 1,491,011,200,000 ms since 1970.
        TimeSystem::SetOnlineTime(static_cast<int64_t>(answer.msSince1900) - kNtpToUnixMs);
      }
      return;
  }
}

void TimeSystem::OnHttpAnswer(const HttpTimeAnswer& answer) {
  if (answer.failed) {
    Trace("Http获取在线时间错误：" + answer.error);
    if (S().checkCount <= 1) TimeSystem::SetOnlineTime();
    return;
  }
  // Besides the 2xx range, 301 and 302 pass, as only the Date header is used and not the body.
  // Other statuses end the attempt without a retry; only a failed transfer starts another one.
  const bool accepted = (answer.status >= 200 && answer.status < 300) || answer.status == 301 || answer.status == 302;
  if (!accepted) {
    Trace("未获取到在线时间：错误代码：" + StatusName(answer.status));
    return;
  }
  if (answer.hasDate) TimeSystem::SetOnlineTime(answer.unixMs);
}

bool TimeSystem::EnableLog() { return S().enableLog; }
void TimeSystem::SetEnableLog(bool enable) { S().enableLog = enable; }
bool TimeSystem::NeedRecheckNetTime() { return S().needRecheckNetTime; }
void TimeSystem::SetNeedRecheckNetTime(bool recheck) { S().needRecheckNetTime = recheck; }
sys::DateTime TimeSystem::MinTime() { return sys::DateTime(1970, 1, 1, 0, 0, 0); }

int64_t TimeSystem::TickCountMs() {
  State& s = S();
  Trace("直接调用 安卓端 开机时间");
  if (!s.clockLookedUp) {
    // Set before the attempt, so a lookup that throws is not repeated on each later call.
    s.clockLookedUp = true;
    try {
      s.systemClock.emplace("android.os.SystemClock");
    } catch (const std::exception& e) {
      engine::Debug::LogWarning(std::string("TimeSystem: no Android uptime, the device clock's is used: ") + e.what());
    }
  }
  if (s.systemClock) {
    try {
      return s.systemClock->CallStatic<int64_t>("elapsedRealtime");
    } catch (const std::exception& e) {
      engine::Debug::LogWarning(std::string("TimeSystem: elapsedRealtime failed: ") + e.what());
    }
  }
  // Ticks are 100 ns, so 10,000 of them make a millisecond.
  return sys::Clock::UptimeTicks() / 10'000;
}

int64_t TimeSystem::TickCount() { return TickCountMs() / 1000; }

int64_t TimeSystem::GetTimeTick(sys::DateTime date) {
  return static_cast<int64_t>(sys::Math::Round((date - MinTime()).TotalSeconds()));
}

int64_t TimeSystem::GetLocalTimestampSeconds(sys::DateTime date) {
  // Both tick values are wall-clock readings, so the zone offset stays in the result: in a zone
  // eight hours ahead, 1970-01-01 00:00:00 UTC gives 28800.
  return (date.ToLocalTime().Ticks() - MinTime().Ticks()) / sys::TimeSpan::TicksPerSecond;
}

int64_t TimeSystem::GetDayZeroTime(int64_t seconds) {
  const int64_t epoch = MinTime().Ticks();
  // 1970-01-01 00:00 read as local time, in UTC.
  const int64_t epochLocalInUtc = epoch - sys::Clock::LocalOffsetTicks(epoch);
  const int64_t at = epochLocalInUtc + seconds * sys::TimeSpan::TicksPerSecond;
  const sys::DateTime day = sys::DateTime(at).Date();
  // Date() has dropped the time of day, so the result is a multiple of 86400. The offset used
  // above is the one in force at the epoch, not the one at the given moment.
  return (day.Ticks() - epoch) / sys::TimeSpan::TicksPerSecond;
}

bool TimeSystem::IsNewDay(int64_t last, int64_t current) { return current - GetDayZeroTime(last) > 86400; }

void TimeSystem::Init(bool useNetTime) {
  State& s = S();
  s.useNetTime = useNetTime;
  const int64_t tick = TickCount();
  const int64_t lastTick = ReadOrStore(LastTickTimeKey, tick);
  const int64_t local = GetTimeTick(sys::DateTime::UtcNow());
  const int64_t lastLocal = ReadOrStore(LastLocalTimeKey, local);
  TracePoints(tick, lastTick, local, lastLocal);
  // Negative after a reboot, since uptime starts again. With lastTick 5000, tick 100 and a clock
  // 600 s further on, the span is -4900 and the drift 5500, so the points are kept here and
  // GetTime replaces them in its restart branch.
  const int64_t tickSpan = tick - lastTick;
  if (tickSpan >= 900) {
    Trace("两次启动距离太久:" + std::to_string(tickSpan));
    StorePoint(LastLocalTimeKey, local);
    StorePoint(LastTickTimeKey, tick);
  } else {
    const int64_t drift = std::llabs((local - lastLocal) - tickSpan);
    if (drift < 60) {
      Trace("时间可靠，刷新时间记录点:" + std::to_string(drift));
      StorePoint(LastLocalTimeKey, local);
      StorePoint(LastTickTimeKey, tick);
    } else {
      // The old points stay, so that the next GetTime corrects the time.
      Trace("时间不可靠，不刷新时间记录点:" + std::to_string(drift));
    }
  }
  if (useNetTime) SetOnlineTime();
}

sys::DateTime TimeSystem::GetTime() {
  State& s = S();
  if (s.forbidCheck) return sys::DateTime::UtcNow();
  if (s.gotNetTime) {
    const int64_t tick = TickCount();
    const int64_t lastTick = ReadOrStore(LastTickTimeKey, tick);
    // With lastTick 500 and tick 507 the time moves on by 7 s. The new tick has to be stored in
    // the same call, or the next one would add those 7 s again.
    s.nowOlDateTime = s.nowOlDateTime.AddSeconds(static_cast<double>(tick - lastTick));
    StorePoint(LastLocalTimeKey, GetTimeTick(s.nowOlDateTime));
    StorePoint(LastTickTimeKey, tick);
    Trace("刷新时间记录点");
    Invoke(ActionType::Online);
    return s.nowOlDateTime;
  }
  const sys::DateTime now = sys::DateTime::UtcNow();
  const int64_t tick = TickCount();
  const int64_t lastTick = ReadOrStore(LastTickTimeKey, tick);
  const int64_t local = GetTimeTick(now);
  const int64_t lastLocal = ReadOrStore(LastLocalTimeKey, local);
  TracePoints(tick, lastTick, local, lastLocal);
  if (tick < lastTick) {
    // The device restarted since the last record point: its clock is trusted anew.
    StorePoint(LastLocalTimeKey, local);
    StorePoint(LastTickTimeKey, tick);
  } else {
    // Positive when the clock ran ahead of the uptime. From points local 1,000,000 and tick 500,
    // readings of 1,003,700 and 600 give 3700 - 100 = 3600. Taking that off the clock gives
    // 1,000,100, the old point plus 100 s of uptime.
    const int64_t drift = (local - lastLocal) - (tick - lastTick);
    if (std::llabs(drift) >= 60) {
      Trace("时间不可靠:" + std::to_string(drift));
      // The corrected point does not absorb the drift: while the device clock stays wrong, the
      // next call finds the same 3600 s again and this callback runs again.
      Invoke(ActionType::Cheat);
      const sys::DateTime corrected = now.AddSeconds(static_cast<double>(-drift));
      StorePoint(LastLocalTimeKey, GetTimeTick(corrected));
      StorePoint(LastTickTimeKey, tick);
      if (s.needRecheckNetTime) SetOnlineTime();
      return corrected;
    }
    Trace("时间可靠，刷新时间记录点:" + std::to_string(drift));
    StorePoint(LastLocalTimeKey, local);
    StorePoint(LastTickTimeKey, tick);
  }
  Invoke(ActionType::OffLine);
  // Reached only before a network time has arrived, as the gotNetTime branch returns earlier.
  // While the flag is set, each call that gets here starts another attempt.
  if (s.needRecheckNetTime) SetOnlineTime();
  return now;
}

sys::DateTime TimeSystem::GetLocalTime() { return GetTime().ToLocalTime(); }

void TimeSystem::OnApplicationQuit() {
  Trace("离开游戏保存最后记录的时间");
  // Under ForbidCheck GetTime returns without touching the points, so they are written here as
  // well. Otherwise this call also runs the registered callbacks and may start a network attempt.
  StorePoint(LastLocalTimeKey, GetTimeTick(GetTime()));
  StorePoint(LastTickTimeKey, TickCount());
}

void TimeSystem::SetOnlineTime() {
  State& s = S();
  const NetworkTimeSettings settings = Settings();
  // Returning before the count is raised means that addresses supplied later still begin with
  // SNTP.
  if (settings.OnlineTime_Address2.empty() && settings.OnlineTime_Address.empty()) {
    // Nothing to ask: the clock runs on the device's own time and its uptime check.
    if (!s.offlineNoted) {
      engine::Debug::Log("TimeSystem: no network time is configured (settings/common/TimeSystem.json); the "
                         "trusted clock uses the device clock");
    }
    s.offlineNoted = true;
    return;
  }
  // The handlers reach the state through S(), so the queued answer first checks that this state
  // still exists.
  std::weak_ptr<State> alive = s.weak_from_this();
  if (s.checkCount % 2 == 0) {
    s.client.StartSntp(settings, [alive](const SntpAnswer& a) {
      if (alive.lock()) OnSntpAnswer(a);
    });
  } else {
    s.client.StartHttp(settings, [alive](const HttpTimeAnswer& a) {
      if (alive.lock()) OnHttpAnswer(a);
    });
  }
  ++s.checkCount;
}

void TimeSystem::SetOnlineTime(int64_t unixMs) {
  // A server's answer can name any time (a Date header of the year 30000): one that no date can
  // hold is no time at all, like an answer without one.
  const int64_t epochTicks = MinTime().Ticks();
  // Testing before the multiplication by 10,000 below also keeps that product and the sum within
  // int64_t.
  if (unixMs < -epochTicks / 10'000 || unixMs > (sys::DateTime::MaxTicks - epochTicks) / 10'000) {
    Trace("Ignored a network time outside the range of dates: " + std::to_string(unixMs) + " ms");
    return;
  }
  State& s = S();
  s.nowOlDateTime = sys::DateTime(epochTicks + unixMs * 10'000, sys::DateTimeKind::Utc);
  s.gotNetTime = true;
  StorePoint(LastLocalTimeKey, GetTimeTick(s.nowOlDateTime));
  StorePoint(LastTickTimeKey, TickCount());
  Trace("获取到在线时间:" + s.nowOlDateTime.ToString());
}

void TimeSystem::Regist(Action online, Action offline, Action cheat) {
  State& s = S();
  // All three are replaced at once; an empty function removes the one registered before, which is
  // how DeregistAll works.
  s.actionDic[ActionType::Online] = std::move(online);
  s.actionDic[ActionType::OffLine] = std::move(offline);
  s.actionDic[ActionType::Cheat] = std::move(cheat);
}

void TimeSystem::DeregistAll() { Regist(nullptr, nullptr, nullptr); }

void TimeSystem::ForbidCheck(bool forbid) { S().forbidCheck = forbid; }

NetworkTimeSettings TimeSystem::Settings() {
  State& s = S();
  // The file is read at most once per state, and not at all when SetSettings came first.
  if (!s.settings) s.settings = LoadSettings();
  return *s.settings;
}

void TimeSystem::SetSettings(NetworkTimeSettings settings) { S().settings = std::move(settings); }

bool TimeSystem::GotNetTime() { return S().gotNetTime; }
int32_t TimeSystem::CheckCount() { return S().checkCount; }
void TimeSystem::WaitForNetwork() { S().client.WaitIdle(); }

}  // namespace Marovia
