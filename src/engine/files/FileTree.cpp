/*
 * Copies folder trees, unpacks zip archives and writes single files on worker threads. Copying and
 * unpacking run on the calling thread and go through FileSystem, while the threaded write uses the
 * POSIX calls directly. Unpacking walks the entries twice, names and link flags first and contents
 * second, so a refused name is found while the target folder is still untouched. The threaded
 * writes share a counter guarded by g_writeMutex; WaitForFileWrites sleeps on g_writeDone until it
 * is back at zero.
 */
#include "engine/files/FileTree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/files/FileSystem.h"
#include "engine/files/FileModes.h"
#include "engine/routine/TaskSource.h"

namespace engine {

namespace {

std::mutex g_writeMutex;
std::condition_variable g_writeDone;
// Read and changed only under g_writeMutex. A write counts from before its thread starts until
// after its result is set.
int g_writesRunning = 0;

// A relative path of plain segments: no root, no drive, no "." or "..", no backslash.
bool IsInsidePath(const std::string& name) {
  if (name.empty() || name[0] == '/' || name.find('\\') != std::string::npos || name.find(':') != std::string::npos)
    return false;
  size_t start = 0;
  // `<=` lets the loop see the empty segment after a trailing slash, which marks a folder entry.
  // "a/b/" gives "a", "b" and then "" with end == 4 == size, which passes; "a//b" gives "" with
  // end == 2 and is refused.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string::npos) end = name.size();
    const std::string seg = name.substr(start, end - start);
    if (seg == "." || seg == "..") return false;
    if (seg.empty() && end != name.size()) return false;  // "a//b"
    start = end + 1;
  }
  return true;
}

}  // namespace

// Stops at the first failure and leaves what was copied so far in `to`. Each recursive call
// creates its own target folder before listing, so empty folders are copied too.
bool CopyDirectory(const std::string& from, const std::string& to) {
  if (!FileSystem::DirectoryExists(from) || !FileSystem::CreateDirectory(to)) return false;
  for (const std::string& file : FileSystem::ListFiles(from, false)) {
    if (!FileSystem::Copy(file, FileSystem::Combine(to, FileSystem::GetFileName(file)), true)) return false;
  }
  for (const std::string& dir : FileSystem::ListDirectories(from)) {
    if (!CopyDirectory(dir, FileSystem::Combine(to, FileSystem::GetFileName(dir)))) return false;
  }
  return true;
}

namespace {

bool ExtractZipChecked(const std::string& archive, const std::string& folder, std::string& error, const ZipLimits& limits) {
  int code = 0;
  // ZIP_CHECKCONS adds libzip's consistency checks, so an archive whose records disagree already
  // fails here.
  zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
  if (!zip) {
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    error = std::string("cannot open ") + archive + ": " + zip_error_strerror(&e);
    zip_error_fini(&e);
    return false;
  }
  struct Closer {
    zip_t* z;
    // Frees the archive on each way out, exceptions included; zip_discard closes it without
    // writing anything back.
    ~Closer() { zip_discard(z); }
  } closer{zip};
  const zip_int64_t count = zip_get_num_entries(zip, 0);
  // Every entry is checked before anything is written.
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    if (!name || !IsInsidePath(name)) {
      error = std::string("entry outside the folder: ") + (name ? name : "(no name)");
      return false;
    }
    zip_uint8_t opsys = 0;
    zip_uint32_t attributes = 0;
    // For entries made on Unix the high 16 bits of the attributes hold the file mode, which is
    // where the link type shows.
    if (zip_file_get_external_attributes(zip, static_cast<zip_uint64_t>(i), 0, &opsys, &attributes) == 0 &&
        opsys == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16)) {
      error = std::string("entry is a link: ") + name;
      return false;
    }
  }
  if (!FileSystem::CreateDirectory(folder)) {
    error = FileSystem::LastError();
    return false;
  }
  std::vector<uint8_t> bytes;
  std::vector<uint8_t> chunk(64 * 1024);
  uint64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    // The first pass refused null and empty names, so building the string and calling back() below
    // are valid.
    const std::string name = zip_get_name(zip, index, ZIP_FL_ENC_GUESS);
    const std::string target = FileSystem::Combine(folder, name);
    if (name.back() == '/') {
      if (!FileSystem::CreateDirectory(target)) {
        error = FileSystem::LastError();
        return false;
      }
      continue;
    }
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file) {
      error = std::string("cannot read ") + name + ": " + zip_strerror(zip);
      return false;
    }
    // Read in chunks and counted as read: the sizes an archive declares are not trusted.
    bytes.clear();
    bool damaged = false;
    for (;;) {
      const zip_int64_t read = zip_fread(file, chunk.data(), chunk.size());
      if (read < 0) {
        damaged = true;
        break;
      }
      if (read == 0) break;
      const auto n = static_cast<uint64_t>(read);
      // Tested before the chunk is kept, so `bytes` never grows past the entry limit. Reaching a
      // limit exactly is allowed: with maxEntryBytes 100, 60 + 40 passes and 60 + 41 stops.
      // `total` already includes this entry's earlier chunks.
      if (bytes.size() + n > limits.maxEntryBytes || total + n > limits.maxTotalBytes) {
        zip_fclose(file);
        error = "entry " + name + (bytes.size() + n > limits.maxEntryBytes ? " is larger than " : " takes the archive past ") +
                std::to_string(bytes.size() + n > limits.maxEntryBytes ? limits.maxEntryBytes : limits.maxTotalBytes) +
                " bytes";
        return false;
      }
      bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
      total += n;
    }
    zip_fclose(file);
    if (damaged) {
      error = "damaged entry " + name;
      return false;
    }
    // An archive may hold "a/b.txt" without an entry for "a/", so the parent folder is created for
    // each file.
    if (!FileSystem::CreateDirectory(FileSystem::GetDirectoryName(target)) || !FileSystem::WriteAllBytes(target, bytes)) {
      error = "cannot write " + target + ": " + FileSystem::LastError();
      return false;
    }
  }
  return true;
}

}  // namespace

bool ExtractZip(const std::string& archive, const std::string& folder, std::string& error, const ZipLimits& limits) {
  try {
    return ExtractZipChecked(archive, folder, error, limits);
  } catch (const std::exception& e) {  // a failed allocation, say: the archive is refused
    error = std::string("cannot unpack ") + archive + ": " + e.what();
    return false;
  }
}

Task<bool> WriteFileChunkedAsync(std::string path, std::shared_ptr<const std::vector<uint8_t>> bytes, size_t chunk) {
  TaskSource<bool> source;
  Task<bool> task = source.task();
  {
    std::lock_guard<std::mutex> lock(g_writeMutex);
    // Counted before the thread exists, so a WaitForFileWrites called right after this function
    // returns cannot miss the write.
    ++g_writesRunning;
  }
  // A chunk of 0 would make write() return 0, which the loop takes as a failure.
  chunk = std::max<size_t>(chunk, 1);
  std::thread([source, path = std::move(path), bytes = std::move(bytes), chunk]() mutable {
    bool ok = false;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, PrivateFileMode);
    if (fd >= 0) {
      // The mode given to open() applies only to a file it creates, so an existing file gets its
      // permissions set here.
      ok = ::fchmod(fd, PrivateFileMode) == 0;
      // write() may take fewer bytes than asked, so `at` moves by what was really written. 10
      // bytes in chunks of 4 go out as 4, 4 and 2 when no write falls short. A null or empty
      // `bytes` skips the loop and leaves an empty file with `ok` true.
      for (size_t at = 0; ok && bytes && at < bytes->size();) {
        const ssize_t n = ::write(fd, bytes->data() + at, std::min(chunk, bytes->size() - at));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) at += static_cast<size_t>(n);
      }
      // close() stands first so that it runs even after a failed write; its own error also makes
      // the result false.
      ok = ::close(fd) == 0 && ok;
    }
    // Set before the counter drops, so whoever WaitForFileWrites lets go finds the results already
    // handed over.
    source.SetResult(ok);
    std::lock_guard<std::mutex> lock(g_writeMutex);
    --g_writesRunning;
    g_writeDone.notify_all();
  }).detach();
  return task;
}

void WaitForFileWrites() {
  std::unique_lock<std::mutex> lock(g_writeMutex);
  g_writeDone.wait(lock, [] { return g_writesRunning == 0; });
}

}  // namespace engine
