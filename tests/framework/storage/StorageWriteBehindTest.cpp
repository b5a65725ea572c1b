// Immediate saves written behind: queued and readable at once, written at the end of the frame, on
// a pause, on quit and at disposal; a process killed mid-frame loses only that frame's saves and
// leaves every file whole.
#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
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
using Record = std::shared_ptr<SavedRecord>;

class StorageWriteBehindTest : public StorageTest {
 protected:
  void SetUp() override {
    StorageTest::SetUp();
    WriteSettings(R"({"StorageSettings":{"SaveMode":1,"WriteBehind":true,"AutoSaveInterval":100}})");
    scope = Build<RootScope>(nullptr, "Main", [this](RootScope& s) {
      s.Register(std::make_shared<Vosk::VoskSettingModel>()).As<Vosk::IModel>();
      storage = std::make_shared<StorageSystem>();
      s.Register(storage).As<Vosk::ISystem, Vosk::IFixedUpdate>();
    });
    engine::FileSystem::SetFaultHook([this](engine::FileOp op, const std::string& path) {
      if (op != engine::FileOp::Write) return false;
      ++writes;
      return !failing.empty() && path.find("/" + failing + ".json") != std::string::npos;
    });
  }
  void TearDown() override {
    engine::FileSystem::SetFaultHook(nullptr);
    if (scope) scope->Dispose();
    StorageTest::TearDown();
  }
  static std::string OnDisk(const std::string& key) { return ReadFile(FileUtils::PathOf(key, ESaveMode::File)); }
  void Save(const std::string& key, int32_t level) { storage->SaveData(key, SavedRecord{level, key}); }
  static std::string Text(const std::string& key, int32_t level) {
    return R"({"Level":)" + std::to_string(level) + R"(,"Name":")" + key + R"("})";
  }

  std::shared_ptr<RootScope> scope;
  std::shared_ptr<StorageSystem> storage;
  int writes = 0;
  std::string failing;
};

TEST_F(StorageWriteBehindTest, SavesAreSeenAtOnceAndWrittenOncePerKeyAtTheEndOfTheFrame) {
  ASSERT_TRUE(storage->WriteBehind());
  Save("A", 1);
  Save("A", 2);
  Save("B", 3);
  EXPECT_EQ(OnDisk("A"), "<missing>");
  EXPECT_TRUE(storage->HasKey("A", ESaveMode::File));
  EXPECT_EQ(storage->ReadData<Record>("A")->Level, 2);
  EXPECT_EQ(writes, 0);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(OnDisk("A"), Text("A", 2));
  EXPECT_EQ(OnDisk("B"), Text("B", 3));
  EXPECT_EQ(storage->QueuedWriteCount(), 0u);
}

TEST_F(StorageWriteBehindTest, APauseQuitOrDisposalWritesWhatWaits) {
  struct Case {
    const char* what;
    std::function<void()> event;
  };
  const Case cases[] = {
      {"pause", [] { engine::Engine::SetPaused(true); }},
      {"quit", [] { engine::Engine::Quit(); }},
      {"disposal", [this] { scope->Dispose(); }},
  };
  int32_t level = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Save("Late", ++level);
    c.event();
    EXPECT_EQ(OnDisk("Late"), Text("Late", level));
  }
}

TEST_F(StorageWriteBehindTest, AKillMidFrameLosesOnlyThatFramesSavesAndLeavesFilesWhole) {
  Save("A", 1);
  Save("B", 1);
  engine::Engine::Step(0.02f);
  Save("A", 2);
  Save("B", 2);
  // Killed here: the files hold the last frame's records, whole.
  EXPECT_EQ(OnDisk("A"), Text("A", 1));
  EXPECT_EQ(OnDisk("B"), Text("B", 1));
  // Killed during the flush, as B is written: A is new, B whole and old, and B waits.
  failing = "B";
  engine::Debug::ClearCaptured();
  engine::Engine::Step(0.02f);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(OnDisk("A"), Text("A", 2));
  EXPECT_EQ(OnDisk("B"), Text("B", 1));
  EXPECT_EQ(storage->QueuedWriteCount(), 1u);
  EXPECT_EQ(storage->ReadData<Record>("B")->Level, 2);
  int errors = 0;
  for (const auto& e : engine::Debug::Captured()) errors += e.type == engine::LogType::Error ? 1 : 0;
  EXPECT_EQ(errors, 1);  // once, not every frame
  failing.clear();
  engine::Engine::Step(0.02f);
  EXPECT_EQ(OnDisk("B"), Text("B", 2));
  EXPECT_EQ(storage->QueuedWriteCount(), 0u);
}

TEST_F(StorageWriteBehindTest, DeletesDropWhatWaitsAndStoppedSavingIsLeftToTheSavers) {
  Save("Deleted", 1);
  storage->DeleteData("Deleted");
  EXPECT_FALSE(storage->HasKey("Deleted", ESaveMode::File));
  Save("All", 1);
  storage->DeletaAllData();
  writes = 0;  // the emptied preference store was persisted
  // The storage's own saves do not look at the flag: what was saved is written.
  Save("Saved", 1);
  storage->StopSaving = true;
  Save("SavedAfter", 2);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(OnDisk("Deleted"), "<missing>");
  EXPECT_EQ(OnDisk("All"), "<missing>");
  EXPECT_EQ(OnDisk("Saved"), Text("Saved", 1));
  EXPECT_EQ(OnDisk("SavedAfter"), Text("SavedAfter", 2));
  EXPECT_THROW(Save("../escape", 1), std::invalid_argument);  // refused when saved, not at the flush
}

TEST_F(StorageWriteBehindTest, WhileTheFlushesFailSavesWaitInQueueOrderAndTheFailureIsToldOnceEachWay) {
  std::vector<bool> told;  // what the player would be told
  sys::Subscription notice = Vosk::OnSavingWorksChanged(*storage, [&](bool works) { told.push_back(works); });
  failing = "A";
  Save("A", 1);
  engine::Engine::Step(0.02f);  // logged, A waits
  ASSERT_EQ(storage->QueuedWriteCount(), 1u);
  EXPECT_TRUE(Vosk::SavingFails(*storage));
  EXPECT_NO_THROW(Save("A", 2)) << "the saver's flow goes on";
  EXPECT_EQ(storage->ReadData<Record>("A")->Level, 2) << "the failed text still waits";
  // B was saved after A: written ahead of A it would put the two files out of step (an index
  // naming a record the disk never got), so it waits behind A, frame after frame.
  Save("B", 1);
  engine::Engine::Step(0.02f);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(OnDisk("B"), "<missing>");
  EXPECT_EQ(storage->QueuedWritePaths(), (std::vector<std::string>{"A", "B"}));
  // Once the disk takes A again, the next frame writes the queue in its order.
  failing.clear();
  Save("C", 1);
  engine::Engine::Step(0.02f);
  EXPECT_EQ(OnDisk("A"), Text("A", 2));
  EXPECT_EQ(OnDisk("B"), Text("B", 1));
  EXPECT_EQ(OnDisk("C"), Text("C", 1));
  // Told once that saving fails, however many saves and flushes failed, and once that it works again.
  EXPECT_EQ(told, (std::vector<bool>{false, true}));
  EXPECT_FALSE(Vosk::SavingFails(*storage));
}

TEST_F(StorageWriteBehindTest, FlushingEveryStorageWritesWhatThisFrameSaved) {
  Save("Direct", 1);
  EXPECT_EQ(OnDisk("Direct"), "<missing>");
  EXPECT_TRUE(StorageSystem::FlushAllWrites());
  EXPECT_EQ(OnDisk("Direct"), Text("Direct", 1));
  scope->Dispose();
  scope = nullptr;
  EXPECT_TRUE(StorageSystem::FlushAllWrites()) << "a disposed storage is no longer flushed";
}

}  // namespace
}  // namespace vosktest
