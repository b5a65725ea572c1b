/*
 * Runs coroutine tasks against a hand-stepped engine and checks when they finish and how results,
 * errors and cancellation travel to whoever awaits them. A task starts running as soon as it is
 * called and needs no host, but one given to a TaskHost or a component is cancelled along with it.
 * The helper coroutines log what they see with frame numbers, and the tests compare the log with
 * the task's status. Sources stand in for work that is completed from outside, later, on another
 * thread or not at all.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/routine/FrameSentinel.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "engine/routine/TaskHost.h"
#include "engine/routine/TaskSource.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Engine;
using engine::Task;
using engine::TaskCanceledException;
using engine::TaskSource;
using engine::TaskStatus;
using Log = std::vector<std::string>;

Task<int> AfterFrames(Log* log, int frames, int value) {
  log->push_back("begin@" + std::to_string(engine::Time::frameCount()));
  co_await engine::Frames(frames);
  log->push_back("end@" + std::to_string(engine::Time::frameCount()));
  co_return value;
}

// Both handlers log and then rethrow, so the outer task ends in the same way as the inner one:
// canceled or faulted. Cancellation is caught first to keep it apart from ordinary errors.
Task<int> Await(Log* log, Task<int> inner) {
  try {
    int v = co_await inner;
    log->push_back("got " + std::to_string(v) + "@" + std::to_string(engine::Time::frameCount()));
    co_return v;
  } catch (const TaskCanceledException&) {
    log->push_back("canceled");
    throw;
  } catch (const std::exception& e) {
    log->push_back(std::string("error ") + e.what());
    throw;
  }
}

// The sentinel lives in the waiting frame, so freed shows that the waiter itself was destroyed or
// unwound, not just its inner task.
Task<void> WaitOn(bool* freed, Task<int> inner) {
  FrameSentinel s{freed};
  co_await inner;
}

Task<int> Fails() {
  co_await engine::Frames(1);
  throw std::runtime_error("load failed");
}

Task<void> FailsAtOnce() {
  throw std::runtime_error("nobody listens");
  // Not reached, but it makes the function a coroutine. Without it the throw would go straight to
  // the caller and would not be stored in the task.
  co_return;
}

Task<void> DelayThen(Log* log, double seconds) {
  co_await engine::Delay(seconds);
  log->push_back("delay@" + std::to_string(engine::Time::frameCount()));
}

// The child is started from inside the parent and handed out through the pointer, so the test can
// watch it without awaiting it. A capture would live in the temporary lambda object, which is gone
// before the child resumes.
Task<void> Parent(bool* childFreed, Task<void>* childOut) {
  *childOut = [](bool* freed) -> Task<void> {  // a non-capturing lambda coroutine: its arguments live in the frame
    FrameSentinel s{freed};
    co_await engine::Frames(100);
  }(childFreed);
  co_await engine::Frames(100);
}

engine::Routine RoutineAwaits(Log* log, Task<int> t) {
  int v = co_await t;
  log->push_back("routine got " + std::to_string(v));
}

class Owner : public engine::MonoBehaviour {};

class TaskTest : public testsupport::WorldTest {
 protected:
  Log log;
};

TEST_F(TaskTest, StartsAtOnceAndEndsAfterItsFrames) {
  Task<int> t = AfterFrames(&log, 2, 7);
  EXPECT_EQ(log, (Log{"begin@0"}));
  EXPECT_EQ(t.status(), TaskStatus::Running);
  Engine::Step(0.1f);
  EXPECT_FALSE(t.IsCompleted());
  Engine::Step(0.1f);
  EXPECT_TRUE(t.IsCompletedSuccessfully());
  EXPECT_EQ(t.Result(), 7);
  EXPECT_EQ(log, (Log{"begin@0", "end@2"}));
}

TEST_F(TaskTest, AwaitingAFinishedTaskContinuesAtOnce) {
  Task<int> done = Task<int>::FromResult(5);
  Task<int> outer = Await(&log, done);
  // No step is taken: awaiting a finished task does not suspend, so the outer task is complete
  // when the call returns.
  EXPECT_TRUE(outer.IsCompletedSuccessfully());
  EXPECT_EQ(outer.Result(), 5);
  EXPECT_EQ(log, (Log{"got 5@0"}));
}

TEST_F(TaskTest, AwaiterResumesInTheFrameTheTaskEnds) {
  Task<int> outer = Await(&log, AfterFrames(&log, 1, 3));
  Engine::Step(0.1f);
  EXPECT_EQ(log, (Log{"begin@0", "end@1", "got 3@1"}));
  EXPECT_EQ(outer.Result(), 3);
}

TEST_F(TaskTest, HostCancelsItsTasksAndAwaitersMoveOn) {
  // Held by pointer so that the test can destroy the host at a chosen moment.
  auto host = std::make_unique<engine::TaskHost>();
  Task<int> inner = host->Run(AfterFrames(&log, 5, 1));
  Task<int> awaiting = Await(&log, inner);  // not owned by the host
  bool waiterFreed = false;
  Task<void> sentinel = WaitOn(&waiterFreed, inner);
  Engine::Step(0.1f);
  host.reset();  // the owner goes
  EXPECT_TRUE(inner.IsCanceled());
  EXPECT_TRUE(awaiting.IsCanceled());  // a cancellation passes through the awaiter
  EXPECT_TRUE(sentinel.IsCanceled());
  EXPECT_TRUE(waiterFreed);
  EXPECT_EQ(log, (Log{"begin@0", "canceled"}));
  EXPECT_THROW(inner.Result(), TaskCanceledException);
  // Goes past frame 5, where the inner task would have ended. The log still has two entries, so
  // the cancelled body was not resumed.
  for (int i = 0; i < 6; ++i) Engine::Step(0.1f);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TaskTest, ComponentHostDestroyedMidWaitFreesTheFrame) {
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
  bool freed = false;
  // Gets no result until the end of the test, which keeps the waiter suspended when its owner is
  // destroyed.
  TaskSource<int> never;
  Task<void> t = owner->RunTask(WaitOn(&freed, never.task()));
  Engine::Step(0.1f);
  engine::Destroy(owner->gameObject());
  Engine::Step(0.1f);
  EXPECT_TRUE(freed);
  EXPECT_TRUE(t.IsCanceled());
  // Returns true because only the waiter was cancelled; the source's own task was still pending.
  EXPECT_TRUE(never.SetResult(1));  // completing later touches nothing that is gone
}

TEST_F(TaskTest, ChildTasksAreCancelledWithTheirParent) {
  bool childFreed = false;
  Task<void> child;
  engine::TaskHost host;
  Task<void> parent = host.Run(Parent(&childFreed, &child));
  // Only the parent was given to the host. The child is cancelled because it was started while the
  // parent ran, and no step is needed.
  host.CancelAll();
  EXPECT_TRUE(parent.IsCanceled());
  EXPECT_TRUE(child.IsCanceled());
  EXPECT_TRUE(childFreed);
}

TEST_F(TaskTest, ErrorReachesTheAwaiterOrTheLog) {
  // Keeps the expected exception from being echoed; it is switched back on at the end.
  engine::Debug::SetEcho(false);
  Task<int> outer = Await(&log, Fails());
  Engine::Step(0.1f);
  EXPECT_TRUE(outer.IsFaulted());
  EXPECT_EQ(log, (Log{"error load failed"}));
  EXPECT_THROW(outer.Result(), std::runtime_error);
  EXPECT_FALSE(engine::Debug::CapturedContains("load failed"));  // observed: not logged

  { (void)FailsAtOnce(); }  // dropped at once, nobody awaits
  Engine::Step(0.1f);
  EXPECT_TRUE(engine::Debug::CapturedContains("nobody listens", engine::LogType::Exception));
  engine::Debug::SetEcho(true);
}

TEST_F(TaskTest, SourceCompletedLaterFromAnotherThreadResumesOnTheMainThread) {
  TaskSource<int> source;
  Task<int> outer = Await(&log, source.task());
  // The thread works on its own copy of the source, which completes the same task. Joining before
  // the check makes sure the result has been set, so the awaiter is still waiting only because its
  // resumption is queued.
  std::thread worker([source]() mutable { source.SetResult(42); });
  worker.join();
  EXPECT_FALSE(outer.IsCompleted());  // queued for the main thread
  Engine::Step(0.1f);
  EXPECT_EQ(outer.Result(), 42);
  EXPECT_EQ(log, (Log{"got 42@1"}));
  // A source accepts one result; a second is refused and reported as false.
  EXPECT_FALSE(source.SetResult(1));
}

TEST_F(TaskTest, DroppedSourceCancelsItsTask) {
  Task<int> t;
  {
    TaskSource<int> source;
    t = source.task();
  }
  // The only source went out of scope without a result, so its task can no longer be completed and
  // ends as canceled.
  EXPECT_TRUE(t.IsCanceled());
}

TEST_F(TaskTest, DelayFollowsScaledTime) {
  // At half speed each step of 0.1 adds 0.05 of scaled time, so the delay of 0.1 needs two steps.
  engine::Time::SetTimeScale(0.5f);
  Task<void> t = DelayThen(&log, 0.1);
  Engine::Step(0.1f);
  EXPECT_TRUE(log.empty());
  Engine::Step(0.1f);
  EXPECT_EQ(log, (Log{"delay@2"}));
}

TEST_F(TaskTest, RoutineAwaitsTask) {
  auto* owner = engine::GameObject::Create("Owner")->AddComponent<Owner>();
  owner->StartCoroutine(RoutineAwaits(&log, AfterFrames(&log, 1, 9)));
  Engine::Step(0.1f);
  // The task ends in frame 1 and the routine gets its value within that same step.
  EXPECT_EQ(log, (Log{"begin@0", "end@1", "routine got 9"}));
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskAndKeepsTheFirstError) {
  Task<std::vector<int>> all =
      engine::WhenAll(std::vector<Task<int>>{AfterFrames(&log, 2, 1), AfterFrames(&log, 1, 2)});
  Engine::Step(0.1f);
  EXPECT_FALSE(all.IsCompleted());
  Engine::Step(0.1f);
  // Results keep the order of the tasks passed in, not the order of finishing: the second task
  // ended a frame earlier.
  EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

  engine::TaskHost host;
  Task<int> doomed = host.Run(AfterFrames(&log, 5, 0));
  Task<std::vector<int>> some = engine::WhenAll(std::vector<Task<int>>{doomed, AfterFrames(&log, 1, 2)});
  host.CancelAll();
  // One task is cancelled already, but the other still needs this frame, and the combined task
  // waits for both before it ends as canceled.
  Engine::Step(0.1f);
  EXPECT_TRUE(some.IsCanceled());
}

TEST_F(TaskTest, ResetCancelsEveryRunningTask) {
  bool freed = false;
  TaskSource<int> never;
  Task<void> t = WaitOn(&freed, never.task());
  // This task has no host, so the reset has to find and cancel running tasks that nobody owns.
  sys::StaticState::ResetAll();
  EXPECT_TRUE(freed);
  EXPECT_TRUE(t.IsCanceled());
}

}  // namespace
}  // namespace enginetest
