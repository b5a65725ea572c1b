#pragma once
// Engine routines: coroutines hosted by a MonoBehaviour and resumed by the frame loop.
//
//   engine::Routine Blink(Lamp* lamp, int times) {
//     for (int i = 0; i < times; ++i) { lamp->Toggle(); co_await engine::WaitForSeconds{0.5f}; }
//   }
//   Coroutine c = behaviour->StartCoroutine(Blink(lamp, 3));
//
// A started routine runs at once up to its first wait. Awaiting another Routine starts it on the
// same host and continues when it ends; awaiting a Coroutine handle waits for that routine to end
// or be stopped. Routines are stopped with their host (destroyed or deactivated) or by handle;
// the coroutine frame is freed then. Never write a routine as a capturing lambda: its captures
// die with the lambda object while the routine still runs.
#include <coroutine>
#include <exception>
#include <memory>
#include <vector>

#include "engine/routine/Waiter.h"
#include "engine/routine/Waits.h"

namespace engine {

class MonoBehaviour;
class Coroutine;
namespace detail {
class RoutineState;
}

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
    detail::Waiter& waiter();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, nullptr)) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, nullptr);
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  // A routine that was never started is freed here.
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  explicit operator bool() const { return static_cast<bool>(handle_); }

  // co_await on a Routine inside a routine: runs it as a nested routine of the same host.
  struct Awaiter;
  Awaiter operator co_await() &&;

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  friend class MonoBehaviour;
  friend class detail::RoutineState;
  std::coroutine_handle<promise_type> Release() { return std::exchange(handle_, nullptr); }
  std::coroutine_handle<promise_type> handle_;
};

namespace detail {

// A started routine. Owned by its host's list while it runs and by Coroutine handles.
class RoutineState : public Waiter {
 public:
  RoutineState(std::coroutine_handle<Routine::promise_type> h, MonoBehaviour* host);
  ~RoutineState() override;

  void ResumeFromWait() override { Step(); }
  void Abort() override { Stop(); }

  // Runs the body up to its next wait (or end).
  void Step();
  // Ends the routine: its frame is freed (at once, or as soon as its body is not running).
  void Stop();
  // The host is going away: stop without touching it again.
  void Detach();
  bool finished() const { return finished_; }
  MonoBehaviour* host() const { return host_; }
  // Resumed when this routine ends (at once when it completes, next frame when stopped).
  void AddEndWaiter(Continuation c) { endWaiters_.push_back(std::move(c)); }

 private:
  void Finish(bool completed);
  std::coroutine_handle<Routine::promise_type> handle_;
  MonoBehaviour* host_;
  bool stopRequested_ = false;
  bool finished_ = false;
  std::vector<Continuation> endWaiters_;
};

}  // namespace detail

// Handle on a started routine (empty when it could not start).
class Coroutine {
 public:
  Coroutine() = default;
  explicit operator bool() const { return static_cast<bool>(state_); }
  bool IsRunning() const { return state_ && !state_->finished(); }
  const std::shared_ptr<detail::RoutineState>& state() const { return state_; }

  // Waits until the routine has ended or been stopped.
  struct Awaiter {
    std::shared_ptr<detail::RoutineState> state;
    bool await_ready() const noexcept { return !state || state->finished(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
      state->AddEndWaiter(detail::Suspend(h.promise().waiter()));
    }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  friend class MonoBehaviour;
  explicit Coroutine(std::shared_ptr<detail::RoutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<detail::RoutineState> state_;
};

struct Routine::Awaiter {
  Routine routine;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<Routine::promise_type> h);
  void await_resume() const noexcept {}
};

inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

}  // namespace engine
