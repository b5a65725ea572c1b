/*
 * Checks the simulated device: application data, screen, system information and quality levels.
 * These values are static, so a setter called in one place is seen everywhere until
 * StaticState::ResetAll brings the defaults back. The tests therefore change values, read them
 * through the getters and, in two cases, reset and read again. Requests such as opened URLs and
 * resolution changes are recorded in lists that a test can inspect.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/app/Application.h"
#include "engine/app/QualitySettings.h"
#include "engine/app/Screen.h"
#include "engine/app/SystemInfo.h"
#include "runtime/core/EnumNames.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class ApplicationTest : public testsupport::WorldTest {};

TEST_F(ApplicationTest, DefaultsDescribeAnAndroidPhoneAndComeBackAfterReset) {
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(static_cast<int>(RuntimePlatform::Android), 11);
  EXPECT_TRUE(Application::isMobilePlatform());
  EXPECT_FALSE(Application::isEditor());
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_EQ(Screen::width(), 2400);
  EXPECT_EQ(Screen::height(), 1080);
  EXPECT_EQ(Screen::dpi(), 440.0f);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 2400, 1080));
  EXPECT_EQ(SystemInfo::processorCount(), 8);
  EXPECT_EQ(SystemInfo::processorFrequency(), 2400);

  // Each value set here differs from its default, so the checks after the reset cannot pass by
  // accident.
  Application::SetVersion("2.3.4");
  Application::SetPlatform(RuntimePlatform::WindowsPlayer);
  Screen::SetDevice(1280, 720, 320.0f, 90);
  SystemInfo::SetProcessorCount(4);
  QualitySettings::SetQualityLevel(0);
  Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
  Application::OpenURL("https://example.org/terms");
  EXPECT_EQ(Application::OpenedURLs(), std::vector<std::string>{"https://example.org/terms"});
  EXPECT_EQ(Screen::currentResolution(), (Resolution{1280, 720, 90}));
  EXPECT_EQ(Screen::sleepTimeout(), -1);

  sys::StaticState::ResetAll();
  EXPECT_EQ(Application::version(), "1.0.0");
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  EXPECT_EQ(Screen::width(), 2400);
  EXPECT_EQ(SystemInfo::processorCount(), 8);
  // Level 2 is the last of the three default names, "High"; the test moved it to 0 before the
  // reset.
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  EXPECT_EQ(Screen::sleepTimeout(), SleepTimeout::SystemSetting);
  EXPECT_TRUE(Application::OpenedURLs().empty());
}

TEST_F(ApplicationTest, SystemLanguageNumbersAndNames) {
  struct Case {
    SystemLanguage language;
    int value;
    const char* name;
  };
  // Both the number and the name are pinned, so inserting or reordering an enumerator fails here
  // even if the names stay the same. The samples take in both ends, 0 and 43.
  const Case cases[] = {{SystemLanguage::Afrikaans, 0, "Afrikaans"},
                        {SystemLanguage::English, 10, "English"},
                        {SystemLanguage::Hungarian, 18, "Hungarian"},
                        {SystemLanguage::SerboCroatian, 31, "SerboCroatian"},
                        {SystemLanguage::ChineseSimplified, 40, "ChineseSimplified"},
                        {SystemLanguage::ChineseTraditional, 41, "ChineseTraditional"},
                        {SystemLanguage::Hindi, 42, "Hindi"},
                        {SystemLanguage::Unknown, 43, "Unknown"}};
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.language), c.value);
    EXPECT_EQ(sys::TryGetEnumName(c.language), std::optional<std::string_view>(c.name));
  }
  // Values run from 0 to 43, which makes 44 entries when none is missing.
  EXPECT_EQ(sys::EnumTableOf<SystemLanguage>().size, 44u);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
  Application::SetSystemLanguage(SystemLanguage::Japanese);
  EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
}

TEST_F(ApplicationTest, DataFolders) {
  Application::SetPersistentDataPath("/data/game/");
  // The trailing slash is dropped, so the cache folder below is joined with a single one.
  EXPECT_EQ(Application::persistentDataPath(), "/data/game");
  EXPECT_EQ(Application::temporaryCachePath(), "/data/game/cache");
  Application::SetAssetsPath("/opt/assets");
  EXPECT_EQ(Application::streamingAssetsPath(), "/opt/assets");
  // The reset also drops the persistent path set above. Without it that path would still be
  // returned and the environment variable would have no say.
  sys::StaticState::ResetAll();
  EXPECT_EQ(Application::streamingAssetsPath(), testsupport::BundledAssetsDir());
  // The default data folder follows XDG_DATA_HOME.
  const char* old = std::getenv("XDG_DATA_HOME");
  // The text is copied because setenv may invalidate the pointer that getenv returned. After this,
  // the pointer serves just to tell whether the variable existed.
  std::string saved = old ? old : "";
  setenv("XDG_DATA_HOME", "/xdg/data", 1);
  EXPECT_EQ(Application::persistentDataPath(), "/xdg/data/marovia");
  if (old) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    // A variable that was absent is removed again rather than left empty, so later tests in this
    // process see the same environment.
    unsetenv("XDG_DATA_HOME");
  }
}

TEST_F(ApplicationTest, ScreenResolutionChangesAreAppliedAndRecorded) {
  Screen::SetResolution(1600, 720, true);
  // The size stays 1600 by 720, yet the full-screen flag of this call does take effect: the first
  // call passed true and the check below reads false.
  Screen::SetResolution(0, 0, false);  // refused size: recorded, not applied
  EXPECT_EQ(Screen::width(), 1600);
  EXPECT_EQ(Screen::height(), 720);
  EXPECT_FALSE(Screen::fullScreen());
  EXPECT_EQ(Screen::currentResolution(), (Resolution{2400, 1080, 60}));  // the display itself
  ASSERT_EQ(Screen::SetResolutionCalls().size(), 2u);
  EXPECT_EQ(Screen::SetResolutionCalls()[0], (Resolution{1600, 720, 60}));
}

TEST_F(ApplicationTest, QualityLevelsClampToTheNames) {
  EXPECT_EQ(QualitySettings::names(), (std::vector<std::string>{"Low", "Medium", "High"}));
  QualitySettings::SetQualityLevel(7);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
  // Replacing the names moves the upper bound: level 1 was in range with three names, but with one
  // name it clamps to 0.
  QualitySettings::SetNames({"Only"});
  QualitySettings::SetQualityLevel(1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
}

}  // namespace
}  // namespace engine
