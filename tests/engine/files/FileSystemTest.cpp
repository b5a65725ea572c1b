/*
 * Runs the file layer against real files in the fixture's temporary folder, from single reads and
 * writes to staged batches, folder operations, permissions and the cleanup of leftovers. Failures
 * come back as return values, with the reason in LastError. Disk faults are imitated by a hook
 * that is given the operation and path and stays installed until it is replaced or the world is
 * reset. Listing the folder afterwards shows whether a write left anything extra behind.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/files/FileSystem.h"
#include "engine/files/FileTree.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class FileSystemTest : public testsupport::WorldTest {
 protected:
  std::string Dir() const { return TempDir().generic_string(); }
  std::string P(const std::string& name) const { return Dir() + "/" + name; }
  // Names in the folder (catches leftover temporary files).
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    // Subfolders are neither listed nor entered, and the tests rely on the names coming back
    // sorted.
    for (const auto& f : FileSystem::ListFiles(Dir())) out.push_back(FileSystem::GetFileName(f));
    return out;
  }
};

TEST_F(FileSystemTest, WritesReadsAndReplaces) {
  ASSERT_TRUE(FileSystem::WriteAllText(P("a.txt"), "first"));
  ASSERT_TRUE(FileSystem::WriteAllText(P("a.txt"), "second"));
  EXPECT_EQ(FileSystem::ReadAllText(P("a.txt")), "second");
  std::vector<uint8_t> bytes{0, 1, 2, 255};
  ASSERT_TRUE(FileSystem::WriteAllBytes(P("b.bin"), bytes));
  EXPECT_EQ(FileSystem::ReadAllBytes(P("b.bin")), bytes);
  EXPECT_EQ(FileSystem::FileSize(P("b.bin")), 4);
  ASSERT_TRUE(FileSystem::WriteAllText(P("empty"), ""));
  // The read returns an optional, so this also tells an empty file from a failed read, which holds
  // no value.
  EXPECT_EQ(FileSystem::ReadAllText(P("empty")), "");
  EXPECT_EQ(Names(), (std::vector<std::string>{"a.txt", "b.bin", "empty"}));
}

TEST_F(FileSystemTest, FailuresReportInsteadOfThrowing) {
  EXPECT_FALSE(FileSystem::ReadAllText(P("missing")).has_value());
  EXPECT_NE(FileSystem::LastError().find("missing"), std::string::npos);
  EXPECT_FALSE(FileSystem::WriteAllText(P("no/such/folder/x"), "x"));
  EXPECT_FALSE(FileSystem::WriteAllText(Dir(), "x"));  // a folder is in the way
  // -1 keeps a missing file apart from an empty one, whose size is 0.
  EXPECT_EQ(FileSystem::FileSize(P("missing")), -1);
  EXPECT_TRUE(FileSystem::DeleteFile(P("missing")));  // already gone
  EXPECT_FALSE(FileSystem::Move(P("missing"), P("other")));
  EXPECT_TRUE(FileSystem::ListFiles(P("missing")).empty());
}

TEST_F(FileSystemTest, FailedAtomicWriteKeepsTheOldFileAndLeavesNoTemporary) {
  ASSERT_TRUE(FileSystem::WriteAllText(P("save.json"), "old"));
  int calls = 0;
  // The hook is given the target's name, not the temporary's, so matching save.json is enough to
  // fail the write. It holds calls by reference and must be replaced before that variable goes out
  // of scope.
  FileSystem::SetFaultHook([&](FileOp op, const std::string& path) {
    ++calls;
    return op == FileOp::Write && FileSystem::GetFileName(path) == "save.json";
  });
  EXPECT_FALSE(FileSystem::WriteAllText(P("save.json"), "new"));
  EXPECT_NE(FileSystem::LastError().find("injected"), std::string::npos);
  EXPECT_EQ(FileSystem::ReadAllText(P("save.json")), "old");
  EXPECT_EQ(Names(), std::vector<std::string>{"save.json"});
  // Other files still write.
  EXPECT_TRUE(FileSystem::WriteAllText(P("other.json"), "x"));
  EXPECT_GE(calls, 2);
  // Reads can be made to fail too.
  FileSystem::SetFaultHook([](FileOp op, const std::string&) { return op == FileOp::Read; });
  EXPECT_FALSE(FileSystem::ReadAllText(P("save.json")).has_value());
  FileSystem::SetFaultHook(nullptr);
  EXPECT_EQ(FileSystem::ReadAllText(P("save.json")), "old");
}

// A batch never shows a target bytes that were not synced, replaces only what it is asked to, and
// leaves no temporary behind, whichever file fails.
TEST_F(FileSystemTest, ABatchReplacesEachFileWholeAndLeavesNoTemporary) {
  // Files in a batch succeed or fail on their own. In the second row B is refused and keeps its
  // old text while A is replaced; the third row shows that a refused A does not stop B.
  struct Case {
    const char* what;
    const char* faulted;  // the target whose replace fails, or null
    bool replaceB;        // whether B is asked to replace at all
    const char* a;        // A's text afterwards
    const char* b;
  };
  const Case cases[] = {
      {"all replaced", nullptr, true, "new a", "new b"},
      {"the second refused", "b.json", true, "new a", "old b"},
      {"the first refused", "a.json", true, "old a", "new b"},
      {"the second left out", nullptr, false, "new a", "old b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(FileSystem::WriteAllText(P("a.json"), "old a"));
    ASSERT_TRUE(FileSystem::WriteAllText(P("b.json"), "old b"));
    const std::string faulted = c.faulted ? c.faulted : "";
    // The hook is active during staging as well, yet Stage succeeds for the faulted target: the
    // refusal comes at Replace.
    FileSystem::SetFaultHook([&](FileOp op, const std::string& path) {
      return op == FileOp::Write && FileSystem::GetFileName(path) == faulted;
    });
    {
      // The scope ends the batch before the folder is listed. By then a file that was staged but
      // not replaced, such as B in the last row, must have lost its temporary.
      FileWriteBatch batch;
      const int a = batch.Stage(P("a.json"), "new a", 5);
      const int b = batch.Stage(P("b.json"), "new b", 5);
      ASSERT_GE(a, 0);
      ASSERT_GE(b, 0);
      EXPECT_EQ(FileSystem::ReadAllText(P("a.json")), "old a") << "staged is not replaced";
      // The early refusal does not use up the entry: the same index replaces after Sync.
      EXPECT_FALSE(batch.Replace(a)) << "nothing replaces before the sync";
      batch.Sync();
      EXPECT_EQ(batch.Replace(a), faulted != "a.json");
      if (c.replaceB) {
        EXPECT_EQ(batch.Replace(b), faulted != "b.json");
      }
    }
    FileSystem::SetFaultHook(nullptr);
    EXPECT_EQ(FileSystem::ReadAllText(P("a.json")), c.a);
    EXPECT_EQ(FileSystem::ReadAllText(P("b.json")), c.b);
    EXPECT_EQ(Names(), (std::vector<std::string>{"a.json", "b.json"}));
  }
  FileWriteBatch batch;
  // Stage returns a negative number when the target's folder is missing or the target is itself a
  // folder. Nothing is staged here, so index 0 is refused too.
  EXPECT_LT(batch.Stage(P("no/such/folder/x"), "x", 1), 0);
  EXPECT_LT(batch.Stage(Dir(), "x", 1), 0);
  EXPECT_FALSE(batch.Replace(0));
}

// The game's files are private to its user: the modes are set, not left to the umask, which could
// open them to others (0) or lock the game out of its own folders (0277).
TEST_F(FileSystemTest, FilesArePrivateAndFoldersTooWhateverTheUmask) {
  // Returns the permission bits without the file type. A failed stat gives 0, which matches
  // neither 0700 nor 0600, so a missing file fails the checks.
  auto mode = [](const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0u;
  };
  const unsigned parentMode = mode(Dir());
  for (mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}, mode_t{0277}}) {
    // The mask is written in decimal, so 022 gives umask18, and the rounds do not share a folder.
    const std::string base = P("umask" + std::to_string(mask));
    const mode_t old = ::umask(mask);
    const bool made = FileSystem::CreateDirectory(base + "/deck/records");
    ::umask(old);
    ASSERT_TRUE(made) << mask << ": " << FileSystem::LastError();
    ::umask(mask);
    const bool written = FileSystem::WriteAllText(base + "/deck/records/new.json", "{}");
    // A file left open to all is closed again by the next replace.
    const int fd = ::open((base + "/old.json").c_str(), O_CREAT | O_WRONLY, 0666);
    // The umask also cuts the mode passed to open: with 077 the file would start as 0600 and prove
    // nothing. The fchmod below sets 0666 regardless of the mask.
    ASSERT_GE(fd, 0);
    ::fchmod(fd, 0666);
    ::close(fd);
    const bool replaced = FileSystem::WriteAllText(base + "/old.json", "{}");
    FileWriteBatch batch;
    const int staged = batch.Stage(base + "/batch.json", "{}", 2);
    batch.Sync();
    const bool batched = batch.Replace(staged);
    auto chunked = WriteFileChunkedAsync(base + "/chunked.zip", std::make_shared<const std::vector<uint8_t>>(3, 'z'), 2);
    // The chunked write has to finish while the mask under test is still set; otherwise its file
    // could be created under the restored one.
    WaitForFileWrites();
    ::umask(old);
    Engine::Step(0.02f);
    ASSERT_TRUE(written && replaced && batched) << mask << ": " << FileSystem::LastError();
    // With mask 0277 a plain 0777 folder would come out as 0500, in which its owner could not
    // create files. The folders made on the way to the deepest one are checked as well.
    for (const std::string& folder : {base, base + "/deck", base + "/deck/records"}) EXPECT_EQ(mode(folder), 0700u) << mask << " " << folder;
    for (const std::string& file : {base + "/deck/records/new.json", base + "/old.json", base + "/batch.json", base + "/chunked.zip"})
      EXPECT_EQ(mode(file), 0600u) << mask << " " << file;
  }
  // A folder that was there before keeps its own mode (the data folder's parent is not ours).
  EXPECT_EQ(mode(Dir()), parentMode);
}

TEST_F(FileSystemTest, FaultHookIsClearedByReset) {
  // This hook fails whatever it is asked about and stays installed, so the second write passes
  // only if the reset removed it.
  FileSystem::SetFaultHook([](FileOp, const std::string&) { return true; });
  EXPECT_FALSE(FileSystem::WriteAllText(P("x"), "1"));
  testsupport::ResetWorld();
  EXPECT_TRUE(FileSystem::WriteAllText(P("x"), "1"));
}

TEST_F(FileSystemTest, FoldersCopyMoveAndList) {
  ASSERT_TRUE(FileSystem::CreateDirectory(P("a/b/c")));
  ASSERT_TRUE(FileSystem::CreateDirectory(P("a/b/c")));  // again: still fine
  ASSERT_TRUE(FileSystem::WriteAllText(P("a/b/c/2.txt"), "two"));
  ASSERT_TRUE(FileSystem::WriteAllText(P("a/1.txt"), "one"));
  EXPECT_EQ(FileSystem::ListFiles(P("a")), std::vector<std::string>{P("a/1.txt")});
  EXPECT_EQ(FileSystem::ListFiles(P("a"), true), (std::vector<std::string>{P("a/1.txt"), P("a/b/c/2.txt")}));
  EXPECT_EQ(FileSystem::ListDirectories(P("a")), std::vector<std::string>{P("a/b")});

  EXPECT_TRUE(FileSystem::Copy(P("a/1.txt"), P("copy.txt")));
  EXPECT_FALSE(FileSystem::Copy(P("a/b/c/2.txt"), P("copy.txt")));  // exists
  // The third argument allows overwriting, which turns copy.txt from one into two; without it an
  // existing target is refused.
  EXPECT_TRUE(FileSystem::Copy(P("a/b/c/2.txt"), P("copy.txt"), true));
  EXPECT_EQ(FileSystem::ReadAllText(P("copy.txt")), "two");

  EXPECT_TRUE(FileSystem::Move(P("copy.txt"), P("moved.txt")));
  EXPECT_FALSE(FileSystem::Exists(P("copy.txt")));
  EXPECT_FALSE(FileSystem::Move(P("a/1.txt"), P("moved.txt")));  // exists
  // Moves follow the same rule: moved.txt holds two until this overwrite brings in one.
  EXPECT_TRUE(FileSystem::Move(P("a/1.txt"), P("moved.txt"), true));
  EXPECT_EQ(FileSystem::ReadAllText(P("moved.txt")), "one");

  EXPECT_FALSE(FileSystem::DeleteFile(P("a")));  // a folder
  // Takes the whole tree, as b/c/2.txt is still inside.
  EXPECT_TRUE(FileSystem::DeleteDirectory(P("a")));
  EXPECT_FALSE(FileSystem::Exists(P("a")));
  EXPECT_FALSE(FileSystem::CreateDirectory(P("moved.txt/sub")));  // a file is in the way
}

TEST_F(FileSystemTest, PathHelpers) {
  struct Case {
    const char* path;
    const char* name;
    const char* stem;
    const char* ext;
    const char* dir;
  };
  // The extension starts at the last dot, so c.tar.gz splits into c.tar and .gz. A leading dot
  // counts too: .hidden is all extension, where std::filesystem would call it a stem. A trailing
  // slash leaves an empty name, and the parent of /x stays the root.
  const Case cases[] = {
      {"a/b/c.json", "c.json", "c", ".json", "a/b"}, {"c.tar.gz", "c.tar.gz", "c.tar", ".gz", ""},
      {"/x", "x", "x", "", "/"},                      {"dir/", "", "", "", "dir"},
      {"a/.hidden", ".hidden", "", ".hidden", "a"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(FileSystem::GetFileName(c.path), c.name);
    EXPECT_EQ(FileSystem::GetFileNameWithoutExtension(c.path), c.stem);
    EXPECT_EQ(FileSystem::GetExtension(c.path), c.ext);
    EXPECT_EQ(FileSystem::GetDirectoryName(c.path), c.dir);
  }
  EXPECT_EQ(FileSystem::Combine("a", "b"), "a/b");
  EXPECT_EQ(FileSystem::Combine("a/", "b"), "a/b");
  EXPECT_EQ(FileSystem::Combine("", "b"), "b");
}

TEST_F(FileSystemTest, TemporaryFilesOfOtherProcessesAreRemovedAndThisOnesKept) {
  struct Name {
    const char* name;
    bool temporary;
  };
  // A temporary name is a non-empty target name, then .tmp-, digits, a dash and digits. So
  // a.json.tmp-12 lacks its second number, and .tmp-1-2 has no target in front.
  for (const Name& n : {Name{"a.json.tmp-12-0", true}, Name{"a.json.tmp-1-99", true}, Name{"a.json", false},
                        Name{"a.json.tmp-", false}, Name{"a.json.tmp-12", false}, Name{"a.json.tmp-12-", false},
                        Name{"a.json.tmp-x-1", false}, Name{".tmp-1-2", false}, Name{"a.json.corrupt", false}})
    EXPECT_EQ(FileSystem::IsTempFileName(n.name), n.temporary) << n.name;
  int64_t pid = 0;
  ASSERT_TRUE(FileSystem::IsTempFileName("a.json.tmp-4321-7", &pid));
  EXPECT_EQ(pid, 4321);

  ASSERT_TRUE(FileSystem::WriteAllText(P("save.json"), "whole"));
  ASSERT_TRUE(FileSystem::WriteAllText(P("save.json.tmp-99999999-0"), "cut"));
  ASSERT_TRUE(FileSystem::WriteAllText(P("save.json.tmp-99999999-1"), ""));
  // Carries this process's own id, so the cleanup must keep it. The 99999999 above is beyond the
  // highest process id Linux hands out, 4194304.
  const std::string own = "save.json.tmp-" + std::to_string(::getpid()) + "-5";
  ASSERT_TRUE(FileSystem::WriteAllText(P(own), "in flight"));
  EXPECT_EQ(FileSystem::RemoveStaleTempFiles(Dir()), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"save.json", own}));
  EXPECT_EQ(FileSystem::RemoveStaleTempFiles(P("missing")), 0);
}

}  // namespace
}  // namespace engine
