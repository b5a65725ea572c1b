// Write-behind on the writer thread: the frame hands its saves over and goes on; reads see the
// newest text until the writer has replaced the file; a record saved again meanwhile is written
// again; a pause, quit or disposal, a delete and a failed write behave as the synchronous flush
// does, and no file is ever left cut or written again after it was deleted.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <mutex>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "framework/settings/VoskSettingModel.h"
#include "framework/storage/StorageBackground.h"
#include "framework/storage/StorageFixture.h"
#include "framework/storage/StorageSystem.h"
#include "framework/support/ScopeFixtures.h"

namespace vosktest {
namespace {

using Vosk::ESaveMode;
using Vosk::FileUtils;
using Vosk::StorageSystem;
using BackgroundRecord = std::shared_ptr<SavedRecord>;

class StorageBackgroundTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    WriteSettings(R"({"StorageSettings":{"SaveMode":1,"WriteBehind":true,"AutoSaveInterval":100}})");
    scope = Build<RootScope>(nullptr, "Main", [this](RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      storage = std::make_shared<StorageSystem>();
      Vosk::WriteInBackground(*storage);
      s.Register(storage).As<Vosk::ISystem, Vosk::IFixedUpdate>();
    });
    // Asked on the writer thread.
    engine::FileSystem::SetFaultHook([this](engine::FileOp op, const std::string& path) {
      if (op != engine::FileOp::Write) return false;
      ++writes;
      std::lock_guard<std::mutex> lock(failingMutex);
      return !failing.empty() && path.find("/" + failing + ".json") != std::string::npos;
    });
  }
  void TearDown() override {
    if (scope) scope->Dispose();
    engine::FileSystem::SetFaultHook(nullptr);
    StorageTest::TearDown();
  }
  void Fail(const std::string& key) {
    std::lock_guard<std::mutex> lock(failingMutex);
    failing = key;
  }
  static std::string OnDisk(const std::string& key) { return ReadFile(FileUtils::PathOf(key, ESaveMode::File)); }
  void Save(const std::string& key, int32_t level) { storage->SaveData(key, SavedRecord{level, key}); }
  static std::string Text(const std::string& key, int32_t level) {
    return R"({"Level":)" + std::to_string(level) + R"(,"Name":")" + key + R"("})";
  }
  int32_t Read(const std::string& key) {
    BackgroundRecord record = storage->ReadData<BackgroundRecord>(key);
    return record ? record->Level : -1;
  }
  int Errors() const {
    int errors = 0;
    for (const auto& e : engine::Debug::Captured()) errors += e.type == engine::LogType::Error ? 1 : 0;
    return errors;
  }

  std::shared_ptr<RootScope> scope;
  std::shared_ptr<StorageSystem> storage;
  std::atomic<int> writes{0};
  std::mutex failingMutex;
  std::string failing;
};

TEST_F(StorageBackgroundTest, TheFrameHandsItsSavesOverAndReadsSeeTheNewestTextUntilTheyAreWritten) {
  ASSERT_TRUE(Vosk::WritesInBackground(*storage));
  Save("A", 1);
  Save("B", 1);
  engine::Engine::Step(0.02f);  // handed over
  Save("A", 2);                 // saved again while the writer holds the first text
  Save("C", 1);                 // a new key while the writer is busy
  EXPECT_EQ(Read("A"), 2);
  EXPECT_TRUE(storage->HasKey("B", ESaveMode::File));
  Vosk::WaitForBackgroundWrites(*storage);
  EXPECT_EQ(OnDisk("A"), Text("A", 1));
  EXPECT_EQ(OnDisk("B"), Text("B", 1));
  EXPECT_EQ(storage->QueuedWritePaths(), (std::vector<std::string>{"A", "C"})) << "saved again: it waits";
  EXPECT_EQ(Read("A"), 2);
  engine::Engine::Step(0.02f);
  Vosk::WaitForBackgroundWrites(*storage);
  EXPECT_EQ(OnDisk("A"), Text("A", 2));
  EXPECT_EQ(OnDisk("C"), Text("C", 1));
  EXPECT_EQ(storage->QueuedWriteCount(), 0u);
  EXPECT_EQ(writes, 4);
}

TEST_F(StorageBackgroundTest, APauseQuitDisposalOrAFlushWritesWhatTheWriterHoldsAndWhatWaits) {
  struct Case {
    const char* what;
    std::function<void()> event;
  };
  const Case cases[] = {
      {"flush", [] { EXPECT_TRUE(StorageSystem::FlushAllWrites()); }},
      {"pause", [] { engine::Engine::SetPaused(true); }},
      {"quit", [] { engine::Engine::Quit(); }},
      {"disposal", [this] { scope->Dispose(); }},
  };
  int32_t level = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save("Handed", ++level);
    engine::Engine::Step(0.02f);
    Save("Late", level);
    c.event();
    EXPECT_EQ(OnDisk("Handed"), Text("Handed", level));
    EXPECT_EQ(OnDisk("Late"), Text("Late", level));
    EXPECT_EQ(storage->QueuedWriteCount(), 0u);
  }
}

TEST_F(StorageBackgroundTest, ADeleteWaitsForTheWriterSoTheFileStaysDeleted) {
  Save("Gone", 1);
  Save("KeptAside", 1);
  engine::Engine::Step(0.02f);
  storage->DeleteData("Gone");
  storage->KeepAside("KeptAside", ESaveMode::File, "a test");
  Vosk::WaitForBackgroundWrites(*storage);
  EXPECT_EQ(OnDisk("Gone"), "<missing>");
  EXPECT_EQ(OnDisk("KeptAside"), "<missing>");
  EXPECT_EQ(ReadFile(FileUtils::PathOf("KeptAside", ESaveMode::File) + ".corrupt"), Text("KeptAside", 1));
  EXPECT_FALSE(storage->HasKey("Gone", ESaveMode::File));
  Save("All", 1);
  engine::Engine::Step(0.02f);
  storage->DeletaAllData();
  Vosk::WaitForBackgroundWrites(*storage);
  EXPECT_EQ(OnDisk("All"), "<missing>");
}

TEST_F(StorageBackgroundTest, AFailedWriteKeepsItAndWhatFollowsQueuedLogsOnceAndIsRetriedAsTheFrameEnds) {
  Save("A", 1);
  Save("B", 1);
  Save("C", 1);
  engine::Engine::Step(0.02f);
  Vosk::WaitForBackgroundWrites(*storage);
  Save("A", 2);
  Save("B", 2);
  Save("C", 2);
  Fail("B");
  engine::Debug::ClearCaptured();
  engine::Engine::Step(0.02f);
  Vosk::WaitForBackgroundWrites(*storage);
  // A is new; B whole and old, and C, after it, not replaced: both wait, in order.
  EXPECT_EQ(OnDisk("A"), Text("A", 2));
  EXPECT_EQ(OnDisk("B"), Text("B", 1));
  EXPECT_EQ(OnDisk("C"), Text("C", 1));
  EXPECT_EQ(storage->QueuedWritePaths(), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(Read("B"), 2);
  // While the disk fails, the frame writes on the main thread, a save waits in its place without
  // breaking its saver's flow, and the failure is not logged again.
  engine::Engine::Step(0.02f);
  EXPECT_NO_THROW(Save("B", 3));
  engine::Engine::Step(0.02f);
  EXPECT_EQ(OnDisk("B"), Text("B", 1));
  EXPECT_EQ(Errors(), 1);
  Fail("");
  engine::Engine::Step(0.02f);
  EXPECT_EQ(OnDisk("B"), Text("B", 3));
  EXPECT_EQ(OnDisk("C"), Text("C", 2));
  // Written on the writer again.
  Save("C", 3);
  engine::Engine::Step(0.02f);
  Vosk::WaitForBackgroundWrites(*storage);
  EXPECT_EQ(OnDisk("C"), Text("C", 3));
  EXPECT_EQ(storage->QueuedWriteCount(), 0u);
}

TEST_F(StorageBackgroundTest, TheFilesAreTheBytesTheSynchronousFlushWrites) {
  // The same records through a storage without the writer, in a second folder.
  const std::string key = "Both";
  storage->SaveData(key, SavedRecord{7, "航线 \"quoted\"\n"});
  engine::Engine::Step(0.02f);
  Vosk::WaitForBackgroundWrites(*storage);
  const std::string background = OnDisk(key);
  storage->FlushWrites();
  FileUtils::DeleteData(key, ESaveMode::File);
  scope->Dispose();
  scope = Build<RootScope>(nullptr, "Main", [this](RootScope& s) {
    s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
    storage = std::make_shared<StorageSystem>();
    s.Register(storage).As<Vosk::ISystem, Vosk::IFixedUpdate>();
  });
  ASSERT_FALSE(Vosk::WritesInBackground(*storage));
  storage->SaveData(key, SavedRecord{7, "航线 \"quoted\"\n"});
  engine::Engine::Step(0.02f);
  EXPECT_EQ(OnDisk(key), background);
  EXPECT_EQ(background, sys::ToJsonString(SavedRecord{7, "航线 \"quoted\"\n"}));
}

}  // namespace
}  // namespace vosktest
