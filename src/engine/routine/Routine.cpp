/*
 * Drives a coroutine body step by step and ends it once, whether it returns, throws or is stopped.
 * Step resumes the body; Finish destroys its frame, tells the host and wakes the waiters. Awaiting
 * a routine starts it as a child on the same host and adds the parent to the child's end waiters.
 */
#include "engine/routine/Routine.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/routine/Scheduler.h"

namespace engine {

detail::Waiter& Routine::promise_type::waiter() { return *state; }

bool Routine::Awaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) {
  detail::RoutineState* parent = h.promise().state;
  MonoBehaviour* host = parent->host();
  // Returning false resumes the parent at once; without a host the child is not started.
  if (!host) return false;
  Coroutine child = host->StartCoroutine(std::move(routine));
  if (!child.IsRunning()) return false;  // ended (or could not start): go on at once
  child.state()->AddEndWaiter(detail::Suspend(*parent));
  return true;
}

namespace detail {

RoutineState::RoutineState(std::coroutine_handle<Routine::promise_type> h, MonoBehaviour* host)
    : handle_(h), host_(host) {
  handle_.promise().state = this;
}

RoutineState::~RoutineState() {
  if (handle_) handle_.destroy();
}

void RoutineState::Step() {
  if (finished_) return;
  if (stopRequested_) {
    Stop();
    return;
  }
  // Keeps this object alive to the end of the step, even if the other references go meanwhile.
  auto keep = shared_from_this();
  EnterBody(*this);
  handle_.resume();
  LeaveBody(*this);
  if (handle_.done()) {
    if (auto error = handle_.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      } catch (...) {
        Debug::LogException("unknown exception", "thrown by a routine");
      }
    }
    // A body that threw also counts as completed, so its waiters resume right away.
    Finish(true);
  } else if (stopRequested_) {
    Stop();
  }
}

void RoutineState::Stop() {
  if (finished_) return;
  if (running) {
    // Its body is on the stack: end it as soon as it returns.
    stopRequested_ = true;
    return;
  }
  Finish(false);
}

void RoutineState::Detach() {
  // Cleared first, so Finish does not call ForgetRoutine on the host that is detaching.
  host_ = nullptr;
  Stop();
}

void RoutineState::Finish(bool completed) {
  auto keep = shared_from_this();
  // Set before any other code can run, so a Stop reached while the frame is destroyed returns at
  // once.
  finished_ = true;
  suspended = false;
  ++epoch;
  if (!completed) CancelChildren();
  if (auto h = std::exchange(handle_, nullptr)) h.destroy();
  if (auto* host = std::exchange(host_, nullptr)) host->ForgetRoutine(this);
  auto waiters = std::move(endWaiters_);
  endWaiters_.clear();
  for (auto& c : waiters) {
    if (completed) {
      Resume(c);
    } else {
      // A stopped routine lets its awaiters go on from the next Routines phase.
      WaitCondition condition;
      condition.kind = WaitKind::Ready;
      Scheduler::Add(std::move(condition), std::move(c));
    }
  }
}

}  // namespace detail
}  // namespace engine
