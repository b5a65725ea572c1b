#pragma once
// Runs the waits of routines and tasks from the engine's frame phases and keeps running tasks
// alive. Engine::Step calls it; game code does not.
#include <cstddef>
#include <memory>

#include "engine/routine/Waiter.h"

namespace engine::detail {

class Scheduler {
 public:
  // Routines phase: frame, time and predicate waits.
  static void RunFrameWaits();
  // EndOfFrame phase.
  static void RunEndOfFrame();
  // After each fixed step's FixedUpdate calls.
  static void RunFixedStep();
  // Frees tasks that have ended and carries out cancellations that waited for their body to stop.
  static void Collect();

  static void Add(WaitCondition condition, Continuation c);
  // Running tasks are owned here until they end.
  static void KeepRunning(std::shared_ptr<TaskStateBase> task);
  static void Ended(TaskStateBase* task);
  // A cancellation asked while the task's body ran; done at the next Collect.
  static void DeferAbort(std::shared_ptr<Waiter> w);

  static size_t WaitCount();
  static size_t RunningTaskCount();
  // Cancels every running task (world reset).
  static void CancelAll();
};

}  // namespace engine::detail
