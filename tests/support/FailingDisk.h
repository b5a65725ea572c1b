#pragma once
// A disk that refuses writes on command, through the file layer's fault hook (writes of the
// storage's writer thread included): full (no file is written and no folder made, while deletes
// and renames still go through), read-only (nothing on it changes), or one write cut short (the
// next write of a file whose path holds the given text fails once, as a write stopped before its
// rename does, leaving the file as it was). Installed while the object lives.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "engine/files/FileSystem.h"

namespace testsupport {

class FailingDisk {
 public:
  enum class State { Working, Full, ReadOnly };

  FailingDisk() {
    std::shared_ptr<Shared> shared = shared_;
    engine::FileSystem::SetFaultHook([shared](engine::FileOp op, const std::string& path) {
      const bool refused = shared->Refuses(op, path);
      if (refused) ++shared->refused;
      return refused;
    });
  }
  ~FailingDisk() { engine::FileSystem::SetFaultHook(nullptr); }
  FailingDisk(const FailingDisk&) = delete;
  FailingDisk& operator=(const FailingDisk&) = delete;

  void Set(State state) { shared_->state = state; }
  void CutNextWrite(const std::string& pathPart) {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->cut = pathPart;
  }
  // The operations refused so far.
  int Refused() const { return shared_->refused; }

 private:
  struct Shared {
    std::atomic<State> state{State::Working};
    std::atomic<int> refused{0};
    std::mutex mutex;
    std::string cut;

    bool Refuses(engine::FileOp op, const std::string& path) {
      using engine::FileOp;
      if (op == FileOp::Write) {
        std::lock_guard<std::mutex> lock(mutex);
        if (!cut.empty() && path.find(cut) != std::string::npos) {
          cut.clear();
          return true;
        }
      }
      switch (state.load()) {
        case State::Working: return false;
        case State::Full: return op == FileOp::Write || op == FileOp::CreateDirectory || op == FileOp::Copy;
        case State::ReadOnly:
          return op == FileOp::Write || op == FileOp::CreateDirectory || op == FileOp::Copy || op == FileOp::Delete ||
                 op == FileOp::Move;
      }
      return false;
    }
  };
  std::shared_ptr<Shared> shared_ = std::make_shared<Shared>();
};

}  // namespace testsupport
