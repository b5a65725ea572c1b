#pragma once
// Awaited operations on the main thread (asset loads, web requests, waits inside services).
//
//   engine::Task<int> CountLater(int n) { co_await engine::Frames(2); co_return n; }
//   engine::Task<void> Use(Owner* o) { int v = co_await CountLater(3); o->Take(v); }
//   host.Run(Use(this));
//
// A task starts at once and runs up to its first wait. Awaiting a task that has ended continues
// at once; otherwise the awaiter resumes on the main thread when it ends. Its result, its error
// (rethrown in the awaiter) or its cancellation (TaskCanceledException in the awaiter) reaches
// every awaiter; an error nobody observed is logged when the task is freed. A task owned by a
// TaskHost is cancelled when the host goes: its frame is freed at once and its awaiters resume
// with TaskCanceledException. Tasks created while a task or routine body runs are its children
// and are cancelled with it. Never write a task as a capturing lambda.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/routine/Scheduler.h"
#include "engine/routine/Waiter.h"
#include "engine/routine/Waits.h"

namespace engine {

class TaskCanceledException : public std::runtime_error {
 public:
  TaskCanceledException() : std::runtime_error("A task was canceled.") {}
  using std::runtime_error::runtime_error;
};

enum class TaskStatus { Running, Succeeded, Faulted, Canceled };

template <class T>
class Task;
template <class T>
class TaskSource;

namespace detail {

class TaskStateBase : public Waiter {
 public:
  TaskStateBase();
  ~TaskStateBase() override;

  void ResumeFromWait() override;
  void Abort() override { Cancel(); }

  // Ends a running task as cancelled: its frame is freed and its awaiters resume with
  // TaskCanceledException. Nothing happens once the task has ended.
  void Cancel();
  // Completion by a TaskSource (main thread).
  bool CompleteWithError(std::exception_ptr e);
  bool CompleteCanceled();

  TaskStatus status = TaskStatus::Running;
  std::exception_ptr error;
  bool observed = false;
  bool cancelRequested = false;
  std::coroutine_handle<> frame;  // the body, when the task is a coroutine

  void AddContinuation(Continuation c) { continuations_.push_back(std::move(c)); }
  void AddCallback(std::function<void()> fn) { callbacks_.push_back(std::move(fn)); }
  // Called at the end of the body (final suspension).
  void BodyEnded(std::exception_ptr e);
  // Status set; resumes awaiters and callbacks.
  void Finish(TaskStatus s);
  // Throws what an awaiter must see for a task that did not succeed.
  void ThrowIfNotSucceeded();

 private:
  std::vector<Continuation> continuations_;
  std::vector<std::function<void()>> callbacks_;
};

template <class T>
class TaskState : public TaskStateBase {
 public:
  std::optional<T> value;
  bool Succeed(T v) {
    if (status != TaskStatus::Running) return false;
    value.emplace(std::move(v));
    Finish(TaskStatus::Succeeded);
    return true;
  }
};

template <>
class TaskState<void> : public TaskStateBase {
 public:
  bool Succeed() {
    if (status != TaskStatus::Running) return false;
    Finish(TaskStatus::Succeeded);
    return true;
  }
};

// Registers a new coroutine task: kept running by the scheduler, child of the current coroutine.
void StartTaskState(const std::shared_ptr<TaskStateBase>& state);

struct TaskPromiseBase {
  TaskStateBase* base = nullptr;
  Waiter& waiter() { return *base; }

  struct InitialAwaiter {
    TaskStateBase* state;
    bool await_ready() const noexcept {
      EnterBody(*state);  // the body runs now, inside the caller
      return true;
    }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };
  struct FinalAwaiter {
    TaskStateBase* state;
    std::exception_ptr error;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<>) noexcept { state->BodyEnded(error); }
    void await_resume() const noexcept {}
  };

  InitialAwaiter initial_suspend() noexcept { return InitialAwaiter{base}; }
  FinalAwaiter final_suspend() noexcept { return FinalAwaiter{base, error}; }
  void unhandled_exception() { error = std::current_exception(); }
  std::exception_ptr error;
};

template <class T>
struct TaskPromise : TaskPromiseBase {
  std::shared_ptr<TaskState<T>> MakeState() {
    auto st = std::make_shared<TaskState<T>>();
    st->frame = std::coroutine_handle<TaskPromise>::from_promise(*this);
    base = st.get();
    typed = st.get();
    StartTaskState(st);
    return st;
  }
  TaskState<T>* typed = nullptr;
};

}  // namespace detail

namespace detail {

// What awaiting a task of either kind shares: ready once it has ended, else resumed by it.
template <class T>
struct TaskAwaiterBase {
  std::shared_ptr<TaskState<T>> state;
  bool await_ready() const noexcept { return !state || state->status != TaskStatus::Running; }
  template <class P>
  void await_suspend(std::coroutine_handle<P> h) {
    state->AddContinuation(Suspend(h.promise().waiter()));
  }
  // The ended state; throws what the awaiter must see for an empty or unsuccessful task.
  TaskState<T>& Ended() const {
    if (!state) throw TaskCanceledException("The awaited task is empty.");
    state->ThrowIfNotSucceeded();
    return *state;
  }
};

}  // namespace detail

// What Task<T> and Task<void> share: the state, its queries, completion callbacks and cancelling.
template <class T>
class TaskBase {
 public:
  using State = detail::TaskState<T>;

  bool valid() const { return static_cast<bool>(state_); }
  TaskStatus status() const { return state_ ? state_->status : TaskStatus::Canceled; }
  bool IsCompleted() const { return state_ && state_->status != TaskStatus::Running; }
  bool IsCompletedSuccessfully() const { return state_ && state_->status == TaskStatus::Succeeded; }
  bool IsFaulted() const { return state_ && state_->status == TaskStatus::Faulted; }
  bool IsCanceled() const { return state_ && state_->status == TaskStatus::Canceled; }
  std::exception_ptr Exception() const {
    if (!state_) return nullptr;
    state_->observed = true;
    return state_->error;
  }
  // Runs `fn` when the task ends (at once when it has ended). main thread.
  void OnCompleted(std::function<void()> fn) const {
    if (!state_) return;
    if (state_->status != TaskStatus::Running) {
      fn();
      return;
    }
    state_->AddCallback(std::move(fn));
  }
  void Cancel() const {
    if (state_) state_->Cancel();
  }

  const std::shared_ptr<State>& state() const { return state_; }

 protected:
  TaskBase() = default;
  explicit TaskBase(std::shared_ptr<State> s) : state_(std::move(s)) {}
  std::shared_ptr<State> state_;
};

template <class T>
class [[nodiscard]] Task : public TaskBase<T> {
 public:
  using State = detail::TaskState<T>;

  struct promise_type : detail::TaskPromise<T> {
    Task get_return_object() { return Task(this->MakeState()); }
    template <class U>
    void return_value(U&& v) {
      this->typed->value.emplace(std::forward<U>(v));
    }
  };

  Task() = default;
  static Task FromResult(T value) {
    auto st = std::make_shared<State>();
    st->Succeed(std::move(value));
    return Task(st);
  }

  // The result of a task that succeeded; otherwise throws what an awaiter would see
  // (std::logic_error while it still runs).
  const T& Result() const {
    if (!this->state_) throw TaskCanceledException("The task is empty.");
    if (this->state_->status == TaskStatus::Running) throw std::logic_error("The task has not ended.");
    this->state_->ThrowIfNotSucceeded();
    return *this->state_->value;
  }

  struct Awaiter : detail::TaskAwaiterBase<T> {
    T await_resume() {
      State& ended = this->Ended();
      if constexpr (std::is_copy_constructible_v<T>) {
        return *ended.value;
      } else {
        return std::move(*ended.value);
      }
    }
  };
  Awaiter operator co_await() const { return Awaiter{{this->state_}}; }

 private:
  friend class TaskSource<T>;
  explicit Task(std::shared_ptr<State> s) : TaskBase<T>(std::move(s)) {}
};

template <>
class [[nodiscard]] Task<void> : public TaskBase<void> {
 public:
  struct promise_type : detail::TaskPromise<void> {
    Task get_return_object() { return Task(this->MakeState()); }
    void return_void() {}
  };

  Task() = default;
  static Task Completed() {
    auto st = std::make_shared<State>();
    st->Succeed();
    return Task(st);
  }

  struct Awaiter : detail::TaskAwaiterBase<void> {
    void await_resume() { this->Ended(); }
  };
  Awaiter operator co_await() const { return Awaiter{{state_}}; }

 private:
  friend class TaskSource<void>;
  explicit Task(std::shared_ptr<State> s) : TaskBase<void>(std::move(s)) {}
};

// Waits for every task; rethrows the first error (or cancellation) after all have ended.
Task<void> WhenAll(std::vector<Task<void>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  std::vector<T> results;
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      results.push_back(co_await t);
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
  co_return results;
}

}  // namespace engine
