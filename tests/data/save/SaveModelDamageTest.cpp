// What phones do to a save folder: files emptied by a power cut, index records that no longer
// read, records that contradict their key or their table row, values no game would write.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/records/VisitorRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "runtime/json/JsonConvert.h"

namespace savetest {
namespace {

namespace mc = MaroviaCommon;

std::string BuildingText(int32_t id, int32_t type) {
  return R"({"Id":)" + std::to_string(id) + R"(,"Type":)" + std::to_string(type) + R"(,"CompleteBuild":true,"Level":2})";
}

std::string VisitorText(int32_t id) { return R"({"Id":)" + std::to_string(id) + R"(,"RoleType":490001})"; }

TEST_F(SaveModelTest, AnEmptyOrNullRecordFileIsKeptAsideBeforeTheNewGameTakesItsPlace) {
  for (const char* text : {"", "null"}) {
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    engine::Debug::ClearCaptured();
    WriteText("PropertyPath", text);
    Boot();
    const auto kept = SaveFolder() / "PropertyPath.json.corrupt";
    ASSERT_TRUE(std::filesystem::exists(kept)) << "'" << text << "'";
    EXPECT_EQ(ReadText(kept), text);
    EXPECT_TRUE(engine::Debug::CapturedContains("'PropertyPath' is unreadable", engine::LogType::Warning)) << text;
    // The new game's record is written beside it, not over it.
    EXPECT_EQ(sys::ParseJson(ReadText(FileOf("PropertyPath")))["Diamond"].get<int>(), 40) << text;
  }
}

TEST_F(SaveModelTest, ADamagedIndexIsRebuiltFromTheRecordsPresent) {
  struct Case {
    const char* name;
    const char* buildingList;  // null: the file is absent
    const char* visitorIds;
  };
  const Case cases[] = {
      {"an unknown key", R"({"AllBuildingDic":{"Bogus":[],"Cinema":[]}})", R"({"AllIds":[1,"x"]})"},
      {"not JSON", R"({"AllBuildingDic":{)", "[1,"},
      {"emptied", "", ""},
      {"absent", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    engine::Debug::ClearCaptured();
    WriteText("BuildingDataPath_102003", BuildingText(102003, 3));
    WriteText("BuildingDataPath_200000", BuildingText(200000, 901));
    WriteText("BuildingEmployeeDataPath_102003", R"({"BId":102003})");  // not a building record
    WriteText("VisitorDataPath_1", VisitorText(1));
    WriteText("VisitorDataPath_12", VisitorText(12));
    WriteText("VisitorDataPath_x", VisitorText(3));  // not a visitor key
    if (c.buildingList) WriteText("BuildingListPath", c.buildingList);
    if (c.visitorIds) WriteText("VisitorIdDataPath", c.visitorIds);
    auto& model = Boot();
    const auto& list = model.BuildingListSaveData->AllBuildingDic;
    EXPECT_EQ(list.At(mc::BuildingType::Cinema), std::vector<int32_t>{102003}) << c.name;
    EXPECT_EQ(list.At(mc::BuildingType::Foredeck), std::vector<int32_t>{200000}) << c.name;
    EXPECT_EQ(model.VisitorIdSaveData->AllIds, (std::vector<int32_t>{1, 12})) << c.name;
    EXPECT_TRUE(engine::Debug::CapturedContains("rebuilt from the 2 building records", engine::LogType::Warning)) << c.name;
    EXPECT_TRUE(engine::Debug::CapturedContains("rebuilt from the 2 visitor records", engine::LogType::Warning)) << c.name;
    // Saved at once, so the next start reads the index again.
    EXPECT_NE(ReadText(FileOf("BuildingListPath")).find("\"Cinema\":[102003]"), std::string::npos) << c.name;
    EXPECT_EQ(ReadText(FileOf("VisitorIdDataPath")), R"({"AllIds":[1,12]})") << c.name;
  }
}

// A well-formed object that holds none of the record's members is no record the game wrote: read
// as it is it would be a new game's property worse than a new game, or an index that drops every
// building or passenger while their records stay on disk.
TEST_F(SaveModelTest, ARecordHoldingNoneOfItsMembersIsKeptAsideAsUnreadable) {
  struct Case {
    const char* key;
    const char* text;
  };
  const Case cases[] = {
      {"PropertyPath", "{}"},
      {"PropertyPath", R"({"Gold":5})"},
      {"BuildingListPath", "{}"},
      {"VisitorIdDataPath", "{}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.text);
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    engine::Debug::ClearCaptured();
    WriteText("BuildingDataPath_102003", BuildingText(102003, 3));
    WriteText("VisitorDataPath_1", VisitorText(1));
    WriteText(c.key, c.text);
    auto& model = Boot();
    EXPECT_EQ(ReadText(SaveFolder() / (std::string(c.key) + ".json.corrupt")), c.text);
    EXPECT_TRUE(engine::Debug::CapturedContains("it holds none of its members", engine::LogType::Warning));
    EXPECT_EQ(model.GetDiamond(), 40) << "the new game's currencies, or the saved ones";
    EXPECT_EQ(model.BuildingListSaveData->AllBuildingDic.At(mc::BuildingType::Cinema), std::vector<int32_t>{102003});
    EXPECT_EQ(model.VisitorIdSaveData->AllIds, std::vector<int32_t>{1});
  }
  // A record the game wrote with its defaults is read as it is.
  Shutdown();
  engine::Debug::ClearCaptured();
  WriteText("SettleSaveDataPath", sys::DumpJson(sys::ToJson(Marovia::SettleSaveData{})));
  Boot();
  EXPECT_FALSE(engine::Debug::CapturedContains("none of its members", engine::LogType::Warning));
}

TEST_F(SaveModelTest, AStaffRecordNamingAnotherBuildingIsKeptAsideNotWrittenOverThatBuilding) {
  WriteText("BuildingEmployeeDataPath_102003", R"({"BId":102008})");
  WriteText("BuildingEmployeeDataPath_102008", R"({"BId":102008,"maxLvReward":1})");
  auto& model = Boot();
  EXPECT_EQ(model.LoadBuildingEmployeeData(102003), nullptr);
  EXPECT_EQ(ReadText(SaveFolder() / "BuildingEmployeeDataPath_102003.json.corrupt"), R"({"BId":102008})");
  EXPECT_TRUE(engine::Debug::CapturedContains("it names building 102008", engine::LogType::Warning));
  auto staff = model.LoadBuildingEmployeeData(102008);
  ASSERT_NE(staff, nullptr);
  EXPECT_EQ(staff->maxLvReward, Marovia::MaxLvAutomatedReward::Receive);
}

// A full disk mid-frame can leave an index and the records it lists out of step; the next start
// puts them back in step without inventing what was kept aside.
TEST_F(SaveModelTest, AnIndexThatReadsIsCheckedAgainstTheRecordsBothWays) {
  moreServices = [](SaveScope& s) {
    s.assets->ParseBuildingConfig(
        R"([{"Id":102003,"Floor":1,"BType":3},{"Id":102008,"Floor":1,"BType":3},{"Id":102009,"Floor":1,"BType":3},)"
        R"({"Id":102010,"Floor":1,"BType":3}])");
  };
  WriteText("BuildingListPath", R"({"AllBuildingDic":{"Cinema":[102003,102008,102010]}})");
  WriteText("BuildingDataPath_102003", BuildingText(102003, 3));
  WriteText("BuildingDataPath_102009", BuildingText(102009, 3));  // built, the list's save lost
  std::ofstream(SaveFolder() / "BuildingDataPath_102010.json.corrupt") << "{";  // kept aside at an earlier start
  WriteText("VisitorIdDataPath", R"({"AllIds":[1]})");
  WriteText("VisitorDataPath_1", VisitorText(1));
  WriteText("VisitorDataPath_12", VisitorText(12));  // boarded, the list's save lost
  auto& model = Boot();
  EXPECT_EQ(model.BuildingListSaveData->AllBuildingDic.At(mc::BuildingType::Cinema),
            (std::vector<int32_t>{102003, 102008, 102010, 102009}));
  EXPECT_EQ(model.VisitorIdSaveData->AllIds, (std::vector<int32_t>{1, 12}));
  // The listed building whose record never reached the disk stands as it did when first placed.
  auto rebuilt = model.LoadBuildingData(102008);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_TRUE(rebuilt->CompleteBuild);
  EXPECT_EQ(rebuilt->Type, mc::BuildingType::Cinema);
  EXPECT_EQ(model.LoadBuildingData(102010), nullptr) << "its record waits aside, unrecovered";
  EXPECT_EQ(model.LoadBuildingData(102003)->Level, 2);
  Shutdown();
  // Both indexes are saved so.
  EXPECT_NE(ReadText(FileOf("BuildingListPath")).find("102009"), std::string::npos);
  EXPECT_EQ(ReadText(FileOf("VisitorIdDataPath")), R"({"AllIds":[1,12]})");
}

TEST_F(SaveModelTest, ANewGameHasNoIndexToRebuild) {
  auto& model = Boot();
  EXPECT_TRUE(model.VisitorIdSaveData->AllIds.empty());
  EXPECT_FALSE(engine::Debug::CapturedContains("rebuilt", engine::LogType::Warning));
  EXPECT_FALSE(std::filesystem::exists(FileOf("VisitorIdDataPath")));
}

TEST_F(SaveModelTest, ABuildingRecordContradictingItsKeyOrItsRowIsKeptAsideAsUnreadable) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"another building's id", BuildingText(102008, 3)},
      {"another kind than its row", BuildingText(102003, 0)},
      {"no id or kind at all", "{}"},
  };
  for (const Case& c : cases) {
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    engine::Debug::ClearCaptured();
    WriteText("BuildingDataPath_102003", c.text);
    auto& model = Boot();
    scope->assets->ParseBuildingConfig(R"([{"Id":102003,"Floor":1,"BType":3},{"Id":102008,"Floor":1,"BType":3}])");
    EXPECT_EQ(model.LoadBuildingData(102003), nullptr) << c.name;
    EXPECT_EQ(ReadText(SaveFolder() / "BuildingDataPath_102003.json.corrupt"), c.text) << c.name;
    EXPECT_FALSE(std::filesystem::exists(FileOf("BuildingDataPath_102003"))) << c.name;
    EXPECT_TRUE(engine::Debug::CapturedContains("'BuildingDataPath_102003' is unreadable", engine::LogType::Warning))
        << c.name;
  }
  // A record that agrees with both is read as it is.
  WriteText("BuildingDataPath_102008", BuildingText(102008, 3));
  auto record = Model().LoadBuildingData(102008);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->Level, 2);
}

TEST_F(SaveModelTest, ValuesNoGameWritesAreBroughtIntoRangeWhenRead) {
  WriteText("PropertyPath",
            R"({"Coin":{"TempValue":5.0,"Unit":0},"Lv":0,"Exp":50,"Diamond":-7,"Oil":-3,"MaxOil":-1})");
  WriteText("SailingPath", R"({"SailMark":false,"IsAtWharf":false,"DuaTime":600.0,"SailingTotalTimer":-900.0})");
  auto& model = Boot();
  const auto& p = *model.PropertySaveData;
  EXPECT_EQ(p.Lv, 1);
  EXPECT_EQ(p.Exp, 0);
  EXPECT_EQ(p.Diamond, 0);
  EXPECT_EQ(p.Oil, 0);
  EXPECT_EQ(p.MaxOil, 0);
  EXPECT_TRUE(engine::Debug::CapturedContains("Saved PropertyPath.Diamond -7 is out of range; read as 0",
                                              engine::LogType::Warning));
  auto& sailing = *model.SailingSaveData;
  sailing.RefreshResidueTime();
  EXPECT_EQ(sailing.ResidueTime(), 600.0f);  // never more than the whole voyage
  // Written back, so the next start reads them in range.
  EXPECT_EQ(sys::ParseJson(ReadText(FileOf("PropertyPath")))["Diamond"].get<int>(), 0);
  EXPECT_EQ(sys::ParseJson(ReadText(FileOf("SailingPath")))["SailingTotalTimer"].get<float>(), 0.0f);
}

TEST_F(SaveModelTest, EachValueBroughtIntoRangeIsLogged) {
  struct Case {
    const char* key;
    const char* text;
    const char* line;
    std::function<bool(const Marovia::MaroviaSaveModel&)> fixed;
  };
  const std::string coin = R"("Coin":{"TempValue":5.0,"Unit":0},)";
  const Case cases[] = {
      {"PropertyPath", R"({"Lv":3,"Exp":-5,"Diamond":0})", "PropertyPath.Exp -5",
       [](const auto& m) { return m.PropertySaveData->Exp == 0; }},
      {"PropertyPath", R"({"Lv":3,"Diamond":0,"EmployeeCertificate":-2})", "PropertyPath.EmployeeCertificate -2",
       [](const auto& m) { return m.PropertySaveData->EmployeeCertificate == 0; }},
      {"PropertyPath", R"({"Lv":9999,"Diamond":0})", "PropertyPath.Lv 9999 is above the level table",
       [](const auto& m) { return m.PropertySaveData->Lv < 9999; }},
      // Timed in ticks, such a voyage overflows every frame and never ends.
      {"SailingPath", R"({"SailMark":false,"IsAtWharf":false,"DuaTime":1e30})", "SailingPath.DuaTime",
       [](const auto& m) { return m.SailingSaveData->DuaTime == 30.0f * 86400.0f; }},
      // It would arrive at no port, send every passenger off and count a voyage.
      {"SailingPath", R"({"SailMark":true,"IsAtWharf":true,"EndPort":0})", "at the wharf with no destination",
       [](const auto& m) { return !m.SailingSaveData->SailMark && m.SailingSaveData->IsAtWharf; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    engine::Debug::ClearCaptured();
    std::string text = c.text;
    if (std::string(c.key) == "PropertyPath") text.insert(1, coin);
    WriteText(c.key, text);
    auto& model = Boot();
    EXPECT_TRUE(c.fixed(model));
    EXPECT_TRUE(engine::Debug::CapturedContains(c.line, engine::LogType::Warning));
  }
}

// A damaged guide record reads as a new player's: on a grown ship the intro would play again.
TEST_F(SaveModelTest, ADamagedGuideRecordOnAGrownShipCountsEveryGuideSeen) {
  struct Case {
    int32_t level;
    bool seen;
  };
  for (const Case& c : {Case{8, true}, Case{1, false}}) {
    SCOPED_TRACE(c.level);
    Shutdown();
    std::filesystem::remove_all(SaveFolder());
    WriteText("PropertyPath", R"({"Coin":{"TempValue":5.0,"Unit":0},"Lv":)" + std::to_string(c.level) + R"(,"Diamond":0})");
    WriteText("TutorialDataPath", R"({"Plot":tru)");
    auto& model = Boot();
    EXPECT_EQ(model.TutorialData->Plot, c.seen);
    EXPECT_EQ(model.TutorialData->BuildRestaurant, c.seen);
    EXPECT_TRUE(std::filesystem::exists(SaveFolder() / "TutorialDataPath.json.corrupt"));
  }
}

TEST_F(SaveModelTest, ValuesTheGameWritesItselfStayAsTheyAre) {
  // Fuel granted past the tank's size (rewards may overfill it).
  WriteText("PropertyPath", R"({"Coin":{"TempValue":5.0,"Unit":0},"Lv":3,"Exp":50,"Diamond":9,"Oil":45,"MaxOil":30})");
  auto& model = Boot();
  EXPECT_EQ(model.PropertySaveData->Oil, 45);
  EXPECT_EQ(model.PropertySaveData->Lv, 3);
  EXPECT_EQ(model.PropertySaveData->Exp, 50);
  EXPECT_FALSE(engine::Debug::CapturedContains("out of range", engine::LogType::Warning));
}

TEST_F(SaveModelTest, ALevelMissingFromTheLevelTableIsReportedAndKeepsItsExperience) {
  WriteText("PropertyPath", R"({"Coin":{"TempValue":5.0,"Unit":0},"Lv":2,"Exp":10,"Diamond":0})");
  auto& model = Boot();
  engine::Debug::ClearCaptured();
  scope->assets->ParseTable("LevelExpConfig", R"([{"Level":1,"ExpDemand":100},{"Level":3,"ExpDemand":-1}])");
  EXPECT_TRUE(engine::Debug::CapturedContains("\"LevelExpConfig\": no row for the levels 2 below the highest, 3",
                                              engine::LogType::Error));
  int levelUps = 0;
  model.ListenLevelUp({this, "t"}, [&](int32_t) { ++levelUps; });
  EXPECT_FALSE(model.AddExp(40, false));
  EXPECT_EQ(model.GetLv(), 2);
  EXPECT_EQ(model.GetLvExp(), 50);  // not zeroed as at the highest level
  EXPECT_EQ(levelUps, 0);

  // Reaching a missing level keeps the surplus too.
  model.PropertySaveData->Lv = 1;
  model.PropertySaveData->Exp = 90;
  EXPECT_TRUE(model.AddExp(30, false));
  EXPECT_EQ(model.GetLv(), 2);
  EXPECT_EQ(model.GetLvExp(), 20);
}

}  // namespace
}  // namespace savetest
