/*
 * Writes preferences into a temporary data folder, drops the in-memory state and reads them back,
 * to pin down what reaches the file and what does not. Restart stands in for a new process: it
 * clears static state and points the store at the same folder, so later reads can only come from
 * disk. The remaining tests put damaged or leftover files in that folder, or make writes fail, and
 * check that stored values are not lost.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class PlayerPrefsTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    UseDataFolder();
  }
  void UseDataFolder() { Application::SetPersistentDataPath(Dir()); }
  // A fresh process: everything static forgotten, the same data folder.
  void Restart() {
    // The reset has to come first, since it also forgets the data path that is then set again.
    sys::StaticState::ResetAll();
    UseDataFolder();
  }
  std::string Dir() const { return (TempDir() / "data").generic_string(); }
  std::string File() const { return Dir() + "/prefs.json"; }
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndRestart) {
  PlayerPrefs::SetInt("coins", -42);
  PlayerPrefs::SetFloat("volume", 0.1f);
  // JSON has no literal for NaN, so this value needs its own treatment in the file. It is checked
  // with isnan because NaN is not equal to itself.
  PlayerPrefs::SetFloat("odd", NAN);
  PlayerPrefs::SetString("name", "Ünïcode \"quoted\"");
  PlayerPrefs::SetString("empty", "");
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(PlayerPrefs::FilePath(), File());

  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), -42);
  // Compared exactly on purpose: the text in the file must give back the same float, not one close
  // to it.
  EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
  EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("odd")));
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ünïcode \"quoted\"");
  // GetString gives "" for a missing key too, so only HasKey can show that the empty value was
  // stored.
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_FALSE(PlayerPrefs::HasKey("missing"));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostAndDeletesPersist) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::Save();
  PlayerPrefs::SetInt("c", 3);
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("c"));
  PlayerPrefs::DeleteKey("a");
  PlayerPrefs::Save();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
  PlayerPrefs::DeleteAll();
  PlayerPrefs::Save();
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, WrongTypeOrMissingKeyGivesTheDefault) {
  PlayerPrefs::SetString("s", "12");
  PlayerPrefs::SetInt("i", 5);
  PlayerPrefs::SetFloat("f", 1.5f);
  // Values are not converted between types: the string "12" is not read as a number, and the
  // integer 5 is not read as a float.
  EXPECT_EQ(PlayerPrefs::GetInt("s", 7), 7);
  EXPECT_EQ(PlayerPrefs::GetFloat("i", 2.5f), 2.5f);
  EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("missing"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("missing"), "");
  // Setting another type replaces the value.
  PlayerPrefs::SetFloat("i", 0.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetFloat("i"), 0.5f);
}

TEST_F(PlayerPrefsTest, QuitSavesChanges) {
  PlayerPrefs::SetInt("level", 9);
  // There is no call to Save here, so the value can reach the file only through Quit.
  Engine::Quit();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 9);
}

TEST_F(PlayerPrefsTest, CorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
  // In turn: text that does not parse, a root that is not an object, a string among the integers,
  // a number too large for an int, and a list where an object is expected.
  const char* broken[] = {"{not json", "[1,2]", R"({"ints":{"a":"text"}})", R"({"ints":{"a":1e20}})",
                          R"({"strings":[]})"};
  int n = 0;
  for (const char* content : broken) {
    SCOPED_TRACE(content);
    // Restarting before the file is written leaves nothing loaded, so the HasKey call below is
    // what reads it. The log capture must therefore be in place before that call.
    Restart();
    ASSERT_TRUE(FileSystem::CreateDirectory(Dir()));
    ASSERT_TRUE(FileSystem::WriteAllText(File(), content));
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(log.Contains("not a preferences file", LogType::Error));
    // The first copy has no number and later ones count up: ".corrupt", ".corrupt1", up to
    // ".corrupt4" for the fifth file.
    std::string aside = File() + ".corrupt" + (n == 0 ? "" : std::to_string(n));
    EXPECT_EQ(FileSystem::ReadAllText(aside), content);  // earlier copies are not overwritten
    EXPECT_FALSE(FileSystem::Exists(File()));
    ++n;
  }
  PlayerPrefs::SetInt("fresh", 1);
  EXPECT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsThePreviousFile) {
  PlayerPrefs::SetInt("v", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("v", 2);
  // The hook makes an operation fail by returning true, here for writes only. It has to be removed
  // afterwards, as it would go on failing writes.
  FileSystem::SetFaultHook([](FileOp op, const std::string&) { return op == FileOp::Write; });
  LogCapture log;
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_TRUE(log.Contains("cannot save", LogType::Error));
  FileSystem::SetFaultHook(nullptr);
  EXPECT_EQ(PlayerPrefs::GetInt("v"), 2);  // still in memory
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);
}

TEST_F(PlayerPrefsTest, TemporariesOfAKilledRunsSavesAreSweptAndNothingElse) {
  PlayerPrefs::SetInt("v", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  // A run killed mid-save leaves its temporary; other files of the data folder are not the store's.
  const std::string stale = File() + ".tmp-99999999-3";
  // Has the same kind of suffix but belongs to another file, so the sweep has to match the store's
  // own file name and not just ".tmp-".
  const std::string other = Dir() + "/settings.json.tmp-99999999-1";
  ASSERT_TRUE(FileSystem::WriteAllText(stale, R"({"ints":{"v")"));
  ASSERT_TRUE(FileSystem::WriteAllText(other, "x"));
  Restart();
  LogCapture log;
  // This first access loads the good file and sweeps the leftover, whose cut-off JSON must not be
  // taken for the saved values.
  EXPECT_EQ(PlayerPrefs::GetInt("v"), 1);
  EXPECT_FALSE(FileSystem::Exists(stale));
  EXPECT_TRUE(FileSystem::Exists(other));
  EXPECT_TRUE(log.Contains("temporary files", LogType::Warning));
}

TEST_F(PlayerPrefsTest, NewFolderIsCreatedOnSave) {
  // The test does not create these folders itself, so Save has to make the missing levels before
  // it can write.
  Application::SetPersistentDataPath(Dir() + "/deeper/still");
  PlayerPrefs::SetString("k", "v");
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(FileSystem::FileExists(Dir() + "/deeper/still/prefs.json"));
}

}  // namespace
}  // namespace engine
