#pragma once
// The one file layer every file access goes through. Paths are std::string with '/' separators.
// Nothing here throws: reads give an empty optional, other operations false, and LastError()
// tells why (per thread). Writes replace the file atomically: the bytes go to a temporary file in
// the same folder, which is flushed, synced and renamed over the target, so a failed write leaves
// the old file as it was and no temporary file behind. FileWriteBatch does the same for several
// files at once, waiting for the disk once for all of them instead of once per file.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FileOp { Read, Write, Delete, CreateDirectory, Copy, Move, List };

class FileSystem {
 public:
  static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
  static std::optional<std::string> ReadAllText(const std::string& path);
  // Atomic replace. The folder must exist.
  static bool WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
  static bool WriteAllText(const std::string& path, std::string_view text);

  static bool Exists(const std::string& path);  // file or folder
  static bool FileExists(const std::string& path);
  static bool DirectoryExists(const std::string& path);
  // Creates the folder and every missing parent; true when it exists afterwards.
  static bool CreateDirectory(const std::string& path);
  // True when the file is gone afterwards (also when it never existed). Refuses folders.
  static bool DeleteFile(const std::string& path);
  // Removes the folder and everything below it; true when it is gone afterwards.
  static bool DeleteDirectory(const std::string& path);
  // Copies a file (atomically at the destination); an existing destination needs `overwrite`.
  static bool Copy(const std::string& from, const std::string& to, bool overwrite = false);
  // Moves a file or folder; an existing destination file needs `overwrite`.
  static bool Move(const std::string& from, const std::string& to, bool overwrite = false);
  // Files in the folder (and below it when recursive), full paths sorted by name.
  static std::vector<std::string> ListFiles(const std::string& dir, bool recursive = false);
  static std::vector<std::string> ListDirectories(const std::string& dir);
  // Removes the temporary files that writes of other (ended) processes left in the folder when
  // they were cut short; the number removed.
  static int RemoveStaleTempFiles(const std::string& dir);
  // True for a name a write gives its temporary file; `pid` gets the writer's process id.
  static bool IsTempFileName(std::string_view name, int64_t* pid = nullptr);

  // Size in bytes, or -1 when the file cannot be read.
  static int64_t FileSize(const std::string& path);

  // Why the last failing call of this thread failed.
  static std::string LastError();

  // Tests make operations fail: the hook sees every operation with its path (for Write the
  // target path, asked after the temporary file was written, just before it would replace the
  // target; for Copy and Move the source) and returns true to make it fail. Reset by StaticState.
  static void SetFaultHook(std::function<bool(FileOp, const std::string& path)> hook);

  // Path helpers on '/' paths.
  static std::string Combine(std::string_view a, std::string_view b);
  static std::string GetFileName(std::string_view path);
  static std::string GetFileNameWithoutExtension(std::string_view path);
  // With the dot (".json"); empty when there is none.
  static std::string GetExtension(std::string_view path);
  static std::string GetDirectoryName(std::string_view path);

 private:
  friend class FileWriteBatch;
  static bool Faulted(FileOp op, const std::string& path);
  static bool WriteAtomic(const std::string& path, const void* data, size_t size);
};

// Atomic replaces of several files whose bytes reach the disk together. Stage writes a file's
// temporary and starts its write-out without waiting; Sync waits until every staged temporary is
// on the disk; Replace then renames one over its target (the fault hook is asked here, as for a
// single write). A target is only ever replaced by bytes already synced, so a cut anywhere leaves
// each file whole, old or new. Temporaries not replaced are removed when the batch goes.
class FileWriteBatch {
 public:
  FileWriteBatch() = default;
  ~FileWriteBatch();
  FileWriteBatch(const FileWriteBatch&) = delete;
  FileWriteBatch& operator=(const FileWriteBatch&) = delete;

  // The staged file's index; -1 when its temporary could not be written (LastError says why).
  int Stage(const std::string& path, const void* data, size_t size);
  void Sync();
  // False when the file could not be staged, synced or renamed (LastError says why); its target
  // is then as it was.
  bool Replace(int index);
  size_t Size() const { return files_.size(); }

 private:
  struct Staged {
    std::string path;
    std::string temp;
    std::string error;  // empty while all went well
    bool synced = false;
    bool replaced = false;
  };
  std::vector<Staged> files_;
};

}  // namespace engine
