#pragma once
// A thread that replaces files for the storage's write-behind, so that the frame does not wait for
// the disk. It takes one batch at a time and makes it as one synchronous write of the batch would
// (engine::FileWriteBatch): every temporary written, all synced, then each renamed over its
// target in order, stopping at the first that fails. A target is only ever replaced by bytes
// already on the disk, so a process killed at any moment leaves each file whole, old or new; the
// temporaries it leaves are removed by the next start. The batch in hand is finished before the
// writer goes.
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Vosk {

class StorageWriter {
 public:
  struct File {
    std::string path;  // the target file (its folder exists)
    std::vector<uint8_t> bytes;
  };
  struct Result {
    size_t written = 0;  // files replaced, in order, before the first that failed
    std::string error;   // why that one failed; empty when all were written
  };

  StorageWriter();
  ~StorageWriter();
  StorageWriter(const StorageWriter&) = delete;
  StorageWriter& operator=(const StorageWriter&) = delete;

  // True from Start until the batch's result is taken.
  bool Busy() const { return busy_; }
  // Hands a batch to the thread; the writer must not be busy.
  void Start(std::vector<File> files);
  // The result of the batch in hand: nothing while it is still being written (or none was
  // started), unless `wait`, which waits for it.
  std::optional<Result> TakeResult(bool wait);

 private:
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<File> files_;
  std::optional<Result> result_;
  bool pending_ = false;  // a batch waits for the thread
  bool stop_ = false;
  bool busy_ = false;     // main thread only
  std::thread thread_;
};

}  // namespace Vosk
