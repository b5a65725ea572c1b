/*
 * Carries work from other threads to the main thread through queues that OnUpdate empties. An
 * awaited call fills the calling thread's own task object, queues it and blocks on its WaitHandle;
 * OnUpdate runs the task, and the caller then takes the error or the result and resets the task
 * for its next call. InvokeAsync only queues and returns. Condition waits sit in a separate list
 * and are tested in each step until they hold. Initialize must run on the main thread first, as it
 * records that thread and hooks OnUpdate into the call provider.
 */
#include "utility/dispatch/MainThreadDispatch.h"

#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "runtime/core/Clock.h"
#include "runtime/core/StaticState.h"
#include "utility/dispatch/SynchronousTask.h"
#include "utility/provider/CallProvider.h"

namespace Stagio_Tools::Components {

namespace {

// First in, first out. TryPop moves the item out under the lock and the caller runs it afterwards,
// so running work can push more without a deadlock.
template <class T>
class WorkQueue {
 public:
  void Push(T item) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(std::move(item));
  }
  bool TryPop(T& out) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (items_.empty()) return false;
    out = std::move(items_.front());
    items_.pop_front();
    return true;
  }

 private:
  std::mutex mutex_;
  std::deque<T> items_;
};

struct DispatchState {
  WorkQueue<std::function<void()>> AsynchronousWorkload;
  // Empty until Initialize, which sets it once.
  std::optional<std::thread::id> mainThread;
  int32_t maxWorkTimeMs = 30;
  std::shared_timed_mutex RwLock;
  // Waits that did not hold in the current step. Only OnUpdate touches it, so it needs no lock.
  std::vector<std::shared_ptr<SynchronousAwait>> syncAwaitCache;
  // Guards SynchronousAwaits, which workers add to while OnUpdate takes from it.
  std::mutex awaitsMutex;
  std::vector<std::shared_ptr<SynchronousAwait>> SynchronousAwaits;
  WorkQueue<std::shared_ptr<SynchronousTask>> SynchronousWorkload;
  Core::CallListener<> updateListener;
  std::mutex initMutex;
};

DispatchState& State() { return sys::Singleton<DispatchState>::I(); }

// The calling thread's reusable task of each kind.
template <class T>
std::shared_ptr<T>& ThreadSlot() {
  thread_local std::shared_ptr<T> slot;
  if (!slot) slot = std::make_shared<T>();
  return slot;
}

// The shared side of the lock, held only while work is queued.
class EntryLock {
 public:
  explicit EntryLock(DispatchState& s) : lock_(s.RwLock, std::defer_lock) {
    // Gives up after 5 ms instead of blocking. The exception leaves before anything is queued, so
    // the work will not run.
    if (!lock_.try_lock_for(std::chrono::milliseconds(5))) {
      throw TimeoutException("The main thread dispatcher could not be entered in time.");
    }
  }

 private:
  std::shared_lock<std::shared_timed_mutex> lock_;
};

bool OnMainThread(DispatchState& s) {
  // Before Initialize the engine's main thread stands in, so early calls there run at once.
  return s.mainThread ? *s.mainThread == std::this_thread::get_id() : engine::Engine::IsMainThread();
}

// A worker's awaited call before Initialize would wait for a frame step that may never come
// (start-up failed before the dispatch opened): it fails at once instead.
void RequireInitialised(DispatchState& s) {
  std::lock_guard<std::mutex> lock(s.initMutex);
  if (!s.mainThread) {
    throw std::logic_error(
        "The main thread dispatcher has not been initialized. Make sure to call Initialize() at least once from the "
        "main thread before using the dispatcher.");
  }
}

// Waits for a queued task; on a time-out abandons it unless it finished meanwhile.
template <class T>
void WaitFor(std::shared_ptr<T>& slot, const MainThreadDispatch::TimeSpan* timeout) {
  // Keeps this task alive and in reach even after the slot is given a new one below.
  std::shared_ptr<T> task = slot;
  if (!timeout) {
    task->WaitHandle.acquire();
    return;
  }
  if (task->WaitHandle.try_acquire_for(*timeout)) return;
  // OnUpdate holds this mutex while it runs the task. A time-out that strikes in the middle of a
  // run therefore waits for the run to end, and can take longer than the time asked for.
  std::unique_lock<std::mutex> lock(task->Mutex);
  if (task->State == SynchronousTaskState::Finished) {
    lock.unlock();
    task->WaitHandle.acquire();  // the release comes with Finished
    return;
  }
  task->Reset();
  slot = std::make_shared<T>();  // the abandoned task stays queued, idle, until the step drops it
  throw TimeoutException("The operation has timed out.");
}

// Rethrows the main thread's error on the calling thread. The task is reset first because the same
// slot serves this thread's next call.
template <class T>
void TakeError(T& task) {
  if (task.Exception) {
    std::exception_ptr error = task.Exception;
    task.Reset();
    std::rethrow_exception(error);
  }
}

void RunAction(std::function<void()> action, const MainThreadDispatch::TimeSpan* timeout) {
  DispatchState& s = State();
  // Queueing from the main thread would block the very thread that has to run the work.
  if (OnMainThread(s)) {
    action();
    return;
  }
  RequireInitialised(s);
  auto& slot = ThreadSlot<SynchronousAction>();
  {
    // The lock covers only filling and queueing. It is released before the wait, which can last
    // many frames.
    EntryLock lock(s);
    slot->Set(std::move(action));
    s.SynchronousWorkload.Push(slot);
  }
  WaitFor(slot, timeout);
  TakeError(*slot);
  slot->Reset();
}

}  // namespace

void MainThreadDispatch::Initialize() {
  DispatchState& s = State();
  std::lock_guard<std::mutex> lock(s.initMutex);
  // A repeated call from the same thread changes nothing, so the listener is added once.
  if (s.mainThread) {
    if (*s.mainThread != std::this_thread::get_id()) {
      throw std::logic_error(
          "The main thread dispatch has already been initialized from another thread, are you sure you only call "
          "initialize from the main thread?");
    }
    return;
  }
  s.mainThread = std::this_thread::get_id();
  s.updateListener = Core::MakeListener<>(std::function<void()>([] { MainThreadDispatch::OnUpdate(); }));
  CallProvider::AddUpdateListener(s.updateListener);
}

bool MainThreadDispatch::CheckAccess() { return OnMainThread(State()); }

int32_t MainThreadDispatch::MaxWorkTimeMs() { return State().maxWorkTimeMs; }

void MainThreadDispatch::SetMaxWorkTimeMs(int32_t value) {
  // 1 is the smallest value accepted; 0 and negative values throw and leave the limit as it was.
  if (value < 1) throw std::out_of_range("The max work time must be larger than zero. (Parameter 'value')");
  State().maxWorkTimeMs = value;
}

// Queues even on the main thread, so the action does not run inside this call. It does not ask for
// Initialize either.
void MainThreadDispatch::InvokeAsync(std::function<void()> action) {
  DispatchState& s = State();
  EntryLock lock(s);
  s.AsynchronousWorkload.Push(std::move(action));
}

void MainThreadDispatch::InvokeAsync(Delegate callable, sys::Args args) {
  // The closure owns the callable and its arguments until the step runs it. The return value is
  // dropped.
  InvokeAsync([callable = std::move(callable), args = std::move(args)] { callable(args); });
}

void MainThreadDispatch::Invoke(std::function<void()> action) { RunAction(std::move(action), nullptr); }

void MainThreadDispatch::Invoke(std::function<void()> action, TimeSpan timeout) { RunAction(std::move(action), &timeout); }

std::any MainThreadDispatch::InvokeFunction(std::function<std::any()> function, const TimeSpan* timeout) {
  DispatchState& s = State();
  if (OnMainThread(s)) return function();
  RequireInitialised(s);
  auto& slot = ThreadSlot<SynchronousFunction>();
  {
    EntryLock lock(s);
    slot->Set(std::move(function));
    s.SynchronousWorkload.Push(slot);
  }
  WaitFor(slot, timeout);
  TakeError(*slot);
  // Moved out before the reset, since the slot is used again by this thread's next call.
  std::any result = std::move(slot->Result);
  slot->Reset();
  return result;
}

namespace {
std::any RunDelegate(MainThreadDispatch::Delegate callable, const MainThreadDispatch::TimeSpan* timeout, sys::Args args) {
  DispatchState& s = State();
  if (OnMainThread(s)) return callable(args);
  RequireInitialised(s);
  auto& slot = ThreadSlot<SynchronousDelegate>();
  {
    EntryLock lock(s);
    slot->Set(std::move(callable), std::move(args));
    s.SynchronousWorkload.Push(slot);
  }
  WaitFor(slot, timeout);
  TakeError(*slot);
  std::any result = std::move(slot->Result);
  slot->Reset();
  return result;
}
}  // namespace

std::any MainThreadDispatch::Invoke(Delegate callable, sys::Args args) { return RunDelegate(std::move(callable), nullptr, std::move(args)); }

std::any MainThreadDispatch::Invoke(Delegate callable, TimeSpan timeout, sys::Args args) {
  return RunDelegate(std::move(callable), &timeout, std::move(args));
}

void MainThreadDispatch::Await(std::function<bool()> tester, std::function<void()> awaiter) {
  DispatchState& s = State();
  // On the main thread the awaiter runs at once and the tester is not called.
  if (OnMainThread(s)) {
    awaiter();
    return;
  }
  RequireInitialised(s);
  auto& slot = ThreadSlot<SynchronousAwait>();
  {
    EntryLock lock(s);
    slot->Set(std::move(tester), std::move(awaiter));
    std::lock_guard<std::mutex> awaits(s.awaitsMutex);
    s.SynchronousAwaits.push_back(slot);
  }
  // There is no time-out: the worker stays blocked until the condition holds or an error is
  // raised.
  slot->WaitHandle.acquire();
  TakeError(*slot);
  slot->Reset();
}

void MainThreadDispatch::OnUpdate() {
  DispatchState& s = State();
  const int64_t start = sys::Clock::MonotonicTicks();
  auto withinBudget = [&] {
    // 10,000 ticks make a millisecond, and the division rounds down. With the limit at 30, an item
    // may still start at 309,999 ticks (30 ms) but not at 310,000 (31 ms). An item that has
    // started is never cut short.
    int64_t elapsedMs = (sys::Clock::MonotonicTicks() - start) / 10'000;
    return elapsedMs <= s.maxWorkTimeMs;
  };

  std::shared_ptr<SynchronousTask> task;
  while (withinBudget() && s.SynchronousWorkload.TryPop(task)) {
    std::exception_ptr error;
    {
      // Held across the state test and the run, so a caller that times out cannot abandon the task
      // halfway through.
      std::lock_guard<std::mutex> lock(task->Mutex);
      if (task->State != SynchronousTaskState::Waiting) continue;  // abandoned by its caller
      try {
        task->Run();
        task->Finished();
      } catch (...) {
        error = std::current_exception();
      }
    }
    // Raised only after the block above has released the task's mutex.
    if (error) task->RaiseException(error);
  }

  std::function<void()> action;
  // Shares the budget with the awaited calls above, which go first; when they use it up, this work
  // waits for a later step.
  while (withinBudget() && s.AsynchronousWorkload.TryPop(action)) {
    // No caller is waiting for this work, so an error is logged and the loop goes on to the next
    // action.
    try {
      action();
    } catch (const std::exception& e) {
      engine::Debug::LogError(std::string("An asynchronous call on the main thread caused an exception:\n") + e.what());
    } catch (...) {
      engine::Debug::LogError("An asynchronous call on the main thread caused an exception:\nunknown exception");
    }
  }

  // Condition waits, outside the budget: each pending one is tested once a frame.
  while (true) {
    std::shared_ptr<SynchronousAwait> wait;
    {
      // Held only to take one wait out, so the tester and awaiter run without it and workers can
      // add waits meanwhile.
      std::lock_guard<std::mutex> lock(s.awaitsMutex);
      if (s.SynchronousAwaits.empty()) break;
      wait = std::move(s.SynchronousAwaits.back());
      s.SynchronousAwaits.pop_back();
    }
    try {
      if (wait->Tester()) {
        wait->Awaiter();
        wait->Finished();
      } else {
        // Set aside rather than put back, because this loop runs until the list is empty and would
        // test the same wait forever.
        s.syncAwaitCache.push_back(std::move(wait));
      }
    } catch (...) {
      wait->RaiseException(std::current_exception());
    }
  }
  {
    std::lock_guard<std::mutex> lock(s.awaitsMutex);
    // Taking from the back reverses the order each step: A, B, C is tested as C, B, A and stored
    // that way, so the next step begins with A.
    for (auto& w : s.syncAwaitCache) s.SynchronousAwaits.push_back(std::move(w));
  }
  s.syncAwaitCache.clear();
}

}  // namespace Stagio_Tools::Components
