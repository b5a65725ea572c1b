// A save damaged as phones damage them still starts the game: what cannot be used is kept aside
// and logged, the rest of the ship comes back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>

#include "data/records/BuildingRecords.h"
#include "engine/app/Application.h"
#include "data/records/VisitorRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "runtime/json/JsonConvert.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/scene/SceneStartWorld.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"

namespace Marovia {
namespace {

// Damages single files of a prepared save on disk, launches the game on them, and checks what
// loads, what is set aside under a .corrupt name and what is logged. Each test calls UseSave
// first, then Edit or Write, then Launch, because the damage needs the save in place and must be
// there before the game reads it. Files are read and written as binary, so a record can be
// compared byte for byte with its state before the launch.
class DamagedSaveStartTest : public SceneStartTest {
 public:  // the cases' damages call these
  // The key "PropertyPath" gives SaveData/PropertyPath.json; the tests append ".corrupt" to that
  // whole name to find the copy set aside.
  std::filesystem::path Saved(const std::string& key) const {
    return std::filesystem::path(engine::Application::persistentDataPath()) / "SaveData" / (key + ".json");
  }
  // A file that cannot be opened reads as an empty string.
  std::string Read(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Replaces the whole content of the file.
  void Write(const std::string& key, const std::string& text) const {
    std::ofstream(Saved(key), std::ios::binary) << text;
  }
  // Replaces every match of the pattern, not just the first.
  void Edit(const std::string& key, const std::string& pattern, const std::string& with) const {
    const std::string text = Read(Saved(key));
    const std::string edited = std::regex_replace(text, std::regex(pattern), with);
    // Catches a pattern that matches nothing, which would leave the save undamaged. The assertion
    // returns from Edit alone: the test is marked as failed but runs on.
    ASSERT_NE(edited, text) << key << ": " << pattern;
    Write(key, edited);
  }
};

// A visitor whose role the table lacks is parked (its record stays where it is, for a table that
// has the role); one whose record cannot be read is kept aside. Either way the others board.
TEST_F(DamagedSaveStartTest, AVisitorOfARoleTheTableDoesNotHaveIsParkedAndTheOthersBoard) {
  struct Case {
    const char* name;
    std::function<void(DamagedSaveStartTest&)> damage;
    // True when the record must stay in its own file, false when it must move to the .corrupt one.
    bool parked;
  };
  const Case cases[] = {
      {"an unknown role", [](DamagedSaveStartTest& t) { t.Edit("VisitorDataPath_3", "\"RoleType\":\\d+", "\"RoleType\":999999"); }, true},
      {"role 0", [](DamagedSaveStartTest& t) { t.Edit("VisitorDataPath_3", "\"RoleType\":\\d+", "\"RoleType\":0"); }, true},
      {"an empty record", [](DamagedSaveStartTest& t) { t.Write("VisitorDataPath_3", "{}"); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case is a first launch on a fresh copy of the save.
    Quit();
    // Copied before ResetWorld so that the same folder can be set again on the new world.
    const std::string data = engine::Application::persistentDataPath();
    testsupport::ResetWorld();
    engine::Debug::SetEcho(false);
    engine::Application::SetPersistentDataPath(data);
    engine::Application::SetAssetsPath(testsupport::BundledAssetsDir());
    // Clears what the previous case left, so a file found later comes from this launch. UseSave
    // has to come after it.
    std::filesystem::remove_all(data);
    UseSave("leisure-open");
    c.damage(*this);
    // Taken after the damage and before the launch, as the text both outcomes are compared with.
    const std::string damaged = Read(Saved("VisitorDataPath_3"));
    Launch();
    ASSERT_TRUE(MaroviaManager::I().LoadReady);
    EXPECT_EQ(VisitorManager::I().AllVisitors.Count(), 5) << "the save's six passengers but the damaged one";
    EXPECT_FALSE(VisitorManager::I().AllVisitors.ContainsKey(3));
    EXPECT_FALSE(game->Get<MaroviaSaveModel>(false)->VisitorIdSaveData->Contains(3));
    if (c.parked) {
      EXPECT_EQ(Read(Saved("VisitorDataPath_3")), damaged) << "the record stays for a table that has the role";
      EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Saved("VisitorDataPath_3").string() + ".corrupt")));
      EXPECT_TRUE(engine::Debug::CapturedContains("Visitor 3: the visitor table has no role", engine::LogType::Warning));
    } else {
      EXPECT_EQ(Read(std::filesystem::path(Saved("VisitorDataPath_3").string() + ".corrupt")), damaged);
      EXPECT_TRUE(engine::Debug::CapturedContains("'VisitorDataPath_3' is unreadable", engine::LogType::Warning));
    }
    Quit();  // what waits to be written is written
    if (!c.parked) {
      // The id list is read after Quit has written it. The commas keep ids such as 13 or 30 from
      // matching.
      EXPECT_EQ(Read(Saved("VisitorIdDataPath")).find(",3,"), std::string::npos) << Read(Saved("VisitorIdDataPath"));
    }
  }
}

TEST_F(DamagedSaveStartTest, ABuildingTimerEndingPastAnyDateCountsAsFinished) {
  UseSave("leisure-open");
  Edit("BuildingDataPath_102003", "\"BuildingState\":0", "\"BuildingState\":2");
  // Sixty seconds from 23:59:30 on the last day of 9999 would end at 00:00:30 in the year 10000,
  // beyond a four-digit date.
  Edit("BuildingDataPath_102003", "\"UpgradeTimeCold\":0,\"UpgradeDT\":\\{\"str\":\"[^\"]*\"\\}",
       "\"UpgradeTimeCold\":60,\"UpgradeDT\":{\"str\":\"12/31/9999 23:59:30\"}");
  Edit("BuildingDataPath_102008", "\"CompleteBuild\":true", "\"CompleteBuild\":false");
  Edit("BuildingDataPath_102008", "\"BuildingState\":0", "\"BuildingState\":1");
  // One above the smallest 32-bit integer, so the remaining time is far below zero.
  Edit("BuildingDataPath_102008", "\"TimeCold\":\\d+", "\"TimeCold\":-2147483647");
  Launch();
  ASSERT_TRUE(MaroviaManager::I().LoadReady);
  Building* upgraded = BuildingManager::I().GetBuilding(102003, false);
  ASSERT_NE(upgraded, nullptr);
  EXPECT_FALSE(upgraded->Data->IsUpgrading());
  // No longer upgrading would also be true of a cancelled upgrade; the level shows that it was
  // completed.
  EXPECT_EQ(upgraded->Data->Level, 2);
  Building* built = BuildingManager::I().GetBuilding(102008, false);
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(built->Data->CompleteBuild);
  EXPECT_TRUE(engine::Debug::CapturedContains("Building 102003: its upgrade timer ends past any date",
                                              engine::LogType::Warning));
}

TEST_F(DamagedSaveStartTest, AContradictingBuildingRecordIsKeptAsideAndNoPhantomIsWritten) {
  UseSave("leisure-open");
  // Read before the launch, since it serves both as the misplaced record and as the reference for
  // the checks below.
  const std::string cinema = Read(Saved("BuildingDataPath_102003"));
  Write("BuildingDataPath_102009", cinema);  // the pub's key holds the cinema's record
  Write("BuildingDataPath_103001", "{}");
  Launch();
  ASSERT_TRUE(MaroviaManager::I().LoadReady);
  // The cinema is not replaced by the pub's copy (the launch may write its own record again).
  const sys::Json kept = sys::TryParseJson(Read(Saved("BuildingDataPath_102003")));
  const sys::Json was = sys::TryParseJson(cinema);
  for (const char* field : {"Id", "Type", "Level", "CompleteBuild"}) EXPECT_EQ(kept.value(field, sys::Json()), was.value(field, sys::Json())) << field;
  EXPECT_EQ(Read(std::filesystem::path(Saved("BuildingDataPath_102009").string() + ".corrupt")), cinema);
  EXPECT_EQ(Read(std::filesystem::path(Saved("BuildingDataPath_103001").string() + ".corrupt")), "{}");
  // An empty object names no building, so loading it with default values could create a building
  // 0; neither its file nor the building may exist.
  EXPECT_FALSE(std::filesystem::exists(Saved("BuildingDataPath_0")));
  EXPECT_EQ(BuildingManager::I().GetBuilding(0, false), nullptr);
  EXPECT_NE(BuildingManager::I().GetBuilding(102003, false), nullptr);
}

TEST_F(DamagedSaveStartTest, AnEmptiedPropertyRecordIsKeptAsideNotOverwritten) {
  UseSave("leisure-open");
  Write("PropertyPath", "");
  Launch();
  ASSERT_TRUE(MaroviaManager::I().LoadReady);
  // Checks that the file exists rather than its text, because Read gives an empty string for an
  // empty file and for an absent one alike.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Saved("PropertyPath").string() + ".corrupt")));
  EXPECT_TRUE(engine::Debug::CapturedContains("'PropertyPath' is unreadable", engine::LogType::Warning));
}

}  // namespace
}  // namespace Marovia
