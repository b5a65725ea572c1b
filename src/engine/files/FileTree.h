#pragma once
// Folder-level file work over the file layer: recursive copies, zip extraction and a chunked write
// on a worker thread. Like the file layer nothing throws; failures give false with
// FileSystem::LastError() (or `error`) saying why.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Task.h"

namespace engine {

// Copies every file and sub-folder of `from` into `to` (created when missing), overwriting files.
bool CopyDirectory(const std::string& from, const std::string& to);

// The most an archive may unpack to: each entry and all of them together.
struct ZipLimits {
  uint64_t maxEntryBytes = uint64_t{256} << 20;
  uint64_t maxTotalBytes = uint64_t{1} << 30;
};

// Extracts a zip archive into `folder` (created when missing). An archive that cannot be read, an
// entry with an absolute path, a ".." or "\" segment, or a link, refuses the whole archive: the
// check runs before anything is written. Entries are read in chunks and counted as they are read
// (declared sizes are not trusted), so an entry or a whole archive past `limits` stops the
// extraction. A failure (a write, a limit, a damaged entry, memory) gives false and leaves the
// folder partly filled (the caller deletes it); nothing is thrown.
bool ExtractZip(const std::string& archive, const std::string& folder, std::string& error, const ZipLimits& limits = {});

// Writes the bytes to `path` (replacing it) on a worker thread, in chunks of at most `chunk`
// bytes; the task ends on the main thread with true once every chunk is on the disk. The write
// goes through the file layer's fault hook (FileOp::Write on the path) first.
Task<bool> WriteFileChunkedAsync(std::string path, std::shared_ptr<const std::vector<uint8_t>> bytes,
                                 size_t chunk);
// Blocks until no chunked write runs (tests, before stepping the delivering frame).
void WaitForFileWrites();

}  // namespace engine
