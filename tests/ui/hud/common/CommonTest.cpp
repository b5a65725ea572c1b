// The tester's debug parameters: read only with the tester setting on, from ".configPath" beside
// the assets folder; a missing file is looked for again, a malformed one reads as empty.
#include "ui/hud/common/Common.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "framework/startup/StartupSettings.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

// Keeps the assets folder one level down in the temporary directory, so that the debug file beside
// it also stays inside that directory.
class CommonTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    std::filesystem::create_directories(TempDir() / "app" / "assets");
    Restart(true);
  }
  // A fresh start: nothing read yet.
  void Restart(bool tester) {
    // Drops what an earlier read left in static state; the path and the settings are then set
    // anew. Without this, a file found once would answer for the following cases too.
    sys::StaticState::ResetAll();
    engine::Application::SetAssetsPath((TempDir() / "app" / "assets").string());
    StartupSettings s;
    s.testerTools = tester;
    StartupSettings::Override(s);
  }
  void WriteDebugFile(const std::string& text) {
    // The stream is a temporary, closed at the end of this statement, so the text is on disk when
    // the method returns. An existing file is overwritten.
    std::ofstream(TempDir() / "app" / ".configPath", std::ios::binary) << text;
  }
};

TEST_F(CommonTest, TestBuildingFollowsTheDebugFile) {
  struct Case {
    const char* name;
    bool tester;
    const char* file;  // nullptr: no file
    int32_t testBId;
  };
  // 102001 is the answer whenever no usable kind is found. A number counts as a kind when written
  // as text: "103" gives 101031.
  const std::vector<Case> cases{
      {"no file", true, nullptr, 102001},
      {"a kind by name", true, R"({"DIYTestType":"Gym"})", 102008},
      {"a kind by number", true, R"({"DIYTestType":"103"})", 101031},
      {"the foredeck", true, R"({"DIYTestType":"Foredeck"})", 200000},
      {"a kind without its own building", true, R"({"DIYTestType":"MaroviaBody"})", 102001},
      {"no such kind", true, R"({"DIYTestType":"Castle"})", 102001},
      {"a malformed file", true, R"({"DIYTestType":)", 102001},
      {"a file that is no object", true, R"(["Gym"])", 102001},
      {"tester setting off", false, R"({"DIYTestType":"Gym"})", 102001},
  };
  for (const Case& c : cases) {
    Restart(c.tester);
    if (c.file) WriteDebugFile(c.file);
    EXPECT_EQ(Common::TestBId(), c.testBId) << c.name;
    // Removed so the next case starts without it; removing a file that was never written is
    // harmless.
    std::filesystem::remove(TempDir() / "app" / ".configPath");
  }
}

// The first query finds no file and must not settle on that result, or the 4 written next would go
// unseen. Once read, the values stay: the later 8 is ignored.
TEST_F(CommonTest, AMissingFileIsLookedForAgainAndAFoundOneReadOnce) {
  EXPECT_EQ(Common::GetDebugParam("Speed", "1"), "1");
  WriteDebugFile(R"({"Speed":"4","Count":5})");
  EXPECT_EQ(Common::GetDebugParam("Speed", "1"), "4");
  EXPECT_EQ(Common::GetDebugParam("Count", "0"), "0");  // not a text
  EXPECT_EQ(Common::GetDebugParam("Other", "x"), "x");
  WriteDebugFile(R"({"Speed":"8"})");
  EXPECT_EQ(Common::GetDebugParam("Speed", "1"), "4");
}

// The caller still gets its fallback, and the warning names the file so a tester can find the
// mistake.
TEST_F(CommonTest, AMalformedFileIsLoggedAndReadsAsEmpty) {
  WriteDebugFile("{not json");
  EXPECT_EQ(Common::GetDebugParam("Speed", "1"), "1");
  EXPECT_TRUE(engine::Debug::CapturedContains(".configPath", engine::LogType::Warning));
}

}  // namespace
}  // namespace Marovia
