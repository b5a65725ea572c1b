/*
 * Runs the game's utility functions against JSON files on disk, stored preferences and simulated
 * device state. The save tests hand a storage system to the Utils calls, then read back through
 * the same calls or straight from the files: version-checked saves land in SaveData, remote-asset
 * saves in RemoteAsset. The tests of the direct readers write those files by hand, so the paths
 * and keys used here must match the ones Utils looks for. Some answers are cached in static state,
 * which is why a test that needs a second, different answer has to reset that state first. The
 * remaining tests cover version comparison, conversions and random choices.
 */
#include <filesystem>
#include <fstream>

#include "common/i18n/I18n.h"
#include "common/records/SavedRecords.h"
#include "common/utils/Utils.h"
#include "data/records/ProfileRecords.h"
#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/support/ScopeFixtures.h"
#include "platform/sim/DeviceIdentifierSim.h"
#include "runtime/json/JsonFields.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

// Level defaults to 1, a value that no test saves, so reading back 5 or 7 shows that the data came
// from storage and not from a default-constructed record.
struct Sample {
  int32_t Level = 1;
  SYS_JSON_FIELDS(Sample, Level)
};

class UtilsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    engine::Debug::SetEcho(false);
    storage = std::make_shared<Vosk::StorageSystem>();
  }
  // Creates the parent folders first because an ofstream does not make them. Opening the stream
  // truncates, so a second call with the same path replaces the file. The stream is a temporary
  // and closes at the end of the statement, so the text is on disk before the next read.
  static void WriteFile(const std::string& relative, const std::string& text) {
    std::filesystem::path p = engine::Application::persistentDataPath() + "/" + relative;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  std::shared_ptr<Vosk::StorageSystem> storage;
};

TEST_F(UtilsTest, RecordsAreFilesAndStopSavingStopsOnlyThem) {
  EXPECT_TRUE(Utils::IsStorageByFile());
  Utils::SaveDataByVer(*storage, "UserDataPath", Sample{5});
  EXPECT_TRUE(std::filesystem::exists(engine::Application::persistentDataPath() + "/SaveData/UserDataPath.json"));
  EXPECT_TRUE(Utils::HasKey(*storage, "UserDataPath"));
  EXPECT_EQ(Utils::ReadDataByVer<Sample>(*storage, "UserDataPath").Level, 5);
  // Read as a shared pointer, a missing record comes back as null, which lets a caller tell "no
  // record" from a record with default values.
  EXPECT_FALSE(Utils::ReadDataByVer<std::shared_ptr<Sample>>(*storage, "Missing"));

  storage->StopSaving = true;
  // The save of 9 is dropped silently, so the stored 5 must survive. The remote-asset save below
  // goes through although the flag is still set.
  Utils::SaveDataByVer(*storage, "UserDataPath", Sample{9});
  EXPECT_EQ(Utils::ReadDataByVer<Sample>(*storage, "UserDataPath").Level, 5);
  Utils::SaveDataByRemoteAsset(*storage, "Packs", Sample{7});
  EXPECT_EQ(Utils::ReadDataByRemoteAsset<Sample>(*storage, "Packs").Level, 7);

  // StopSaving is still on here: it holds back neither the delete nor the key lookup.
  Utils::DeleteDataByVer(*storage, "UserDataPath");
  EXPECT_FALSE(Utils::HasKey(*storage, "UserDataPath"));
}

TEST_F(UtilsTest, WithTheBundledStorageSettingsSavesReachTheDiskAndTheDirectReadersSeeThem) {
  std::shared_ptr<Vosk::StorageSystem> bundled;
  auto scope = vosktest::Build<vosktest::RootScope>(nullptr, "Main", [&bundled](vosktest::RootScope& s) {
    s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
    // Created inside the callback, after the settings model is registered, and captured by
    // reference so that the test keeps its own handle to the system the scope runs.
    bundled = std::make_shared<Vosk::StorageSystem>();
    s.Register(bundled).As<Vosk::ISystem, Vosk::IFixedUpdate>();
  });
  // An assert and not an expect, because the checks below only say something about delayed writing
  // if it is really switched on.
  ASSERT_TRUE(bundled->WriteBehind()) << "the bundled settings write behind";
  // Read from the files in the frame they were saved.
  auto restore = std::make_shared<RestoreSaveData>();
  restore->IsRestore = true;
  Utils::SaveDataByVer(*bundled, RestoreSaveData::SaveKey, restore);
  // No engine step has run since the save, so a record still waiting to be written would make this
  // answer false.
  EXPECT_TRUE(Utils::IsUserRestoreData());
  auto user = std::make_shared<UserData>();
  user->FirstVersion = "1.2.0";
  Utils::SaveDataByVer(*bundled, UserData::SaveKey, user);
  EXPECT_EQ(Utils::FirstVer(), "1.2.0");
  // Once saving stops, only the version-checked saves stop.
  bundled->StopSaving = true;
  // The odd version number is a marker: finding it in the profile file later would mean that the
  // stopped save got through.
  user->FirstVersion = "9.9.9";
  Utils::SaveDataByVer(*bundled, UserData::SaveKey, user);
  Utils::SaveDataByRemoteAsset(*bundled, "Packs", Sample{7});
  // The storage system is registered for fixed updates, so one step gives queued writes their turn
  // before the files are read.
  engine::Engine::Step(0.02f);
  const std::string root = engine::Application::persistentDataPath();
  // The whole text is compared, so the field name and the compact layout count too. A file that is
  // absent turns into "" and fails the check.
  EXPECT_EQ(engine::FileSystem::ReadAllText(root + "/RemoteAsset/Packs.json").value_or(""), R"({"Level":7})");
  EXPECT_EQ(engine::FileSystem::ReadAllText(root + "/SaveData/UserDataPath.json").value_or("").find("9.9.9"),
            std::string::npos);
  scope->Dispose();
}

TEST_F(UtilsTest, RestoreMarkIsReadFromItsFileAndKept) {
  EXPECT_FALSE(Utils::IsUserRestoreData());
  WriteFile("SaveData/RestoreSaveDataPath.json", R"({"IsRestore":true})");
  EXPECT_TRUE(Utils::IsUserRestoreData());
  // Replaces the good file with text that does not parse. The reader must not fall back to false,
  // or a damaged file would undo a restore mark already seen.
  WriteFile("SaveData/RestoreSaveDataPath.json", "{broken");
  EXPECT_TRUE(Utils::IsUserRestoreData());  // the value last read
}

// The order of sources is preference, then profile file, then application version. A profile that
// cannot be parsed counts as none and gives "1.0.0", but one that parses and merely lacks the
// field gives "", not the application version.
TEST_F(UtilsTest, FirstVersionFromThePreferenceTheFileOrTheApplication) {
  struct Case {
    const char* name;
    const char* preference;  // "" for none
    const char* file;        // null for no file
    const char* expected;
  };
  std::vector<Case> cases = {
      {"no profile: the application version", "", nullptr, "1.0.0"},
      {"the profile file", "", R"({"Version":"1.4.0","FirstVersion":"1.2.0"})", "1.2.0"},
      {"the preference comes first", R"({"FirstVersion":"0.9.0"})", R"({"FirstVersion":"1.2.0"})", "0.9.0"},
      {"an unreadable profile keeps the application version", "", "{broken", "1.0.0"},
      {"a profile without a first version", "", R"({"Version":"1.4.0"})", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // FirstVer keeps its first answer, so without this reset the "1.2.0" of the second row would
    // also be returned for the third, which expects "0.9.0". The echo, path and version settings
    // come after the reset so that it cannot undo them.
    sys::StaticState::ResetAll();
    engine::Debug::SetEcho(false);
    // A folder for each row keeps a profile written for one row from being found by another.
    engine::Application::SetPersistentDataPath((TempDir() / c.name).string());
    engine::Application::SetVersion("1.0.0");
    // The preference uses the same key as the profile record. An empty text skips the call, so the
    // key stays absent and is not stored as an empty value.
    if (*c.preference) engine::PlayerPrefs::SetString("UserDataPath", c.preference);
    if (c.file) WriteFile("SaveData/UserDataPath.json", c.file);
    EXPECT_EQ(Utils::FirstVer(), c.expected);
  }
}

TEST_F(UtilsTest, FirstVersionIsCachedOnceFound) {
  WriteFile("SaveData/UserDataPath.json", R"({"FirstVersion":"1.2.0"})");
  EXPECT_EQ(Utils::FirstVer(), "1.2.0");
  // The newer file must not be noticed: once a version is found, later changes on disk have no
  // effect until the static state is reset.
  WriteFile("SaveData/UserDataPath.json", R"({"FirstVersion":"2.0.0"})");
  EXPECT_EQ(Utils::FirstVer(), "1.2.0");
}

TEST_F(UtilsTest, IsChineseForEveryChineseVariantOnly) {
  struct Case {
    int32_t flag;
    bool chinese;
  };
  // 43 is false although 40 and 41 are true, so the check cannot be a plain "40 and above".
  for (auto c : std::vector<Case>{{6, true}, {40, true}, {41, true}, {10, false}, {43, false}, {0x0F000001, false}}) {
    SCOPED_TRACE(c.flag);
    // The language sits in a shared instance, so each row overwrites the one set by the row
    // before.
    StagioSDK::I18n::Instance().SetCurrentLanguageExtend(StagioSDK::SystemLanguageExtend::FromFlag(c.flag));
    EXPECT_EQ(Utils::IsChinese(), c.chinese);
  }
}

// Parts are compared as numbers, so 1.10 is newer than 1.9 although it sorts lower as text, and a
// missing part counts as zero, which makes 1.2 equal to 1.2.0. An empty version also gives 0, so
// that result does not prove that two versions are the same.
TEST_F(UtilsTest, CompareVersion) {
  struct Case {
    const char* a;
    const char* b;
    int32_t expected;
  };
  for (auto c : std::vector<Case>{{"1.2", "1.2.0", 0},
                                  {"1.2.1", "1.2", 1},
                                  {"1.10", "1.9", 1},
                                  {"1.9", "1.10", -1},
                                  {"1.2", "1.2.3", -1},
                                  {"", "2.0", 0},
                                  {"2.0", "2.0", 0},
                                  {"1.x", "1.0", 0}}) {
    EXPECT_EQ(Utils::CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}

TEST_F(UtilsTest, SmallHelpers) {
  auto color = Utils::GetColor("#FF8000");
  EXPECT_FLOAT_EQ(color.r, 1.0f);
  // Hex 80 is 128, giving 128 / 255, about 0.502. With no alpha digits in the text the colour is
  // opaque.
  EXPECT_FLOAT_EQ(color.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(color.b, 0.0f);
  EXPECT_FLOAT_EQ(color.a, 1.0f);
  EXPECT_EQ(Utils::ConvertUniversalShred(5), 2);
  EXPECT_DOUBLE_EQ(Utils::Distance({0, 0}, {3, 4}), 5.0);
  sys::DateTime t(2024, 3, 5, 7, 8, 9);
  EXPECT_EQ(Utils::ToShortDate(t), sys::DateTime(2024, 3, 5));
  // The round trip is exact because t holds whole seconds.
  EXPECT_EQ(Utils::StringToDateTime(Utils::GetDateTimeStr(t)), t);
  // The accented letter takes more than one byte in UTF-8, so this shows that bytes beyond ASCII
  // survive both directions.
  EXPECT_EQ(Utils::Base64ToString(Utils::StringToBase64("héllo")), "héllo");
  // Asterisks are outside the Base64 alphabet. Bad input gives empty text and no exception.
  EXPECT_EQ(Utils::Base64ToString("***"), "");
  EXPECT_EQ(Utils::AssetBundlesDataFileName(), "AssetBundlesData_Android");
}

// Chances of 100 and above must succeed on every draw, but a chance of 0 can still succeed. About
// 2000 / 101, or 20, hits are expected, and the limits of 0 and 200 are wide enough that chance
// alone will hardly ever break the test.
TEST_F(UtilsTest, ProbabilityBounds) {
  int hits0 = 0;
  for (int i = 0; i < 2000; ++i) {
    EXPECT_TRUE(Utils::JudgeProbability(100));
    EXPECT_TRUE(Utils::JudgeProbability(250));
    if (Utils::JudgeProbability(0)) ++hits0;
  }
  EXPECT_GT(hits0, 0);      // one draw in 101 is 0
  EXPECT_LT(hits0, 200);
}

TEST_F(UtilsTest, RandomChoicesStayInRange) {
  // Five draws without repeats from five values must give each value once; sorting removes the
  // random order before comparing.
  auto unique = Utils::RandomNum(5, 5, false);
  std::sort(unique.begin(), unique.end());
  EXPECT_EQ(unique, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  for (int i = 0; i < 50; ++i) EXPECT_NE(Utils::RandomNum(1, 3, 0), 1);
  // Only index 1 has any weight, so the result is certain despite the random draw. An empty list
  // answers 0, which looks the same as picking the first entry.
  EXPECT_EQ(Utils::GetRandomByListArr({0, 5, 0}), 1);
  EXPECT_EQ(Utils::GetRandomByListArr({}), 0);
  EXPECT_EQ(Utils::SelectOptionByWeight<int>({7, 8}, {0.0f, 1.0f}, -1), 8);
  EXPECT_EQ(Utils::SelectOptionByWeight<int>({}, {}, -1), -1);
  sys::HashSet<int32_t> seen;
  // Asks for ten numbers where only three distinct values exist. The call must still return, and
  // whatever it returns must lie in 0 to 2.
  auto drawn = Utils::RandomNum(seen, 10, 3, false);
  for (int32_t v : drawn) EXPECT_TRUE(v >= 0 && v < 3);
  std::vector<int> list = {1, 2, 3, 4};
  Utils::ListRandom(list);
  // Sorting back to the original shows that the shuffle neither lost nor doubled an element.
  std::sort(list.begin(), list.end());
  EXPECT_EQ(list, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(UtilsTest, AShuffleWithinOneClockTickIsMoreThanARotation) {
  // The clock does not move during the call: every index must still draw its own partner.
  std::vector<int> list(20);
  for (int i = 0; i < 20; ++i) list[static_cast<size_t>(i)] = i;
  Utils::ListRandom(list);
  bool rotation = false;
  // Tries every shift: a list of 2, 3, ... 19, 0, 1 would match at shift 2. Shift 0 is included,
  // so a list left in its original order fails as well.
  for (size_t shift = 0; shift < list.size() && !rotation; ++shift) {
    bool same = true;
    for (size_t i = 0; i < list.size() && same; ++i) same = list[i] == static_cast<int>((i + shift) % list.size());
    rotation = same;
  }
  EXPECT_FALSE(rotation);
}

TEST_F(UtilsTest, DeviceIdComesFromTheTelemetryLibrary) {
  platform::DeviceIdentifierSim::Get().Data().id = "dev-42";
  EXPECT_EQ(Utils::DeviceID(), "dev-42");
}

TEST_F(UtilsTest, StandaloneReadFileStaysInsideItsFolder) {
  // A path that climbs out of the folder and a file that does not exist both give empty text, so
  // the caller cannot tell the two apart.
  EXPECT_EQ(Utils::StandaloneReadFile("../../etc/passwd"), "");
  EXPECT_EQ(Utils::StandaloneReadFile("no/such/file.txt"), "");
}

}  // namespace
}  // namespace Marovia
