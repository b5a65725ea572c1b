/*
 * Checks the simulated Android device as calling code sees it: uptime, locales, settings,
 * permissions and vibration. A test sets the device side through Device, Permission,
 * PlatformSettings or the clock, then reads the result back through Java-style calls, callbacks or
 * records. Time moves by stepped frames or direct clock calls, and a permission answer needs a
 * frame before it arrives.
 */
#include <fstream>

#include "engine/app/Application.h"
#include "engine/app/RuntimeInitialize.h"
#include "platform/PlatformTest.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/Device.h"
#include "platform/android/Permission.h"
#include "platform/android/PlatformSettings.h"
#include "platform/android/Vibration.h"
#include "runtime/core/Clock.h"
#include "runtime/json/JsonConvert.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

using DeviceTest = platformtest::PlatformTest;

// Uptime in milliseconds, so three frames of 0.5 s read as 1500.
int64_t ElapsedRealtime() { return AndroidJavaClass("android.os.SystemClock").CallStatic<int64_t>("elapsedRealtime"); }

TEST_F(DeviceTest, ElapsedRealtimeFollowsTheClockAndRestartsWithTheDevice) {
  EXPECT_EQ(ElapsedRealtime(), 0);
  Frames(3, 0.5f);
  EXPECT_EQ(ElapsedRealtime(), 1500);
  sys::Clock::JumpWallClock(3600 * sys::Clock::TicksPerSecond);  // the user moves the clock: uptime unchanged
  EXPECT_EQ(ElapsedRealtime(), 1500);
  // The argument is the uptime after the restart, given in ticks: 20 s reads as 20000, and a
  // further 0.25 s makes 20250.
  sys::Clock::RestartDevice(20 * sys::Clock::TicksPerSecond);
  EXPECT_EQ(ElapsedRealtime(), 20000);
  sys::Clock::AdvanceSeconds(0.25);
  EXPECT_EQ(ElapsedRealtime(), 20250);
}

// Reads the locale list as the localisation does.
std::vector<std::string> ReadLocales() {
  AndroidJavaObject config =
      Device::CurrentActivity().Call<AndroidJavaObject>("getResources").Call<AndroidJavaObject>("getConfiguration");
  std::vector<std::string> tags;
  // Android has the locale list from API level 24 on. Below that the configuration offers a single
  // locale in a field, so the result has one entry.
  if (AndroidJavaClass("android.os.Build$VERSION").GetStatic<int32_t>("SDK_INT") < 24) {
    auto locale = config.Get<AndroidJavaObject>("locale");
    tags.push_back(locale.Call<std::string>("getLanguage") + "-" + locale.Call<std::string>("getCountry"));
    return tags;
  }
  auto list = config.Call<AndroidJavaObject>("getLocales");
  for (int32_t i = 0; i < list.Call<int32_t>("size"); ++i) {
    auto locale = list.Call<AndroidJavaObject>("get", i);
    tags.push_back(locale.Call<std::string>("getLanguage") + "-" + locale.Call<std::string>("getCountry"));
  }
  return tags;
}

TEST_F(DeviceTest, LocaleListComesFromTheActivity) {
  EXPECT_EQ(ReadLocales(), std::vector<std::string>({"en-US"}));
  // The order matters: the first entry is the one that remains when the old field is read below.
  Device::SetLocales({{"de", "AT"}, {"en", "US"}});
  EXPECT_EQ(ReadLocales(), std::vector<std::string>({"de-AT", "en-US"}));
  Device::SetSdkInt(23);  // only the first locale, through the old field
  EXPECT_EQ(ReadLocales(), std::vector<std::string>({"de-AT"}));
  // At level 23 the list method must be missing, not empty, so code that skips the version check
  // gets a Java exception.
  EXPECT_THROW(Device::CurrentActivity()
                   .Call<AndroidJavaObject>("getResources")
                   .Call<AndroidJavaObject>("getConfiguration")
                   .Call<AndroidJavaObject>("getLocales"),
               AndroidJavaException);
}

TEST_F(DeviceTest, BrokenSettingsFileGivesDefaults) {
  auto dir = TempDir() / "settings" / "platform";
  std::filesystem::create_directories(dir);
  { std::ofstream(dir / "Platform.json") << "{ not json"; }
  // The capture has to exist before the settings are read, or the error would be logged unseen.
  engine::LogCapture log;
  PlatformSettings::SetAssetsDir(TempDir().string());
  // A file that cannot be parsed must not stop the device: it falls back to level 34 and one
  // locale, and the fault shows only in the log.
  EXPECT_EQ(Device::SdkInt(), 34);
  EXPECT_EQ(Device::Locales().size(), 1u);
  EXPECT_TRUE(log.Contains("not a JSON object", engine::LogType::Error));
}

TEST_F(DeviceTest, TheApplicationIsNamedFromTheSettingsBeforeTheFirstScene) {
  struct Case {
    const char* name;
    nlohmann::ordered_json settings;
    std::string identifier, productName;
  };
  const Case cases[] = {
      {"named", {{"application", {{"identifier", "com.example.ship"}, {"productName", "Ship"}}}}, "com.example.ship", "Ship"},
      {"no section", nlohmann::ordered_json::object(), "", ""},
      {"wrong types", {{"application", {{"identifier", 7}, {"productName", true}}}}, "", ""},
  };
  for (const Case& c : cases) {
    // Leftover names show that the settings are applied in each row: a missing section or a value
    // of the wrong type must replace them with empty strings, not leave them standing.
    engine::Application::SetIdentifier("stale");
    engine::Application::SetProductName("stale");
    PlatformSettings::Override(c.settings);
    // Goes through the start-up hooks and does not call ApplyApplication itself, so the test also
    // covers that the naming is registered there.
    engine::RuntimeInitialize::RunBeforeSceneLoad();
    EXPECT_EQ(engine::Application::identifier(), c.identifier) << c.name;
    EXPECT_EQ(engine::Application::productName(), c.productName) << c.name;
  }
}

// Checks the settings that ship with the program. It asks only for names that are not empty, so
// they can be changed without touching this test.
TEST_F(DeviceTest, TheBundledSettingsNameTheApplication) {
  PlatformSettings::SetAssetsDir(testsupport::BundledAssetsDir());
  PlatformSettings::ApplyApplication();
  EXPECT_FALSE(engine::Application::identifier().empty());
  EXPECT_FALSE(engine::Application::productName().empty());
}

TEST_F(DeviceTest, OffAndroidTheInteropRefusesLookups) {
  // Fetched while the device is still Android, because the last check needs an object obtained
  // before the switch.
  AndroidJavaObject activity = Device::CurrentActivity();
  Device::SetAndroid(false);
  EXPECT_THROW(AndroidJavaClass("android.os.SystemClock"), AndroidJavaException);
  EXPECT_THROW(AndroidJavaObject("com.brisel.pexo_stagio.StagioSdk"), AndroidJavaException);
  EXPECT_NO_THROW(activity.Call<AndroidJavaObject>("getResources"));  // objects already held keep working
}

// One row of the permission test: the answer the user gives, the word the matching callback writes
// into the log, and whether the permission is held afterwards.
struct PermissionCase {
  PermissionOutcome outcome;
  const char* event;
  bool grantedAfter;
};

class PermissionTest : public platformtest::PlatformTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionTest, AnswerArrivesOnALaterFrameThroughItsCallback) {
  const auto& c = GetParam();
  Permission::SetOutcome(Permission::PostNotifications, c.outcome);
  auto callbacks = std::make_shared<PermissionCallbacks>();
  std::vector<std::string> heard;
  callbacks->PermissionGranted.Add([&](const std::string& p) { heard.push_back("granted " + p); });
  callbacks->PermissionDenied.Add([&](const std::string& p) { heard.push_back("denied " + p); });
  callbacks->PermissionDeniedAndDontAskAgain.Add([&](const std::string& p) { heard.push_back("never " + p); });

  EXPECT_FALSE(Permission::HasUserAuthorizedPermission(Permission::PostNotifications));
  Permission::RequestUserPermission(Permission::PostNotifications, callbacks);
  // The request itself must not answer. Callers can therefore rely on their callbacks running
  // after the request has returned, one frame later here.
  EXPECT_TRUE(heard.empty());
  Frames(1);
  // Exactly one of the three callbacks may fire; a second entry would mean that an answer was
  // reported twice.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0], std::string(c.event) + " " + Permission::PostNotifications);
  EXPECT_EQ(Permission::HasUserAuthorizedPermission(Permission::PostNotifications), c.grantedAfter);

  // Asking again: a dialog only after a plain denial.
  Permission::RequestUserPermission(Permission::PostNotifications, callbacks);
  Frames(1);
  EXPECT_EQ(heard.back(), heard.front());
  // Granted and "don't ask again" repeat their answer without a dialog, so the count stays at 1. A
  // plain denial asks again and makes it 2.
  EXPECT_EQ(Permission::DialogsShown().size(), c.outcome == PermissionOutcome::Denied ? 2u : 1u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, PermissionTest,
                         ::testing::Values(PermissionCase{PermissionOutcome::Granted, "granted", true},
                                           PermissionCase{PermissionOutcome::Denied, "denied", false},
                                           PermissionCase{PermissionOutcome::DeniedAndDontAskAgain, "never", false}));

TEST_F(DeviceTest, VibrationNeedsInitAndAVibrator) {
  Vibration::Vibrate(10);  // before Init: nothing
  Vibration::Init();
  Vibration::Vibrate(10);
  Vibration::VibratePattern({0, 50, 50, 50}, 9);  // a repeat past the end plays once
  // Three calls, two records: the one before Init left none.
  ASSERT_EQ(Vibration::Records().size(), 2u);
  EXPECT_EQ(Vibration::Records()[0].milliseconds, 10);
  // The pattern has four entries, so a repeat index of 9 is out of range and is stored as -1,
  // Android's value for no repeat.
  EXPECT_EQ(Vibration::Records()[1].repeat, -1);
  Vibration::SetHasVibrator(false);
  Vibration::VibratePop();
  EXPECT_EQ(Vibration::Records().size(), 2u);
}

}  // namespace
}  // namespace platform
