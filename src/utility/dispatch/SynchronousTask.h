#pragma once
// The reusable tasks of awaitable calls: one of each kind per calling thread, queued for the
// main thread's frame step, which runs it and releases its semaphore once.
#include <any>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <semaphore>

#include "runtime/core/Args.h"

namespace Stagio_Tools::Components {

enum class SynchronousTaskState : int32_t { Waiting = 0, Finished = 1, Idle = 2 };

class SynchronousTask {
 public:
  virtual ~SynchronousTask() = default;

  void Finished() {
    State = SynchronousTaskState::Finished;
    WaitHandle.release();
  }
  void RaiseException(std::exception_ptr error) {
    Exception = std::move(error);
    State = SynchronousTaskState::Finished;
    WaitHandle.release();
  }
  virtual void Reset() {
    Exception = nullptr;
    State = SynchronousTaskState::Idle;
  }
  void Set() { State = SynchronousTaskState::Waiting; }
  // Runs the work (main thread, under Mutex); the kinds store their result.
  virtual void Run() {}

  std::binary_semaphore WaitHandle{0};
  std::exception_ptr Exception;
  SynchronousTaskState State = SynchronousTaskState::Idle;
  // Held by the frame step while it checks, runs and finishes the task, and by a timing-out
  // caller while it checks and resets it: a task either runs or is abandoned, never both.
  std::mutex Mutex;
};

class SynchronousAction : public SynchronousTask {
 public:
  void Set(std::function<void()> action) {
    Action = std::move(action);
    SynchronousTask::Set();
  }
  void Reset() override {
    Action = nullptr;
    SynchronousTask::Reset();
  }
  void Run() override { Action(); }
  std::function<void()> Action;
};

class SynchronousFunction : public SynchronousTask {
 public:
  void Set(std::function<std::any()> function) {
    Function = std::move(function);
    SynchronousTask::Set();
  }
  void Reset() override {
    Function = nullptr;
    Result.reset();
    SynchronousTask::Reset();
  }
  void Run() override { Result = Function(); }
  std::function<std::any()> Function;
  std::any Result;
};

class SynchronousDelegate : public SynchronousTask {
 public:
  void Set(std::function<std::any(const sys::Args&)> callable, sys::Args arguments) {
    Delegate = std::move(callable);
    Arguments = std::move(arguments);
    SynchronousTask::Set();
  }
  void Reset() override {
    Delegate = nullptr;
    Arguments.clear();
    Result.reset();
    SynchronousTask::Reset();
  }
  void Run() override { Result = Delegate(Arguments); }
  sys::Args Arguments;
  std::function<std::any(const sys::Args&)> Delegate;
  std::any Result;
};

class SynchronousAwait : public SynchronousTask {
 public:
  // Stores tester and awaiter; the state is not changed.
  void Set(std::function<bool()> tester, std::function<void()> awaiter) {
    Tester = std::move(tester);
    Awaiter = std::move(awaiter);
  }
  void Reset() override {
    Tester = nullptr;
    Awaiter = nullptr;
    SynchronousTask::Reset();
  }
  std::function<void()> Awaiter;
  std::function<bool()> Tester;
};

}  // namespace Stagio_Tools::Components
