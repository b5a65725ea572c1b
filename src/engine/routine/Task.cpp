/*
 * Carries a task from its start to its end. StartTaskState registers it, ResumeFromWait continues
 * its body after each wait, and it ends through BodyEnded, Cancel or a TaskSource completion.
 * These paths meet in Finish, which sets the status, resumes awaiters and then runs callbacks.
 * TaskHost keeps weak references only, so it can cancel a group of tasks without keeping them
 * alive.
 */
#include "engine/routine/Task.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/TaskHost.h"

namespace engine {
namespace detail {

namespace {
void LogError(const std::exception_ptr& e, const char* context) {
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    Debug::LogException(ex);
  } catch (...) {
    Debug::LogException("unknown exception", context);
  }
}
}  // namespace

void StartTaskState(const std::shared_ptr<TaskStateBase>& state) {
  Scheduler::KeepRunning(state);
  // The new body has not been entered yet, so the current waiter is still the coroutine that
  // creates the task.
  if (Waiter* creator = CurrentWaiter()) creator->AddChild(state);
}

TaskStateBase::TaskStateBase() = default;
TaskStateBase::~TaskStateBase() {
  // A body that ran to its end is still suspended at its final point and is freed here; Cancel has
  // already cleared the frame of a cancelled one.
  if (frame) std::exchange(frame, nullptr).destroy();
  if (status == TaskStatus::Faulted && !observed && error) LogError(error, "thrown by a task nobody awaited");
}

void TaskStateBase::ResumeFromWait() {
  if (status != TaskStatus::Running || !frame) return;
  if (cancelRequested) {
    Cancel();
    return;
  }
  auto keep = shared_from_this();
  EnterBody(*this);
  frame.resume();
  LeaveBody(*this);
  // A cancel asked for during this resume is carried out here. The first run happens inside the
  // caller instead, so a cancel asked for then waits for Collect.
  if (cancelRequested && status == TaskStatus::Running) Cancel();
}

void TaskStateBase::Cancel() {
  if (status != TaskStatus::Running) return;
  if (running) {
    // Its body is on the stack: cancel once it has stopped.
    if (!cancelRequested) {
      cancelRequested = true;
      Scheduler::DeferAbort(shared_from_this());
    }
    return;
  }
  auto keep = shared_from_this();
  // Makes the key of a parked wait stale, so the scheduler cannot resume the frame destroyed
  // below.
  suspended = false;
  ++epoch;
  status = TaskStatus::Canceled;  // set first: nothing below may resume or cancel it again
  CancelChildren();
  if (frame) std::exchange(frame, nullptr).destroy();
  Scheduler::Ended(this);
  status = TaskStatus::Running;
  Finish(TaskStatus::Canceled);
}

bool TaskStateBase::CompleteWithError(std::exception_ptr e) {
  if (status != TaskStatus::Running) return false;
  error = std::move(e);
  Finish(TaskStatus::Faulted);
  return true;
}

bool TaskStateBase::CompleteCanceled() {
  if (status != TaskStatus::Running) return false;
  Cancel();
  return true;
}

void TaskStateBase::BodyEnded(std::exception_ptr e) {
  // Leaves before Finish, so that tasks started by resumed awaiters do not become children of this
  // one.
  LeaveBody(*this);
  Scheduler::Ended(this);  // kept alive by the scheduler until its next Collect
  TaskStatus result = TaskStatus::Succeeded;
  if (e) {
    try {
      std::rethrow_exception(e);
    } catch (const TaskCanceledException&) {
      result = TaskStatus::Canceled;
    } catch (...) {
      result = TaskStatus::Faulted;
      error = e;
    }
  }
  Finish(result);
}

void TaskStateBase::Finish(TaskStatus s) {
  auto keep = shared_from_this();
  status = s;
  // Resumed code may use this task again, so both lists are moved out before the loops.
  auto continuations = std::move(continuations_);
  continuations_.clear();
  auto callbacks = std::move(callbacks_);
  callbacks_.clear();
  for (auto& c : continuations) Resume(c);
  for (auto& fn : callbacks) {
    try {
      fn();
    } catch (...) {
      LogError(std::current_exception(), "thrown by a task callback");
    }
  }
}

void TaskStateBase::ThrowIfNotSucceeded() {
  if (status == TaskStatus::Canceled) throw TaskCanceledException();
  if (status == TaskStatus::Faulted) {
    observed = true;
    std::rethrow_exception(error);
  }
}

}  // namespace detail

Task<void> WhenAll(std::vector<Task<void>> tasks) {
  std::exception_ptr first;
  for (auto& t : tasks) {
    try {
      // Awaits in list order, so the error kept is the first by position, not by time. Later ones
      // count as observed and are dropped.
      co_await t;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void TaskHost::Adopt(const std::shared_ptr<detail::TaskStateBase>& task) {
  if (!task || task->status != TaskStatus::Running) return;
  std::erase_if(tasks_, [](const std::weak_ptr<detail::TaskStateBase>& w) {
    auto p = w.lock();
    return !p || p->status != TaskStatus::Running;
  });
  tasks_.push_back(task);
}

void TaskHost::CancelAll() {
  // Awaiters resumed by these cancellations may call Adopt, which must not change the list being
  // walked.
  auto list = std::move(tasks_);
  tasks_.clear();
  for (auto& w : list) {
    if (auto p = w.lock()) p->Cancel();
  }
}

size_t TaskHost::RunningCount() const {
  size_t n = 0;
  for (auto& w : tasks_) {
    auto p = w.lock();
    if (p && p->status == TaskStatus::Running) ++n;
  }
  return n;
}

}  // namespace engine
