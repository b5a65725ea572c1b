#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "framework/startup/StartupSettings.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

class StartupSettingsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
  }
  // An assets folder holding only the settings file (no file when `text` is null).
  void UseAssets(const char* text) {
    auto dir = TempDir() / "assets";
    std::filesystem::create_directories(dir / "settings" / "startup");
    if (text) std::ofstream(dir / StartupSettings::RelativePath, std::ios::binary) << text;
    engine::Application::SetAssetsPath(dir.string());
  }
  static bool Warned(const std::string& fragment) {
    return engine::Debug::CapturedContains(fragment, engine::LogType::Warning);
  }
};

TEST_F(StartupSettingsTest, TheBundledFileIsReadWithoutComplaint) {
  EXPECT_FLOAT_EQ(StartupSettings::Current().launchFlowTimeoutSeconds, 8.0f);
  // Tester tools are off in a player's game.
  EXPECT_FALSE(StartupSettings::Current().testerTools);
  EXPECT_FALSE(StartupSettings::Current().rateUrl.empty());
  EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(StartupSettingsTest, AFileSetsTheTimeout) {
  UseAssets(R"({"launchFlowTimeoutSeconds": 2.5, "other": true})");
  EXPECT_FLOAT_EQ(StartupSettings::Current().launchFlowTimeoutSeconds, 2.5f);
  EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(StartupSettingsTest, AMissingFileGivesTheDefaultAndSaysSo) {
  UseAssets(nullptr);
  EXPECT_FLOAT_EQ(StartupSettings::Current().launchFlowTimeoutSeconds, StartupSettings::DefaultLaunchFlowTimeoutSeconds);
  EXPECT_FLOAT_EQ(StartupSettings::DefaultLaunchFlowTimeoutSeconds, 8.0f);
  EXPECT_TRUE(Warned("is missing"));
}

TEST_F(StartupSettingsTest, AMalformedFileGivesTheDefaultAndSaysWhy) {
  struct Case {
    const char* text;
    const char* reason;
  };
  for (auto c : std::vector<Case>{{"{\"launchFlowTimeoutSeconds\": ", "not a JSON object"},
                                  {"[8]", "not a JSON object"},
                                  {"", "not a JSON object"},
                                  {R"({"launchFlowTimeoutSeconds": "fast"})", "launchFlowTimeoutSeconds is not a number"},
                                  {R"({"launchFlowTimeoutSeconds": 1e300})", "launchFlowTimeoutSeconds is out of range"},
                                  {R"({"testerTools": "yes"})", "testerTools is not a bool"},
                                  {R"({"rateUrl": 3})", "rateUrl is not a text"}}) {
    SCOPED_TRACE(c.text);
    std::string error;
    StartupSettings parsed = StartupSettings::Parse(c.text, error);
    EXPECT_EQ(error, c.reason);
    EXPECT_FLOAT_EQ(parsed.launchFlowTimeoutSeconds, 8.0f);
    EXPECT_FALSE(parsed.testerTools);
  }
  UseAssets("{broken");
  EXPECT_FLOAT_EQ(StartupSettings::Current().launchFlowTimeoutSeconds, 8.0f);
  EXPECT_TRUE(Warned("not a JSON object"));
  EXPECT_TRUE(Warned(StartupSettings::RelativePath));
}

}  // namespace
}  // namespace Marovia
