/*
 * Checks how TimeSystem chooses between the device clock and a time worked out from uptime, using
 * a simulated clock whose wall time and uptime move separately. The fixture counts the three
 * callbacks, reads the stored record points back from the preferences and can replay a relaunch.
 * Most checks compare an answer with the device's seconds, which follow clock jumps, or with the
 * true seconds, which follow uptime alone. Tests usually call Init to set the record points, then
 * move the clock and ask for the time. The last test covers the settings file instead.
 */
#include "common/time/TimeSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/android/Device.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace {

using Marovia::TimeSystem;
using sys::Clock;

// Spans are held in clock ticks here; the stored values and the helper results below are in whole
// seconds.
constexpr int64_t kSecond = Clock::TicksPerSecond;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;

class TimeSystemTest : public testsupport::WorldTest {
 protected:
  // The base set-up runs first, then the clock is fixed, and the callbacks are registered last, so
  // that the counters start at zero under simulated time.
  void SetUp() override {
    WorldTest::SetUp();
    // The device has been up for an hour when the game starts.
    Clock::UseSimulated(testsupport::kFixedUtcTicks, 0, kHour);
    CountCallbacks();
  }

  // A new run of the game on the same device: the preferences on disk survive, nothing else.
  void Relaunch() {
    // Preferences are saved before the reset, and the clock is read before it and put back after
    // it. Without this the new run would lose the stored points or the clock position that the
    // test had set up. Jumps and advances meant to fall between two runs therefore go before this
    // call.
    engine::PlayerPrefs::Save();
    const int64_t utc = Clock::UtcNowTicks();
    const int64_t uptime = Clock::UptimeTicks();
    const int64_t offset = Clock::LocalOffsetTicks();
    sys::StaticState::ResetAll();
    Clock::UseSimulated(utc, offset, uptime);
    engine::Application::SetPersistentDataPath((TempDir() / "data").string());
    CountCallbacks();
  }

  // Zeroing the counters here means that, after a relaunch, they count the new run only.
  void CountCallbacks() {
    online = offline = cheat = 0;
    TimeSystem::Regist([this] { ++online; }, [this] { ++offline; }, [this] { ++cheat; });
  }

  // A missing key reads as 0. stoll accepts leading digits, so "12x" would come back as 12 rather
  // than fail.
  static int64_t Stored(const char* key) { return std::stoll(engine::PlayerPrefs::GetString(key, "0")); }
  static int64_t DeviceSeconds() { return TimeSystem::GetTimeTick(sys::DateTime::UtcNow()); }
  static int64_t Seconds(const sys::DateTime& d) { return TimeSystem::GetTimeTick(d); }
  // The true time: the fixed start plus the uptime gone by since.
  static int64_t TrueSeconds() {
    // The hour is taken off because uptime starts at one hour: after 30 s uptime is 3630 s, which
    // gives the start plus 30. Wall clock jumps do not change the result, but restarting the
    // device does, since that resets uptime.
    return (testsupport::kFixedUtcTicks - Clock::UnixEpochTicks + Clock::UptimeTicks() - kHour) / kSecond;
  }

  int online = 0, offline = 0, cheat = 0;
};

// With nothing stored yet there is nothing to compare with, so the device time is accepted and
// both points are written. The offline callback runs, the cheat callback does not. The stored tick
// is 3600 because uptime starts at one hour.
TEST_F(TimeSystemTest, FirstRequestStoresTheCurrentValuesAndAnswersTheDeviceTime) {
  const sys::DateTime answer = TimeSystem::GetTime();
  EXPECT_EQ(answer.Ticks(), sys::DateTime::UtcNow().Ticks());
  EXPECT_EQ(Stored(TimeSystem::LastTickTimeKey), 3600);
  EXPECT_EQ(Stored(TimeSystem::LastLocalTimeKey), DeviceSeconds());
  EXPECT_EQ(offline, 1);
  EXPECT_EQ(cheat, 0);
}

// The device clock moved while the game runs.
struct JumpCase {
  const char* name;
  // In ticks; negative moves the clock back.
  int64_t jump;
  // Whether the answer should be the true time and the cheat callback should run.
  bool corrected;
};

class TimeSystemJumpTest : public TimeSystemTest, public ::testing::WithParamInterface<JumpCase> {};

// Between the record point and the request, uptime grows by 30 s and the wall clock by 30 s plus
// the jump, so the jump is exactly the disagreement being judged.
TEST_P(TimeSystemJumpTest, CorrectsMovesOfAMinuteOrMore) {
  const JumpCase& c = GetParam();
  TimeSystem::Init(false);
  Clock::AdvanceSeconds(30);
  Clock::JumpWallClock(c.jump);
  const int64_t answer = Seconds(TimeSystem::GetTime());
  EXPECT_EQ(answer, c.corrected ? TrueSeconds() : DeviceSeconds());
  EXPECT_EQ(cheat, c.corrected ? 1 : 0);
  EXPECT_EQ(Stored(TimeSystem::LastLocalTimeKey), answer);
  // The corrected time is the new record point, so later requests stay corrected.
  Clock::AdvanceSeconds(10);
  // A corrected answer leaves the device clock wrong, so the next request finds the same gap.
  // After two hours forward it sees 7210 s of wall time against 10 s of uptime and reports a
  // second time. An accepted jump was stored as the new point, so wall time and uptime agree from
  // then on.
  EXPECT_EQ(Seconds(TimeSystem::GetTime()), c.corrected ? TrueSeconds() : DeviceSeconds());
  EXPECT_EQ(cheat, c.corrected ? 2 : 0);
}

// The values sit on both sides of the limit in each direction: 59 s is accepted and 60 s is
// corrected.
INSTANTIATE_TEST_SUITE_P(Moves, TimeSystemJumpTest,
                         ::testing::Values(JumpCase{"ForwardTwoHours", 2 * kHour, true},
                                           JumpCase{"Forward59Seconds", 59 * kSecond, false},
                                           JumpCase{"ForwardOneMinute", 60 * kSecond, true},
                                           JumpCase{"BackOneMinute", -60 * kSecond, true},
                                           JumpCase{"Back59Seconds", -59 * kSecond, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The game relaunched some uptime after its last record point, with the clock moved an hour on.
struct RelaunchCase {
  const char* name;
  // Uptime between quitting and relaunching, in ticks.
  int64_t after;
  bool keepsOldPoints;
  // Text that Init must log after the "TCD:" prefix, which shows the branch taken and not just its
  // result.
  const char* trace;
};

class TimeSystemRelaunchTest : public TimeSystemTest, public ::testing::WithParamInterface<RelaunchCase> {};

// After 10 minutes the clock shows 70 minutes gone against 10 of uptime; Init keeps the old
// points, so the next request corrects the time and reports it. After 20 minutes Init takes new
// points from the moved clock, and the hour's jump is accepted with no report.
TEST_P(TimeSystemRelaunchTest, InitTrustsTheClockOnlyAfterFifteenMinutes) {
  const RelaunchCase& c = GetParam();
  TimeSystem::Init(false);
  TimeSystem::OnApplicationQuit();
  const int64_t quitTick = Stored(TimeSystem::LastTickTimeKey);
  Clock::AdvanceSeconds(static_cast<double>(c.after / kSecond));
  // The jump comes before the relaunch, so the new run starts with the moved clock.
  Clock::JumpWallClock(kHour);
  Relaunch();
  TimeSystem::SetEnableLog(true);
  TimeSystem::Init(false);
  EXPECT_TRUE(engine::Debug::CapturedContains(std::string("TCD:") + c.trace));
  // No time passes between Init and the quit, so the quit tick is 3600; new points would hold 4800
  // in the 20 minute case.
  EXPECT_EQ(Stored(TimeSystem::LastTickTimeKey), c.keepsOldPoints ? quitTick : TimeSystem::TickCount());
  EXPECT_EQ(Seconds(TimeSystem::GetTime()), c.keepsOldPoints ? TrueSeconds() : DeviceSeconds());
  EXPECT_EQ(cheat, c.keepsOldPoints ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Relaunches, TimeSystemRelaunchTest,
                         ::testing::Values(RelaunchCase{"After10Minutes", 10 * kMinute, true, "时间不可靠，不刷新时间记录点:"},
                                           RelaunchCase{"After20Minutes", 20 * kMinute, false, "两次启动距离太久:"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The clock was not moved, so wall time and uptime both grew by 300 s. Init then refreshes the
// points, and the stored tick goes from 3600 to 3900.
TEST_F(TimeSystemTest, ReliableRelaunchRefreshesThePoints) {
  TimeSystem::Init(false);
  TimeSystem::OnApplicationQuit();
  Clock::AdvanceSeconds(300);
  Relaunch();
  TimeSystem::SetEnableLog(true);
  TimeSystem::Init(false);
  EXPECT_TRUE(engine::Debug::CapturedContains("TCD:时间可靠，刷新时间记录点:0"));
  EXPECT_EQ(Stored(TimeSystem::LastTickTimeKey), 3900);
}

TEST_F(TimeSystemTest, DeviceRestartTrustsTheDeviceClockAgain) {
  TimeSystem::Init(false);
  TimeSystem::OnApplicationQuit();
  Clock::AdvanceSeconds(300);
  Clock::JumpWallClock(kHour);
  // Uptime starts again at 120 s, below the stored 3600, so the span since the last point is -3480
  // s and cannot be used to judge the wall clock.
  Clock::RestartDevice(120 * kSecond);
  Relaunch();
  TimeSystem::Init(false);  // a negative uptime span: the old points stay
  // Read before GetTime, because that request replaces both points with the current values.
  EXPECT_EQ(Stored(TimeSystem::LastTickTimeKey), 3600);
  EXPECT_EQ(Seconds(TimeSystem::GetTime()), DeviceSeconds());
  EXPECT_EQ(cheat, 0);
  // The request is handled like a first one: the offline callback runs, the device time is
  // accepted despite the jump, and the new tick is 120.
  EXPECT_EQ(offline, 1);
  EXPECT_EQ(Stored(TimeSystem::LastTickTimeKey), 120);
  EXPECT_EQ(Stored(TimeSystem::LastLocalTimeKey), DeviceSeconds());
}

TEST_F(TimeSystemTest, CorruptStoredValueCountsAsMissing) {
  TimeSystem::Init(false);
  // Only one of the two points is damaged, yet that is enough for the request to fall back to the
  // device time and write a readable value again.
  engine::PlayerPrefs::SetString(TimeSystem::LastLocalTimeKey, "12x");
  Clock::AdvanceSeconds(10);
  EXPECT_EQ(Seconds(TimeSystem::GetTime()), DeviceSeconds());
  EXPECT_TRUE(engine::Debug::CapturedContains("is not a number"));
  EXPECT_EQ(Stored(TimeSystem::LastLocalTimeKey), DeviceSeconds());
  // Stored as another type: the preference store reads it as missing too.
  engine::PlayerPrefs::SetInt(TimeSystem::LastTickTimeKey, 5);
  EXPECT_NO_THROW(TimeSystem::GetTime());
}

// A jump of two hours would otherwise be corrected and reported. With checking forbidden, the
// device time comes back unchanged and neither callback runs.
TEST_F(TimeSystemTest, ForbidCheckAnswersTheDeviceClock) {
  TimeSystem::Init(false);
  Clock::JumpWallClock(2 * kHour);
  TimeSystem::ForbidCheck(true);
  EXPECT_EQ(TimeSystem::GetTime().Ticks(), sys::DateTime::UtcNow().Ticks());
  EXPECT_EQ(cheat + offline, 0);
}

TEST_F(TimeSystemTest, NetworkTimeAdvancesByUptimeAndSurvivesARelaunch) {
  TimeSystem::Init(false);
  // The network says the device clock is an hour behind.
  const int64_t netMs = (testsupport::kFixedUtcTicks - Clock::UnixEpochTicks + kHour) / 10'000;
  TimeSystem::SetOnlineTime(netMs);
  Clock::AdvanceSeconds(20);
  Clock::JumpWallClock(-3 * kHour);  // ignored once online
  const sys::DateTime answer = TimeSystem::GetTime();
  EXPECT_EQ(Seconds(answer), TrueSeconds() + 3600);
  EXPECT_EQ(answer.Kind(), sys::DateTimeKind::Utc);
  EXPECT_EQ(online, 1);
  // The stored point holds network time and not device time, which is what lets the next run
  // continue from it.
  EXPECT_EQ(Stored(TimeSystem::LastLocalTimeKey), TrueSeconds() + 3600);
  TimeSystem::OnApplicationQuit();

  // The next run starts offline from the network-based timeline.
  Clock::AdvanceSeconds(60);
  Relaunch();
  TimeSystem::Init(false);
  // The device clock is now four hours behind the stored timeline, while uptime has moved only 60
  // s since the quit. The request is therefore corrected to the stored time plus 60 s, and the
  // cheat callback runs once in this run.
  EXPECT_EQ(Seconds(TimeSystem::GetTime()), TrueSeconds() + 3600);
  EXPECT_EQ(cheat, 1);
}

TEST_F(TimeSystemTest, NetworkTimeNoDateCanHoldIsIgnored) {
  TimeSystem::Init(false);
  // The last whole millisecond a date can hold, counted from the Unix epoch; the line below gives
  // the first, which is negative.
  const int64_t lastMs = (sys::DateTime::MaxTicks - Clock::UnixEpochTicks) / 10'000;
  const int64_t firstMs = -Clock::UnixEpochTicks / 10'000;
  // The first two values lie one millisecond outside the range. The other three would also
  // overflow 64 bits when multiplied by 10,000 into ticks, so they catch a conversion made ahead
  // of the range check.
  for (int64_t ms : {lastMs + 1, firstMs - 1, int64_t{63'998'445'340'800'000}, INT64_MAX, INT64_MIN}) {
    SCOPED_TRACE(ms);
    TimeSystem::SetOnlineTime(ms);
    EXPECT_FALSE(TimeSystem::GotNetTime());
    EXPECT_EQ(Seconds(TimeSystem::GetTime()), DeviceSeconds());
  }
  // A Date header of the year 2030000 reads as a time, and that time is refused the same way.
  Marovia::HttpTimeAnswer answer;
  answer.status = 200;
  // Reading the header succeeds; the refusal happens later, when the answer is handed to
  // TimeSystem.
  answer.hasDate = Marovia::NetworkTimeClient::ReadDate("Tue, 01 Jan 2030000 00:00:00 GMT", answer.unixMs);
  EXPECT_TRUE(answer.hasDate);
  TimeSystem::OnHttpAnswer(answer);
  EXPECT_FALSE(TimeSystem::GotNetTime());
  // The edges themselves are dates.
  TimeSystem::SetOnlineTime(lastMs);
  EXPECT_TRUE(TimeSystem::GotNetTime());
}

// A first request normally runs the offline callback once, so a count of 0 shows that the
// registration is gone.
TEST_F(TimeSystemTest, DeregistAllSilencesTheCallbacks) {
  TimeSystem::DeregistAll();
  TimeSystem::GetTime();
  EXPECT_EQ(offline, 0);
}

// Seconds are cut off, not rounded: 3,601,500 ms gives 3601. The second half starts a new world
// with two hours of uptime and Android off, and expects the simulated uptime there too.
TEST_F(TimeSystemTest, UptimeComesFromAndroidOrTheDeviceClock) {
  Clock::AdvanceSeconds(1.5);
  EXPECT_EQ(TimeSystem::TickCountMs(), 3'601'500);
  EXPECT_EQ(TimeSystem::TickCount(), 3601);
  testsupport::ResetWorld();
  Clock::UseSimulated(testsupport::kFixedUtcTicks, 0, 2 * kHour);
  platform::Device::SetAndroid(false);
  EXPECT_EQ(TimeSystem::TickCount(), 7200);
}

// The offset is in ticks; the other two numbers are Unix seconds.
struct DayCase {
  const char* name;
  int64_t offset;
  int64_t seconds;
  int64_t dayZero;
};

class TimeSystemDayTest : public TimeSystemTest, public ::testing::WithParamInterface<DayCase> {};

// The expected day starts are multiples of 86,400 reached after subtracting the offset. For West5,
// 1,700,000,000 + 18,000 = 1,700,018,000, and the multiple at or below it is 1,700,006,400. The
// last case gives 1,700,006,399, one second short of that multiple, and so falls on the day
// before.
TEST_P(TimeSystemDayTest, DayZeroAndNewDay) {
  const DayCase& c = GetParam();
  Clock::SetLocalOffset(c.offset);
  EXPECT_EQ(TimeSystem::GetDayZeroTime(c.seconds), c.dayZero);
  // A new day needs more than 86,400 s since the day start; exactly 86,400 does not count.
  EXPECT_FALSE(TimeSystem::IsNewDay(c.seconds, c.dayZero + 86400));
  EXPECT_TRUE(TimeSystem::IsNewDay(c.seconds, c.dayZero + 86401));
  // The extra 0.75 s must be dropped, not rounded up. The time is marked as UTC, and the local
  // offset is then added: 28,800 s for East8.
  const sys::DateTime utc = TimeSystem::MinTime().AddSeconds(static_cast<double>(c.seconds) + 0.75);
  EXPECT_EQ(TimeSystem::GetLocalTimestampSeconds(sys::DateTime::SpecifyKind(utc, sys::DateTimeKind::Utc)),
            c.seconds + c.offset / kSecond);
}

// 1700000000 is 2023-11-14 22:13:20 UTC.
INSTANTIATE_TEST_SUITE_P(Zones, TimeSystemDayTest,
                         ::testing::Values(DayCase{"Utc", 0, 1'700'000'000, 1'699'920'000},
                                           DayCase{"East8", 8 * kHour, 1'700'000'000, 1'699'920'000},
                                           DayCase{"West5", -5 * kHour, 1'700'000'000, 1'700'006'400},
                                           DayCase{"West5BeforeMidnight", -5 * kHour, 1'699'988'399, 1'699'920'000}),
                         [](const auto& info) { return std::string(info.param.name); });

// 100.5 goes down to 100 and 101.5 up to 102, both to the even neighbour, while 101.499 is below
// the half and gives 101.
TEST_F(TimeSystemTest, SecondsRoundHalvesToEven) {
  const sys::DateTime base = TimeSystem::MinTime().AddSeconds(100);
  EXPECT_EQ(TimeSystem::GetTimeTick(base.AddMilliseconds(500)), 100);
  EXPECT_EQ(TimeSystem::GetTimeTick(base.AddMilliseconds(1500)), 102);
  EXPECT_EQ(TimeSystem::GetTimeTick(base.AddMilliseconds(1499)), 101);
}

}  // namespace

namespace {

// The settings file cannot turn the clock's checks off: an HTTPS address that is plain http, or a
// time-out of 0 (none at all to the HTTPS attempt), is refused with a line that names it.
TEST_F(TimeSystemTest, SettingsRefuseAPlainAddressAndAMissingTimeOut) {
  const struct {
    const char* what;
    const char* text;
    const char* address;
    int32_t timeoutMs;
    // The setting name that the log must contain, or null when nothing at all may be logged.
    const char* named;
  } rows[] = {
      {"https and a bound", R"({"OnlineTime_Address":"https://t.example/x","TimeoutMs":1500})", "https://t.example/x", 1500, nullptr},
      {"plain http", R"({"OnlineTime_Address":"http://t.example/x"})", "", 3000, "'OnlineTime_Address'"},
      {"no time-out", R"({"OnlineTime_Address":"https://t.example/x","TimeoutMs":0})", "https://t.example/x", 3000, "'TimeoutMs'"},
      {"a time-out past a minute", R"({"TimeoutMs":60001})", "", 3000, "'TimeoutMs'"},
  };
  const std::string assets = (TempDir() / "assets").string();
  ASSERT_TRUE(engine::FileSystem::CreateDirectory(assets + "/settings/common"));
  engine::Application::SetAssetsPath(assets);
  for (const auto& r : rows) {
    // The static state is reset for each row so that settings read for an earlier row cannot
    // answer for this one. The assets path is then set again, and the file written, before the
    // settings are asked for.
    sys::StaticState::ResetAll();
    engine::Debug::ClearCaptured();
    engine::Application::SetAssetsPath(assets);
    ASSERT_TRUE(engine::FileSystem::WriteAllText(assets + "/settings/common/TimeSystem.json", r.text));
    const Marovia::NetworkTimeSettings s = Marovia::TimeSystem::Settings();
    EXPECT_EQ(s.OnlineTime_Address, r.address) << r.what;
    EXPECT_EQ(s.TimeoutMs, r.timeoutMs) << r.what;
    std::string log;
    for (const auto& line : engine::Debug::Captured()) log += line.condition + "\n";
    if (r.named) {
      EXPECT_NE(log.find(r.named), std::string::npos) << r.what << ": " << log;
    } else {
      EXPECT_EQ(log, "") << r.what;
    }
  }
}

}  // namespace
