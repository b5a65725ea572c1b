/*
 * Checks how the startup settings come out of a JSON file in the assets folder when that file is
 * good, missing, malformed or has one bad member. The first case reads the bundled file; the
 * others point the engine's assets path at a temporary folder before asking for
 * StartupSettings::Current(). Bad input is reported through captured warnings or Parse's error
 * text while the caller still gets usable settings.
 */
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
    // A null text leaves the folder without the file, while an empty text would still create an
    // empty one, which is a different failure.
    if (text) std::ofstream(dir / StartupSettings::RelativePath, std::ios::binary) << text;
    engine::Application::SetAssetsPath(dir.string());
  }
  static bool Warned(const std::string& fragment) {
    return engine::Debug::CapturedContains(fragment, engine::LogType::Warning);
  }
};

TEST_F(StartupSettingsTest, TheBundledFileIsReadWithoutComplaint) {
  // Tester tools are off in a player's game.
  EXPECT_FALSE(StartupSettings::Current().testerTools);
  EXPECT_FALSE(StartupSettings::Current().rateUrl.empty());
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(StartupSettings::Current().probeUrl.rfind("https://", 0), 0u) << "the connectivity page is fetched securely";
  EXPECT_EQ(StartupSettings::Current().probeTimeoutSeconds, 3) << "the public page's time-out";
  EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(StartupSettingsTest, AFileSetsTheValuesAndOthersAreIgnored) {
  // The member launchFlowTimeoutSeconds has no check of its own; the empty capture at the end
  // shows that it raises no complaint.
  UseAssets(R"({"testerTools": true, "rateUrl": "https://example.org/rate", "probeUrl": "https://example.org/", "probeTimeoutSeconds": 20, "launchFlowTimeoutSeconds": 2.5})");
  EXPECT_TRUE(StartupSettings::Current().testerTools);
  EXPECT_EQ(StartupSettings::Current().rateUrl, "https://example.org/rate");
  EXPECT_EQ(StartupSettings::Current().probeUrl, "https://example.org/");
  EXPECT_EQ(StartupSettings::Current().probeTimeoutSeconds, 20);
  EXPECT_TRUE(engine::Debug::Captured().empty());
}

TEST_F(StartupSettingsTest, AMissingFileGivesTheDefaultAndSaysSo) {
  UseAssets(nullptr);
  EXPECT_FALSE(StartupSettings::Current().testerTools);
  EXPECT_TRUE(StartupSettings::Current().rateUrl.empty());
  EXPECT_TRUE(Warned("is missing"));
}

TEST_F(StartupSettingsTest, AMalformedFileGivesTheDefaultAndSaysWhy) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // The first three texts fail as a whole, and "[8]" shows that valid JSON is not enough without
  // an object at the top. The last three are objects with one member of the wrong type, and the
  // reason names that member's path.
  for (auto c : std::vector<Case>{{"{\"testerTools\": ", "not a JSON object"},
                                  {"[8]", "not a JSON object"},
                                  {"", "not a JSON object"},
                                  {R"({"testerTools": "yes"})", "Expected a boolean but found string. Path 'testerTools'."},
                                  {R"({"rateUrl": 3})", "Expected a string but found integer. Path 'rateUrl'."},
                                  {R"({"probeUrl": false})", "Expected a string but found boolean. Path 'probeUrl'."}}) {
    SCOPED_TRACE(c.text);
    std::string error;
    StartupSettings parsed = StartupSettings::Parse(c.text, error);
    EXPECT_EQ(error, c.reason);
    EXPECT_FALSE(parsed.testerTools);
    EXPECT_TRUE(parsed.rateUrl.empty());
  }
  // The same failure through a real file: the warning must carry both the reason and the file's
  // relative path.
  UseAssets("{broken");
  EXPECT_FALSE(StartupSettings::Current().testerTools);
  EXPECT_TRUE(Warned("not a JSON object"));
  EXPECT_TRUE(Warned(StartupSettings::RelativePath));
}

TEST_F(StartupSettingsTest, ABadMemberKeepsItsDefaultAndTheOtherIsRead) {
  UseAssets(R"({"testerTools": true, "rateUrl": ["https://example.org/rate"]})");
  // Members are judged one by one: the array given for rateUrl does not undo the testerTools value
  // read beside it.
  EXPECT_TRUE(StartupSettings::Current().testerTools);
  EXPECT_TRUE(StartupSettings::Current().rateUrl.empty());
  EXPECT_TRUE(Warned("Path 'rateUrl'"));
  EXPECT_TRUE(Warned(StartupSettings::RelativePath));
}

}  // namespace
}  // namespace Marovia
