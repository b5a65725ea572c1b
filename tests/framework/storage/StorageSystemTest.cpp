/*
 * Runs a StorageSystem inside a real scope and checks what reaches the save files or the
 * preference store, and when. Tests call Boot, which writes the settings asset, fixes the step
 * length and registers the settings model and the storage in a root scope. Saves then go out at
 * once, while commits wait in a cache until a fixed step, Push or the scope's disposal flushes
 * them. A fault hook on the file system counts the writes or makes one of them fail.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageFixture.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"

namespace vosktest {
namespace {

using Vosk::EEncrypt;
using Vosk::ESaveMode;
using Vosk::FileUtils;
using Vosk::StorageSystem;
using Record = std::shared_ptr<SavedRecord>;

// A scope holding the settings model and a storage system, as the program's scopes do.
class StorageSystemTest : public StorageTest {
 protected:
  // The argument is the inner object only: "{}" becomes {"StorageSettings":{}}. The settings are
  // written before Build, because the scope sets up the model and the storage inside that call.
  // The storage pointer is null until then.
  void Boot(const std::string& storageSettings) {
    WriteSettings(R"({"StorageSettings":)" + storageSettings + "}");
    engine::Time::SetFixedDeltaTime(0.02f);
    scope = Build<RootScope>(nullptr, "Main", [this](RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      storage = std::make_shared<StorageSystem>();
      // The IFixedUpdate role is what lets Engine::Step drive the timed flush.
      s.Register(storage).As<Vosk::ISystem, Vosk::IFixedUpdate>();
    });
  }
  // Counts the file writes from now on.
  void CountWrites() {
    // Returning false lets the operation go ahead, so the hook only counts. Writes made during
    // Boot are left out when this is called after it.
    engine::FileSystem::SetFaultHook([this](engine::FileOp op, const std::string&) {
      if (op == engine::FileOp::Write) ++writes;
      return false;
    });
  }
  std::shared_ptr<RootScope> scope;
  std::shared_ptr<StorageSystem> storage;
  int writes = 0;
};

TEST_F(StorageSystemTest, ImmediateSavesUseTheConfiguredMode) {
  Boot(R"({"SaveMode":1,"Encrypt":0})");
  storage->SaveData("Immediate", SavedRecord{2, "x"});
  EXPECT_EQ(ReadFile(FileUtils::PathOf("Immediate", ESaveMode::File)), R"({"Level":2,"Name":"x"})");
  EXPECT_EQ(storage->ReadData<Record>("Immediate")->Level, 2);
  // A mode and an encryption given with the call override the configured ones, so this key lands
  // in the preferences although the settings say files.
  storage->SaveData("Elsewhere", SavedRecord{3, ""}, ESaveMode::Preferences, EEncrypt::None);
  EXPECT_TRUE(storage->HasKey("Elsewhere", ESaveMode::Preferences));
  storage->DeleteData("Immediate");
  EXPECT_FALSE(storage->HasKey("Immediate", ESaveMode::File));
  EXPECT_FALSE(storage->StopSaving);
}

// With an interval of 0.05 s and steps of 0.02 s, the elapsed time goes 0.02, 0.04, 0.06, so the
// third step is the first to flush.
TEST_F(StorageSystemTest, CommitsWaitInTheCacheAndOneWriteCarriesTheLastText) {
  Boot(R"({"SaveMode":1,"AutoSaveInterval":0.05})");
  CountWrites();
  storage->CommitData("Pending", SavedRecord{1, "first"});
  storage->CommitData("Pending", SavedRecord{2, "second"});
  // For a commit, HasKey answers from the store and not from the cache, while ReadData below does
  // see the waiting text.
  EXPECT_FALSE(storage->HasKey("Pending", ESaveMode::File));
  EXPECT_EQ(storage->ReadData<Record>("Pending")->Name, "second");  // read from the cache
  engine::Engine::Step(0.02f);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(writes, 0);
  engine::Engine::Step(0.02f);  // 0.06 s gone: the flush
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(ReadFile(FileUtils::PathOf("Pending", ESaveMode::File)), R"({"Level":2,"Name":"second"})");
  EXPECT_EQ(storage->PendingCount(), 0u);
}

TEST_F(StorageSystemTest, WithTheDefaultIntervalEveryFixedStepFlushes) {
  Boot(R"({"SaveMode":1})");
  CountWrites();
  for (int i = 0; i < 3; ++i) {
    storage->CommitData("Each", SavedRecord{i, ""});
    engine::Engine::Step(0.02f);
    EXPECT_EQ(writes, i + 1);
  }
}

TEST_F(StorageSystemTest, DeletingACommittedKeyDropsItsPendingText) {
  Boot(R"({"SaveMode":1})");
  storage->CommitData("Gone", SavedRecord{1, ""});
  storage->DeleteData("Gone");
  // Had the delete left the cached text behind, this push would write the file again.
  storage->Push();
  EXPECT_FALSE(storage->HasKey("Gone", ESaveMode::File));
  EXPECT_THROW(storage->CommitData("../escape", SavedRecord{}), std::invalid_argument);
}

TEST_F(StorageSystemTest, AFailedFlushKeepsEveryEntryForTheNextOne) {
  Boot(R"({"SaveMode":1})");
  storage->CommitData("A", SavedRecord{1, ""});
  storage->CommitData("B", SavedRecord{2, ""});
  // Returning true makes the write fail, and the path test limits that to B.
  engine::FileSystem::SetFaultHook(
      [](engine::FileOp op, const std::string& path) { return op == engine::FileOp::Write && path.find("/B.json") != std::string::npos; });
  EXPECT_THROW(storage->Push(), Vosk::StorageIOException);
  // A stays pending too, although only B's write is refused, so the next push covers both entries.
  EXPECT_EQ(storage->PendingCount(), 2u);
  engine::FileSystem::SetFaultHook(nullptr);
  storage->Push();
  EXPECT_EQ(storage->PendingCount(), 0u);
  EXPECT_TRUE(storage->HasKey("B", ESaveMode::File));
}

// The commit is still waiting when the scope goes, as no step runs here. Disposal has to move it
// into the preferences and then write their file, hence the two checks at the end.
TEST_F(StorageSystemTest, DisposalFlushesAndPersistsThePreferenceStore) {
  Boot(R"({"SaveMode":0,"AutoSaveInterval":10})");
  storage->CommitData("Late", SavedRecord{9, ""});
  EXPECT_FALSE(std::filesystem::exists(engine::PlayerPrefs::FilePath()));
  scope->Dispose();
  EXPECT_TRUE(engine::PlayerPrefs::HasKey("Late"));
  EXPECT_NE(ReadFile(engine::PlayerPrefs::FilePath()).find("Late"), std::string::npos);
}

TEST_F(StorageSystemTest, TheAesKeyComesFromTheSettingsAndIsNeverLogged) {
  Boot(R"({"SaveMode":1,"Encrypt":1,"AESKey":"s3cret-from-settings"})");
  storage->SaveData("Secret", SavedRecord{5, "hidden"});
  EXPECT_EQ(ReadFile(FileUtils::PathOf("Secret", ESaveMode::File)).find("hidden"), std::string::npos);
  EXPECT_EQ(storage->ReadData<Record>("Secret")->Name, "hidden");
  EXPECT_FALSE(engine::Debug::CapturedContains("s3cret"));
}

TEST_F(StorageSystemTest, StartingRemovesTheTemporaryFilesOfWritesCutShort) {
  // The leftovers must exist before Boot, since the sweep runs while the storage starts. The
  // number after ".tmp-" is a process id; the large ones lie above what Linux assigns, so they
  // cannot match this process.
  const std::string saves = dataDir + "/SaveData";
  const std::string content = dataDir + "/RemoteAsset";
  std::filesystem::create_directories(saves);
  std::filesystem::create_directories(content);
  const std::string own = std::to_string(::getpid());
  std::ofstream(saves + "/PropertyPath.json.tmp-99999999-3") << R"({"Lv")";
  std::ofstream(content + "/AssetDeliveryCachePath.json.tmp-99999998-0") << "";
  std::ofstream(saves + "/PropertyPath.json.tmp-" + own + "-7") << "in flight";  // this process's own
  std::ofstream(saves + "/PropertyPath.json") << R"({"Lv":3})";
  std::ofstream(saves + "/Notes.tmp-x-1") << "not a temporary name";
  Boot("{}");
  EXPECT_FALSE(std::filesystem::exists(saves + "/PropertyPath.json.tmp-99999999-3"));
  EXPECT_FALSE(std::filesystem::exists(content + "/AssetDeliveryCachePath.json.tmp-99999998-0"));
  EXPECT_TRUE(std::filesystem::exists(saves + "/PropertyPath.json.tmp-" + own + "-7"));
  EXPECT_EQ(ReadFile(saves + "/PropertyPath.json"), R"({"Lv":3})");
  EXPECT_TRUE(std::filesystem::exists(saves + "/Notes.tmp-x-1"));
  // Two files are removed but the message says 1, so the count is kept per folder.
  EXPECT_TRUE(engine::Debug::CapturedContains("Removed 1 temporary files of writes cut short", engine::LogType::Warning));
}

}  // namespace
}  // namespace vosktest
