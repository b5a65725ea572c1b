/*
 * Writes batches of files on a worker thread and hands the outcome back to the caller. Start
 * stores the batch under mutex_ and raises pending_; Run moves it out, does the disk work unlocked
 * and leaves result_ for TakeResult to collect. busy_ is read and written without the lock, so
 * Start, Busy and TakeResult belong to one thread.
 */
#include "framework/storage/StorageWriter.h"

#include <utility>

#include "engine/files/FileSystem.h"

namespace Vosk {

// Run begins at once and uses the mutex, condition and flags, so thread_ must stay the last member
// declared.
StorageWriter::StorageWriter() : thread_([this] { Run(); }) {}

StorageWriter::~StorageWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void StorageWriter::Start(std::vector<File> files) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    files_ = std::move(files);
    result_.reset();
    pending_ = true;
  }
  busy_ = true;
  wake_.notify_all();
}

std::optional<StorageWriter::Result> StorageWriter::TakeResult(bool wait) {
  // With no batch in hand, a wait would never end.
  if (!busy_) return std::nullopt;
  std::unique_lock<std::mutex> lock(mutex_);
  if (wait) wake_.wait(lock, [this] { return result_.has_value(); });
  if (!result_) return std::nullopt;
  std::optional<Result> result = std::move(result_);
  result_.reset();
  busy_ = false;
  return result;
}

void StorageWriter::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    // A batch handed over before the stop is still written.
    wake_.wait(lock, [this] { return pending_ || stop_; });
    if (!pending_) return;
    std::vector<File> files = std::move(files_);
    pending_ = false;
    lock.unlock();

    Result result;
    {
      engine::FileWriteBatch batch;
      std::vector<int> staged;
      staged.reserve(files.size());
      for (const File& file : files) {
        const int index = batch.Stage(file.path, file.bytes.data(), file.bytes.size());
        if (index < 0) {
          result.error = "Could not write '" + file.path + "': " + engine::FileSystem::LastError();
          break;
        }
        staged.push_back(index);
      }
      batch.Sync();
      for (const int index : staged) {
        if (!batch.Replace(index)) {
          // Staged indexes keep the file order: after two replacements written is 2, and files[2]
          // is the one that failed.
          result.error = "Could not write '" + files[result.written].path + "': " + engine::FileSystem::LastError();
          break;
        }
        ++result.written;
      }
    }  // temporaries not renamed are removed here

    lock.lock();
    result_ = std::move(result);
    wake_.notify_all();
  }
}

}  // namespace Vosk
