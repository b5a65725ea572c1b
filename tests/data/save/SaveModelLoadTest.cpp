// Loading and saving of the save model's records: a new game, a restored game (every key round-trips
// in SaveModelKeysTest.cpp).
#include <gtest/gtest.h>

#include <functional>

#include "common/i18n/I18n.h"
#include "common/records/ActivityRecords.h"
#include "common/records/MergeRecords.h"
#include "common/time/TimeSystem.h"
#include "data/records/BuildingRecords.h"
#include "data/records/CounterRecords.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/SaveModelFixture.h"
#include "engine/core/Debug.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "platform/android/Vibration.h"
#include "runtime/json/JsonConvert.h"
#include "voyage/sailing/SailingManager.h"
#include "progression/wheel/RewardWheelManager.h"

namespace savetest {
namespace {

using Marovia::MaroviaSaveModel;
namespace mc = MaroviaCommon;

// The order in which the start-up reads the files: every key has an empty file (read, found
// empty, given its default), so the file layer sees each read, and the writes of the steps that
// follow a key land between the reads.
TEST_F(SaveModelTest, KeysAreLoadedInTheirOrder) {
  // The order matters because steps between the reads use records loaded earlier: the voyage's
  // start after SailingPath writes the port record, which was read two keys before it.
  const std::vector<std::string> startup = {
      "BuildingListPath", "PropertyPath", "PortBuildingDataPath", "VisitorIdDataPath", "SailingPath",
      "TutorialDataPath", "ShopAdDataPath", "VisitorEventSaveDataPath", "SettleSaveDataPath", "UserSettingsDataPath",
      "SpeedUpSaveDataPath", "RoleCollectionListSaveDataPath", "MaroviaSkinSaveDataPath",
      "RoleCollectedRewardSaveDataPath", "PortCollectedRewardSaveDataPath", "EventCollectedRewardSaveDataPath",
      "FindGoodsCollectedRewardSaveDataPath", "StatisticalPath", "MissionDataPath", "SolicitingSaveDataDataPath",
      "DIYAdjustSaveData", "CollectProgressSaveDataPath", "PortCollectRedMarkSaveDataPath", "StoreIAPDataPath",
      "EventCollectRedMarkSaveDataPath", "FindGoodsCollectRedMarkSaveDataPath", "RewardWheelDataSaveDataPath",
      "SignDaySaveDataPath", "PassCardSaveDataPath", "LockRubbishAreaDataPath", "AdjustUserKeySaveDataPath",
      "LobbyMgrListDataPath", "GuestLotterySaveDataPath"};
  const std::vector<std::string> activity = {"ActivityCarouselSaveDataPath", "OpenGridActivitySaveDataPath",
                                             "PuzzleMatchSaveDataPath",      "LeaderboardSaveDataPath",
                                             "JigsawPuzzleSaveDataPath",     "BuildingMergeSaveDataPath",
                                             "MergeActivitySaveDataPath"};
  for (const auto& key : startup) WriteText(key, "");
  for (const auto& key : activity) WriteText(key, "");
  // The player chose Chinese; the wheel was last turned on an earlier day.
  WriteText("UserSettingsDataPath", R"({"LanguageFlag":40,"OpenBgm":true,"OpenSound":true,"OpenShake":true})");
  WriteText("RewardWheelDataSaveDataPath", R"({"RecordDate":"2026-03-10T00:00:00"})");
  // Set before Boot, which hands it to the scope. These two managers cause the sailing, port and
  // wheel writes expected below; FirstRunWritesOnlyTheNewGameRecords starts without them and finds
  // none of those files.
  moreServices = [](SaveScope& s) {
    s.Register(std::make_shared<Marovia::SailingManager>()).As<Vosk::IExecutor, Vosk::ITick>();
    s.Register(std::make_shared<Marovia::RewardWheelManager>()).As<Vosk::IExecutor, Vosk::IUpdate>();
  };
  std::vector<std::string> ops;
  std::vector<std::string> languageAtRead;
  const std::string folder = SaveFolder().string() + "/";
  engine::FileSystem::SetFaultHook([&](engine::FileOp op, const std::string& path) {
    // rfind at position 0 is a starts-with test. Files outside the save folder, and operations
    // other than read and write, stay out of the list.
    if (path.rfind(folder, 0) != 0 || (op != engine::FileOp::Read && op != engine::FileOp::Write)) return false;
    std::string key = path.substr(folder.size());
    // PropertyPath.json becomes PropertyPath.
    key = key.substr(0, key.rfind(".json"));
    ops.push_back((op == engine::FileOp::Read ? "read " : "write ") + key);
    // Noted on reads alone, so index 0 belongs to the first key and index 16 to the seventeenth,
    // whatever writes lie between.
    if (op == engine::FileOp::Read) languageAtRead.push_back(StagioSDK::I18n::Instance().CurrentLanguageExtend().Name);
    // False reports no fault, so the real read or write goes on.
    return false;
  });
  StagioSDK::I18n::Init(StagioSDK::SystemLanguageExtend::English());
  Boot();
  // The hook holds references to this test's locals, so it has to be removed before they go; a
  // file access during TearDown would otherwise reach dead vectors.
  engine::FileSystem::SetFaultHook(nullptr);

  // Built from the key lists, with the writes put in after the read that leads to them. Around the
  // voyage this gives: read SailingPath, write SailingPath twice, write PortBuildingDataPath, read
  // TutorialDataPath.
  std::vector<std::string> expected;
  for (const auto& key : startup) {
    expected.push_back("read " + key);
    // The new game's property and lobby records and the wheel's new day.
    if (key == "PropertyPath" || key == "RewardWheelDataSaveDataPath" || key == "LobbyMgrListDataPath")
      expected.push_back("write " + key);
    // The voyage's start-up: the assistants' last amounts, the start port, then the port
    // records' defaults.
    if (key == "SailingPath")
      expected.insert(expected.end(), {"write SailingPath", "write SailingPath", "write PortBuildingDataPath"});
  }
  for (const auto& key : activity) {
    expected.push_back("read " + key);
    if (key == "OpenGridActivitySaveDataPath") expected.push_back("write " + key);
  }
  EXPECT_EQ(ops, expected);
  // The player's language is taken after key 17, before key 18 is read.
  ASSERT_EQ(languageAtRead.size(), startup.size() + activity.size());
  // The user settings are the tenth read, yet the language is still English at the seventeenth,
  // FindGoodsCollectedRewardSaveDataPath. The eighteenth is StatisticalPath.
  EXPECT_EQ(languageAtRead[16], "English");
  EXPECT_EQ(languageAtRead[17], "ChineseSimplified");

  EXPECT_EQ(MaroviaSaveModel::BuildingDataSaveKey(12), "BuildingDataPath_12");
  EXPECT_EQ(MaroviaSaveModel::BuildingEmployeeDataSaveKey(7), "BuildingEmployeeDataPath_7");
  // The id is appended as a signed number, so a negative one keeps its minus sign.
  EXPECT_EQ(MaroviaSaveModel::VisitorInfoSaveKey(-3), "VisitorDataPath_-3");
}

// The folder starts empty and no further services are registered, so the files found here come
// from the usual services' own start.
TEST_F(SaveModelTest, FirstRunWritesOnlyTheNewGameRecords) {
  auto& model = Boot();
  EXPECT_EQ(SavedKeys(), (std::vector<std::string>{"LobbyMgrListDataPath.json", "OpenGridActivitySaveDataPath.json",
                                                   "PropertyPath.json"}));
  auto saved = sys::ParseJson(ReadText(FileOf("PropertyPath")));
  EXPECT_EQ(saved["Coin"]["TempValue"].get<double>(), 1.5);  // 1500 = 1.5 k
  EXPECT_EQ(saved["Coin"]["Unit"].get<int>(), 1);
  EXPECT_EQ(saved["Diamond"].get<int>(), 40);
  EXPECT_EQ(saved["EmployeeCertificate"].get<int>(), 6);
  EXPECT_EQ(saved["Lv"].get<int>(), 1);
  EXPECT_EQ(saved["Exp"].get<int>(), 0);
  EXPECT_EQ(saved["BuildEnengineer"].get<int>(), 1);
  EXPECT_EQ(saved["Oil"].get<int>(), 0);

  auto lobby = sys::ParseJson(ReadText(FileOf("LobbyMgrListDataPath")));
  ASSERT_EQ(lobby["LobbyMgrDic"].size(), 3u);
  for (const char* floor : {"1", "2", "3"}) {
    EXPECT_EQ(lobby["LobbyMgrDic"][floor]["FloorId"].get<int>(), std::stoi(floor));
    EXPECT_EQ(lobby["LobbyMgrDic"][floor]["Lv"].get<int>(), 1);
  }
  auto grid = sys::ParseJson(ReadText(FileOf("OpenGridActivitySaveDataPath")));
  EXPECT_EQ(grid["OpenBoxState"].size(), 5u);

  // Defaults in memory for the rest; the absent merge-activity record stays absent.
  EXPECT_EQ(model.GetCoin(), Marovia::BigNum(1500));
  EXPECT_TRUE(model.SailingSaveData->IsAtWharf);
  ASSERT_TRUE(model.ShopAdData->dateTimeEx);
  EXPECT_EQ(model.ShopAdData->dateTimeEx->DateTime(), Marovia::TimeSystem::GetLocalTime());
  ASSERT_TRUE(model.SpeedUpSaveData->ADDateTime);
  ASSERT_TRUE(model.VisitorEventSaveData->PerformCountDic);
  ASSERT_TRUE(model.ActivityCarouselSaveData->EnterActivityDateDic);
  EXPECT_FALSE(model.MergeActivityData);
  EXPECT_EQ(model.VisitorId(), 0);
}

// The new game's 1500 coins, 40 diamonds and 0 experience become 2000, 42 and 30. The Add calls
// need no separate save; the lobby level is a plain field, so it is saved by hand.
TEST_F(SaveModelTest, SecondRunRestoresTheRecords) {
  auto& first = Boot();
  first.AddCoin(500, mc::AddPropertyType::Task, true, "");
  first.AddDiamond(2, mc::AddPropertyType::Task, false, "");
  first.AddExp(30, false);
  first.LobbyMgrListData->LobbyMgrDic.At(2)->Lv = 4;
  first.SaveLobbyMgrListData();
  // Taken after the last change and before the second start, so a difference found later comes
  // from that start.
  const std::string propertyFile = ReadText(FileOf("PropertyPath"));

  auto& second = Boot();
  EXPECT_EQ(second.GetCoin(), Marovia::BigNum(2000));
  EXPECT_EQ(second.GetDiamond(), 42);
  EXPECT_EQ(second.GetLvExp(), 30);
  EXPECT_EQ(second.LobbyMgrListData->LobbyMgrDic.At(2)->Lv, 4);
  // Nothing is rewritten by a start that finds its records.
  EXPECT_EQ(ReadText(FileOf("PropertyPath")), propertyFile);
}

// Each row rewrites the settings file and starts again. A flag the game does not offer, 9 or
// 987654, gives way to English in the model and in the file, while an offered one stays as stored.
// The Malay row shows that record and texts can differ: the record keeps Malay, but the texts are
// English for want of a table.
TEST_F(SaveModelTest, StoredLanguageTheGameDoesNotOfferBecomesEnglish) {
  struct Case {
    const char* name;
    int32_t stored;
    const char* expected;  // the language the record holds after the start
    bool saved;            // the record was written again
    const char* shown;     // the texts' language (only English and Chinese have tables here)
  };
  const std::vector<Case> cases = {
      {"a device language the game does not offer", 9 /* Dutch */, "English", true, "English"},
      {"no language at all", 987654, "English", true, "English"},
      {"an offered extended language", 0x0F000002 /* Malay */, "Malay", false, "English"},
      {"an offered language", 40 /* ChineseSimplified */, "ChineseSimplified", false, "ChineseSimplified"},
  };
  for (const Case& c : cases) {
    // OpenBgm is false in each row, so the check below shows that replacing the language keeps the
    // rest of the record.
    const std::string stored = R"({"LanguageFlag":)" + std::to_string(c.stored) +
                               R"(,"OpenBgm":false,"OpenSound":true,"OpenShake":true})";
    WriteText("UserSettingsDataPath", stored);
    auto& model = Boot();
    const int32_t expected = StagioSDK::SystemLanguageExtend::Find(c.expected)->Flag();
    EXPECT_EQ(model.UserSettings->LanguageFlag, expected) << c.name;
    EXPECT_FALSE(model.UserSettings->OpenBgm) << c.name;
    auto saved = sys::ParseJson(ReadText(FileOf("UserSettingsDataPath")));
    EXPECT_EQ(saved["LanguageFlag"].get<int>(), c.saved ? expected : c.stored) << c.name;
    EXPECT_EQ(StagioSDK::I18n::Instance().CurrentLanguageExtend().Name, c.shown) << c.name;
  }
}

TEST_F(SaveModelTest, DeviceWithoutVibrationReadsShakeOffWithoutSaving) {
  platform::Vibration::SetHasVibrator(false);
  const std::string stored = R"({"LanguageFlag":10,"OpenBgm":true,"OpenSound":true,"OpenShake":true})";
  WriteText("UserSettingsDataPath", stored);
  auto& model = Boot();
  EXPECT_FALSE(model.UserSettings->OpenShake);
  // The file still says true, so a start on a device without a vibrator does not lose the player's
  // choice.
  EXPECT_EQ(ReadText(FileOf("UserSettingsDataPath")), stored);
}

TEST_F(SaveModelTest, VisitorCounterComesFromThePreference) {
  engine::PlayerPrefs::SetInt("VisitorIdKey", 41);
  auto& model = Boot();
  EXPECT_EQ(model.VisitorId(), 41);
  // The counter is raised first and then returned, and the preference follows at once: 41 gives 42
  // in both places.
  EXPECT_EQ(model.CreateNewVisitorId(), 42);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VisitorIdKey"), 42);
}

// 2147483647 is the largest int32_t, so adding 1 to it would overflow. The id after it is 1 and
// not 0, which is the counter's value in a game that has made no visitor.
TEST_F(SaveModelTest, VisitorCounterWrapsAfterTheLargestId) {
  engine::PlayerPrefs::SetInt("VisitorIdKey", 2147483646);
  auto& model = Boot();
  EXPECT_EQ(model.CreateNewVisitorId(), 2147483647);
  EXPECT_EQ(model.CreateNewVisitorId(), 1);
  // A counter stored at the largest id also goes on at 1.
  engine::PlayerPrefs::SetInt("VisitorIdKey", 2147483647);
  EXPECT_EQ(Boot().CreateNewVisitorId(), 1);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("VisitorIdKey"), 1);
}

// Without the global settings a new game has nothing to start with: its record of zeros is not
// written, so the next start that has the settings makes the real one.
TEST_F(SaveModelTest, MissingGlobalSettingsLeaveTheNewGameRecordUnwritten) {
  // Replaces the folder SetUp chose. The unload after it is needed too, or settings already held
  // in memory could still be found.
  engine::Application::SetAssetsPath((TempDir() / "no-assets").string());
  engine::Resources::UnloadUnusedAssets();
  auto& model = Boot();
  EXPECT_TRUE(engine::Debug::CapturedContains("No global settings", engine::LogType::Error));
  EXPECT_EQ(model.GetCoin(), Marovia::BigNum(0));
  // The coins count in memory, but they must not reach the disk: the next start would take a file
  // holding 10 coins for a real game and restore it.
  model.AddCoin(10, mc::AddPropertyType::Task, false, "");
  EXPECT_EQ(model.GetCoin(), Marovia::BigNum(10));
  EXPECT_FALSE(std::filesystem::exists(FileOf("PropertyPath")));

  engine::Application::SetAssetsPath(Fixture("data/save").string());
  engine::Resources::UnloadUnusedAssets();
  // No file was left behind, so this start makes a new game with 1500 coins, and the 10 added
  // before are gone.
  EXPECT_EQ(Boot().GetCoin(), Marovia::BigNum(1500));
  EXPECT_TRUE(std::filesystem::exists(FileOf("PropertyPath")));
}

TEST_F(SaveModelTest, StopSavingFreezesEveryFile) {
  auto& model = Boot();
  const std::string before = ReadText(FileOf("PropertyPath"));
  // Set after Boot, because the new game's own write must happen first to leave a file to compare
  // with.
  scope->storage->StopSaving = true;
  model.AddCoin(10, mc::AddPropertyType::Task, false, "");
  // A first run writes no tutorial file, so one found below could come only from this call.
  model.SaveTutorialData();
  EXPECT_EQ(ReadText(FileOf("PropertyPath")), before);
  EXPECT_FALSE(std::filesystem::exists(FileOf("TutorialDataPath")));
  // Stopping affects the files and not the records: memory holds 1500 + 10, while the file is
  // unchanged.
  EXPECT_EQ(model.GetCoin(), Marovia::BigNum(1510));
}

TEST_F(SaveModelTest, EntityRecordsAbsentOrRemovedReadAsNull) {
  auto& model = Boot();
  // Records kept for one id get no default: without a file the loaders answer null, so a caller
  // has to check the pointer.
  EXPECT_FALSE(model.LoadBuildingData(5));
  EXPECT_FALSE(model.LoadBuildingEmployeeData(5));
  EXPECT_FALSE(model.GetEmployeeSaveData(5, 1));
  auto v = std::make_shared<Marovia::VisitorInfo>();
  v->Id = 8;
  model.SaveVisitorInfo(v);
  // The visitor's record and the list of ids are stored apart, so both are filled here, and the
  // removal below must clear both.
  model.AddNewVisitorId(8);
  model.RemoveVisitorInfo(8, true);
  EXPECT_FALSE(std::filesystem::exists(FileOf("VisitorDataPath_8")));
  EXPECT_FALSE(model.VisitorIdSaveData->Contains(8));
  model.RemoveVisitorInfo(8, false);  // no file: nothing happens
}

// Each call adds to the record and writes it: 250 + 250 = 500, both in the object passed in and in
// the one loaded back. A call that replaced the amount would leave 250.
TEST_F(SaveModelTest, StoreCoinOfABuildingIsAddedAndSaved) {
  auto& model = Boot();
  auto b = std::make_shared<Marovia::BuildingSaveData>(40, mc::BuildingType::Restaurant);
  model.SaveBuildingStoreCoin(b, 250);
  model.SaveBuildingStoreCoin(b, 250);
  EXPECT_EQ(b->StoreCoin, Marovia::BigNum(500));
  EXPECT_EQ(model.LoadBuildingData(40)->StoreCoin, Marovia::BigNum(500));
}

}  // namespace
}  // namespace savetest
