#pragma once
// The completing side of a Task: stand-ins that finish work later (asset loads, web requests)
// hand out source.task() and complete it on the main thread. Completing from another thread is
// allowed: the completion is posted to the main thread. When the last copy of a source goes
// without completing it, its task is cancelled, so nothing waits for ever on a dropped promise.
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/routine/Task.h"

namespace engine {

namespace detail {
bool OnMainThread();
void PostToMain(std::function<void()> work);

// Runs `fn` on the main thread: at once there, else queued. True when it ran or was queued.
template <class F>
bool OnMain(F&& fn, bool& result) {
  if (OnMainThread()) {
    result = fn();
    return true;
  }
  PostToMain([f = std::forward<F>(fn)]() mutable { f(); });
  result = true;
  return true;
}

template <class T>
struct SourceCore {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  SourceCore() = default;
  SourceCore(const SourceCore&) = delete;
  SourceCore& operator=(const SourceCore&) = delete;
  ~SourceCore() {
    if (state->status != TaskStatus::Running) return;
    auto st = state;
    bool ignored = false;
    OnMain([st] { return st->CompleteCanceled(); }, ignored);
  }
};

template <class T>
class TaskSourceBase {
 public:
  TaskSourceBase() : core_(std::make_shared<SourceCore<T>>()) {}
  bool IsCompleted() const { return core_->state->status != TaskStatus::Running; }

  // Each returns false (and changes nothing) when the task has already ended; from another
  // thread the completion is queued and true is returned.
  bool SetException(std::exception_ptr e) {
    auto st = core_->state;
    bool r = false;
    OnMain([st, e] { return st->CompleteWithError(e); }, r);
    return r;
  }
  bool SetCanceled() {
    auto st = core_->state;
    bool r = false;
    OnMain([st] { return st->CompleteCanceled(); }, r);
    return r;
  }

 protected:
  std::shared_ptr<SourceCore<T>> core_;
};
}  // namespace detail

template <class T>
class TaskSource : public detail::TaskSourceBase<T> {
 public:
  Task<T> task() const { return Task<T>(this->core_->state); }
  bool SetResult(T value) {
    auto st = this->core_->state;
    bool r = false;
    detail::OnMain([st, v = std::move(value)]() mutable { return st->Succeed(std::move(v)); }, r);
    return r;
  }
};

template <>
class TaskSource<void> : public detail::TaskSourceBase<void> {
 public:
  Task<void> task() const { return Task<void>(core_->state); }
  bool SetResult() {
    auto st = core_->state;
    bool r = false;
    detail::OnMain([st] { return st->Succeed(); }, r);
    return r;
  }
};

}  // namespace engine
