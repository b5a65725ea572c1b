/*
 * Does file work through POSIX calls and std::filesystem, and reports failure through the return
 * value plus a message kept per thread. Writes go through a batch in a fixed order: Stage puts the
 * bytes in a temp file beside the target, Sync flushes them to disk, and Replace renames the temp
 * file over the target. Until that rename the old content stays in place. An optional process-wide
 * hook is asked during reads, writes, deletes, copies, moves, folder creation and listings, and
 * can make them fail.
 */
#include "engine/files/FileSystem.h"
#include "engine/files/FileModes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "runtime/core/StaticState.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Per thread, so a failure on one thread does not overwrite the message another is about to read.
// Success does not clear it, so it describes the latest failure, not the latest call.
thread_local std::string t_lastError;

// Returns false so that a caller can record the message and fail in one statement.
bool Fail(std::string message) {
  t_lastError = std::move(message);
  return false;
}

// A file a batch could not stage.
int FailStage(std::string message) {
  Fail(std::move(message));
  return -1;
}

std::string ErrnoText(int err) { return std::error_code(err, std::generic_category()).message(); }

// The mutex guards the hook because one thread may replace it while another is about to call it.
struct HookHolder {
  std::mutex mutex;
  std::function<bool(FileOp, const std::string&)> hook;
};

HookHolder& Hooks() { return sys::Singleton<HookHolder>::I(); }

// Shared by all threads, so two writers of the same target get different temp names; the process
// id in the name separates processes.
std::atomic<uint64_t> g_tempCounter{0};

const char* OpName(FileOp op) {
  switch (op) {
    case FileOp::Read: return "read";
    case FileOp::Write: return "write";
    case FileOp::Delete: return "delete";
    case FileOp::CreateDirectory: return "create folder";
    case FileOp::Copy: return "copy";
    case FileOp::Move: return "move";
    case FileOp::List: return "list";
  }
  return "file operation";
}

bool WriteFully(int fd, const char* data, size_t size) {
  while (size > 0) {
    // One call may take fewer bytes than asked: if 60 of 100 are written, the next round sends the
    // remaining 40.
    ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      // A signal arrived before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}


}  // namespace

std::string FileSystem::LastError() { return t_lastError; }

void FileSystem::SetFaultHook(std::function<bool(FileOp, const std::string&)> hook) {
  HookHolder& h = Hooks();
  std::lock_guard<std::mutex> lock(h.mutex);
  h.hook = std::move(hook);
}

bool FileSystem::Faulted(FileOp op, const std::string& path) {
  std::function<bool(FileOp, const std::string&)> hook;
  {
    HookHolder& h = Hooks();
    std::lock_guard<std::mutex> lock(h.mutex);
    // The hook is copied under the lock and called after it is released, so a hook that itself
    // uses FileSystem does not deadlock on this mutex.
    hook = h.hook;
  }
  if (hook && hook(op, path)) {
    t_lastError = std::string("injected failure: ") + OpName(op) + " " + path;
    return true;
  }
  return false;
}

std::optional<std::vector<uint8_t>> FileSystem::ReadAllBytes(const std::string& path) {
  if (Faulted(FileOp::Read, path)) return std::nullopt;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    int err = errno;
    Fail("cannot open " + path + ": " + ErrnoText(err));
    return std::nullopt;
  }
  std::vector<uint8_t> out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Saved first, because close and building the message may change errno.
      int err = errno;
      ::close(fd);
      Fail("cannot read " + path + ": " + ErrnoText(err));
      return std::nullopt;
    }
    // Zero bytes read means end of file. An empty file therefore returns an empty vector, while
    // nullopt is kept for failure.
    if (n == 0) break;
    out.insert(out.end(), buf, buf + n);
  }
  ::close(fd);
  return out;
}

std::optional<std::string> FileSystem::ReadAllText(const std::string& path) {
  auto bytes = ReadAllBytes(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

bool FileSystem::WriteAtomic(const std::string& path, const void* data, size_t size) {
  FileWriteBatch batch;
  const int index = batch.Stage(path, data, size);
  if (index < 0) return false;
  // Sync returns nothing; an error it meets is stored with the file and comes out of Replace. On
  // failure the batch's destructor removes the temp file.
  batch.Sync();
  return batch.Replace(index);
}

FileWriteBatch::~FileWriteBatch() {
  // Drops the temp files of writes that were staged but not completed. After a successful rename
  // the temp name is gone, so those entries are skipped.
  for (const Staged& f : files_)
    if (!f.replaced && !f.temp.empty()) ::unlink(f.temp.c_str());
}

int FileWriteBatch::Stage(const std::string& path, const void* data, size_t size) {
  if (path.empty()) return FailStage("cannot write: empty path");
  // A rename could not put a file over a folder, so this is refused before any bytes are written.
  if (FileSystem::DirectoryExists(path)) return FailStage("cannot write " + path + ": it is a folder");
  // The temp file sits in the target's folder so that the rename stays within one file system. A
  // name looks like "save.dat.tmp-4321-7"; IsTempFileName parses this form, so the two must change
  // together.
  std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(g_tempCounter++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, PrivateFileMode);
  if (fd < 0) {
    int err = errno;
    return FailStage("cannot create " + temp + ": " + ErrnoText(err));
  }
  // The mode is set, not left to the umask: a narrower one must not lock the game out of its own
  // files, a wider one must not open them to other users. The rename keeps it.
  bool ok = ::fchmod(fd, PrivateFileMode) == 0 && WriteFully(fd, static_cast<const char*>(data), size);
  // Read before close, which may overwrite errno.
  int err = ok ? 0 : errno;
  // Start the write-out now, so that the files of a batch travel to the disk together and Sync
  // mostly waits for all of them at once. Only a hint: Sync's own wait reports any failure.
  if (ok) (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
  // Close can report a delayed write error, which fails the stage too. If the write had already
  // failed, the first error is kept.
  if (::close(fd) != 0 && ok) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    return FailStage("cannot write " + path + ": " + ErrnoText(err));
  }
  files_.push_back(Staged{path, std::move(temp), {}, false, false});
  // The index is the handle for Replace; it stays valid because staging appends to the list.
  return static_cast<int>(files_.size() - 1);
}

// Errors are recorded file by file, so one bad file does not stop the others from being synced.
void FileWriteBatch::Sync() {
  for (Staged& f : files_) {
    // A file that failed is not tried again: after a failed sync, a second one may report success
    // although data was lost.
    if (f.synced || !f.error.empty()) continue;
    // Synced before the rename: after a power cut a rename can reach the disk before the bytes
    // it names, leaving an empty file where the old one was. The data and its size are what the
    // rename needs; the rest of the file's metadata is left to the system. A write error of the
    // closed descriptor is still reported to the first sync of the file.
    int fd = ::open(f.temp.c_str(), O_RDONLY | O_CLOEXEC);
    int err = 0;
    if (fd < 0) {
      err = errno;
    } else {
      if (::fdatasync(fd) != 0) err = errno;
      ::close(fd);
    }
    if (err != 0) {
      f.error = "cannot write " + f.path + ": " + ErrnoText(err);
    } else {
      f.synced = true;
    }
  }
}

bool FileWriteBatch::Replace(int index) {
  if (index < 0 || static_cast<size_t>(index) >= files_.size()) return Fail("cannot replace: no such staged file");
  Staged& f = files_[static_cast<size_t>(index)];
  // A repeated call succeeds without another rename, since the temp file has already moved.
  if (f.replaced) return true;
  if (!f.error.empty()) return Fail(f.error);
  // Enforces the order Stage, Sync, Replace: a file staged after the last Sync is refused here.
  if (!f.synced) return Fail("cannot replace " + f.path + ": its bytes were not synced");
  // Asked before the rename, so an injected write failure leaves the old target as it was.
  if (FileSystem::Faulted(FileOp::Write, f.path)) return false;
  if (::rename(f.temp.c_str(), f.path.c_str()) != 0) {
    int err = errno;
    return Fail("cannot replace " + f.path + ": " + ErrnoText(err));
  }
  // Tells the destructor that there is no temp file left to remove.
  f.replaced = true;
  return true;
}

bool FileSystem::IsTempFileName(std::string_view name, int64_t* pid) {
  // "<target>.tmp-<pid>-<counter>", as WriteAtomic names them.
  size_t mark = name.rfind(".tmp-");
  // A mark at position 0 would mean an empty target name, which is not accepted.
  if (mark == std::string_view::npos || mark == 0) return false;
  std::string_view rest = name.substr(mark + 5);
  size_t dash = rest.find('-');
  // Both numbers need at least one digit: "a.tmp-12-3" passes this test, while "a.tmp-12" and
  // "a.tmp-12-" do not.
  if (dash == std::string_view::npos || dash == 0 || dash + 1 == rest.size()) return false;
  auto digits = [](std::string_view t) { return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }); };
  if (!digits(rest.substr(0, dash)) || !digits(rest.substr(dash + 1))) return false;
  if (pid) {
    // Up to 18 digits fit in an int64_t. A longer number would risk overflow in stoll, so it
    // yields -1, which matches no process's own id.
    std::string_view p = rest.substr(0, dash);
    *pid = p.size() > 18 ? -1 : std::stoll(std::string(p));
  }
  return true;
}

int FileSystem::RemoveStaleTempFiles(const std::string& dir) {
  int removed = 0;
  if (!DirectoryExists(dir)) return 0;
  const int64_t self = ::getpid();
  for (const std::string& file : ListFiles(dir)) {
    int64_t pid = 0;
    // This process's own are writes still in progress on another thread.
    if (!IsTempFileName(GetFileName(file), &pid) || pid == self) continue;
    if (DeleteFile(file)) ++removed;
  }
  return removed;
}

bool FileSystem::WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteAtomic(path, bytes.data(), bytes.size());
}

bool FileSystem::WriteAllText(const std::string& path, std::string_view text) {
  return WriteAtomic(path, text.data(), text.size());
}

bool FileSystem::Exists(const std::string& path) {
  // The error_code overloads do not throw for a file system error; a path that cannot be examined
  // reads as absent.
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

bool FileSystem::FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileSystem::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_directory(path, ec);
}

bool FileSystem::CreateDirectory(const std::string& path) {
  if (path.empty()) return Fail("cannot create a folder: empty path");
  if (Faulted(FileOp::CreateDirectory, path)) return false;
  // Folder by folder, so that each one made here gets the private mode whatever the umask;
  // folders that already exist keep theirs.
  std::error_code ec;
  fs::path made;
  // For "a/b/c" this visits "a", "a/b" and "a/b/c" in turn.
  for (const auto& part : fs::path(path)) {
    made /= part;
    // A trailing slash yields an empty last part, which is skipped like the root and folders
    // already there.
    if (part.empty() || part == "/" || fs::is_directory(made, ec)) continue;
    if (::mkdir(made.c_str(), PrivateFolderMode) != 0) {
      if (errno == EEXIST && fs::is_directory(made, ec)) continue;  // made meanwhile by another thread
      const int err = errno;
      return Fail("cannot create folder " + path + ": " + (err == EEXIST ? std::string("a file is in the way") : ErrnoText(err)));
    }
    if (::chmod(made.c_str(), PrivateFolderMode) != 0) {
      const int err = errno;
      return Fail("cannot create folder " + path + ": " + ErrnoText(err));
    }
  }
  if (DirectoryExists(path)) return true;
  return Fail("cannot create folder " + path + ": a file is in the way");
}

bool FileSystem::DeleteFile(const std::string& path) {
  if (path.empty()) return Fail("cannot delete: empty path");
  if (Faulted(FileOp::Delete, path)) return false;
  if (DirectoryExists(path)) return Fail("cannot delete " + path + ": it is a folder");
  // A file that is already gone counts as deleted, so repeated or competing deletes succeed.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    int err = errno;
    return Fail("cannot delete " + path + ": " + ErrnoText(err));
  }
  return true;
}

bool FileSystem::DeleteDirectory(const std::string& path) {
  if (path.empty()) return Fail("cannot delete a folder: empty path");
  if (Faulted(FileOp::Delete, path)) return false;
  // remove_all would delete a plain file as well, so that case is refused first.
  if (FileExists(path)) return Fail("cannot delete " + path + ": it is a file");
  std::error_code ec;
  // Removes the whole tree, and a missing folder is no error. A failure part way can leave some of
  // the contents already deleted.
  fs::remove_all(path, ec);
  if (ec) return Fail("cannot delete folder " + path + ": " + ec.message());
  return true;
}

bool FileSystem::Copy(const std::string& from, const std::string& to, bool overwrite) {
  if (Faulted(FileOp::Copy, from)) return false;
  if (!overwrite && Exists(to)) return Fail("cannot copy to " + to + ": it exists");
  // The whole file is held in memory, and the copy gets the private mode of a new write, not the
  // source's mode. The hook is asked again for the read and the write.
  auto bytes = ReadAllBytes(from);
  if (!bytes) return false;
  return WriteAllBytes(to, *bytes);
}

bool FileSystem::Move(const std::string& from, const std::string& to, bool overwrite) {
  if (Faulted(FileOp::Move, from)) return false;
  if (!Exists(from)) return Fail("cannot move " + from + ": it does not exist");
  if (Exists(to)) {
    // An existing folder is not replaced even with overwrite; a file is, in one step by the
    // rename.
    if (!overwrite || DirectoryExists(to)) return Fail("cannot move to " + to + ": it exists");
  }
  if (::rename(from.c_str(), to.c_str()) == 0) return true;
  int err = errno;
  // EXDEV means that source and target are on different file systems. The copy below handles
  // regular files, so moving a folder across them fails.
  if (err != EXDEV || !FileExists(from)) return Fail("cannot move " + from + " to " + to + ": " + ErrnoText(err));
  // Another file system: copy, then remove the source.
  if (!Copy(from, to, true)) return false;
  // If this delete fails, the move reports false although the target is complete, and both files
  // exist.
  return DeleteFile(from);
}

std::vector<std::string> FileSystem::ListFiles(const std::string& dir, bool recursive) {
  std::vector<std::string> out;
  if (Faulted(FileOp::List, dir)) return out;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) {
    Fail("cannot list " + dir + ": not a folder");
    return out;
  }
  auto add = [&](const fs::directory_entry& e) {
    // Each entry has its own error code, so one that cannot be examined is left out without ending
    // the walk.
    std::error_code fec;
    if (e.is_regular_file(fec)) out.push_back(e.path().generic_string());
  };
  if (recursive) {
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) add(*it);
  } else {
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) add(*it);
  }
  // Directory iteration has no defined order; sorting makes the result repeatable.
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> FileSystem::ListDirectories(const std::string& dir) {
  std::vector<std::string> out;
  if (Faulted(FileOp::List, dir)) return out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code dec;
    if (it->is_directory(dec)) out.push_back(it->path().generic_string());
  }
  // Folders found before the error are still returned, so a partial list is possible.
  if (ec) Fail("cannot list " + dir + ": " + ec.message());
  std::sort(out.begin(), out.end());
  return out;
}

int64_t FileSystem::FileSize(const std::string& path) {
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) {
    Fail("cannot read the size of " + path + ": " + ec.message());
    // Zero is a valid size, so failure needs a negative value.
    return -1;
  }
  return static_cast<int64_t>(size);
}

std::string FileSystem::Combine(std::string_view a, std::string_view b) {
  if (a.empty()) return std::string(b);
  if (b.empty()) return std::string(a);
  // An absolute second part replaces the first: "save" and "/tmp/x" give "/tmp/x", while "save"
  // and "x" give "save/x".
  if (b.front() == '/') return std::string(b);
  std::string out(a);
  if (out.back() != '/') out += '/';
  out += b;
  return out;
}

std::string FileSystem::GetFileName(std::string_view path) {
  size_t slash = path.rfind('/');
  // A path that ends in a slash gives an empty name.
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FileSystem::GetExtension(std::string_view path) {
  std::string name = GetFileName(path);
  size_t dot = name.rfind('.');
  // The dot is part of the result: "a.tar.gz" gives ".gz", and "name." gives an empty string.
  if (dot == std::string::npos || dot + 1 == name.size()) return {};
  return name.substr(dot);
}

std::string FileSystem::GetFileNameWithoutExtension(std::string_view path) {
  std::string name = GetFileName(path);
  size_t dot = name.rfind('.');
  // Cuts at the last dot, so "a.tar.gz" gives "a.tar" and ".profile" gives an empty string.
  return dot == std::string::npos ? name : name.substr(0, dot);
}

std::string FileSystem::GetDirectoryName(std::string_view path) {
  size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return {};
  // Keeps the root for "/a", where cutting before the slash would leave nothing; "a/b" gives "a".
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

}  // namespace engine
