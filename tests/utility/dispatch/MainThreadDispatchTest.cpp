/*
 * Checks a dispatcher that lets other threads run work on the main thread. Posted work waits in a
 * queue until a frame is stepped, and a time budget limits how much one frame runs. Awaited calls
 * block a worker until its task has run, fail early before Initialize, and run at once on the main
 * thread. Since the test thread is also the main thread, it must keep stepping frames while a
 * worker waits, and join only afterwards.
 */
#include "utility/dispatch/MainThreadDispatch.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"

namespace {

using Stagio_Tools::Components::MainThreadDispatch;
using Stagio_Tools::Components::TimeoutException;

class MainThreadDispatchTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Makes the thread running the test the main one; the dispatcher treats calls from it
    // differently from those of workers.
    engine::Engine::SetMainThread();
  }
  static void Frame() { engine::Engine::Step(1.0f / 30.0f); }
  // Steps frames until `done` holds. The bound is wall time, not frames: a worker starved by a
  // loaded machine must still find frames running, or joining it would hang; a fault fails after it.
  template <class F>
  static void StepUntil(F done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    // Running out of time is not reported here: the loop just ends, and the caller's own checks
    // then fail.
    while (!done() && std::chrono::steady_clock::now() < giveUp) {
      Frame();
      // Gives workers a chance to run between frames instead of spinning through them.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
  }
};

TEST_F(MainThreadDispatchTest, WorkPostedBeforeInitializeWaitsAndRuns) {
  std::vector<int> ran;
  MainThreadDispatch::InvokeAsync([&] { ran.push_back(1); });
  // A frame before Initialize runs nothing but does not lose the work either: item 1 stays queued
  // and later runs ahead of item 2.
  Frame();
  EXPECT_TRUE(ran.empty());
  MainThreadDispatch::Initialize();
  MainThreadDispatch::Initialize();  // again on the main thread: nothing happens
  MainThreadDispatch::InvokeAsync([&] { ran.push_back(2); });
  EXPECT_TRUE(ran.empty());  // never inside the call, even on the main thread
  Frame();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));

  // An exception leaving a thread function would end the process, so it is carried out in this
  // pointer and rethrown on the test thread after the join.
  std::exception_ptr fromWorker;
  std::thread([&] {
    try {
      MainThreadDispatch::Initialize();
    } catch (...) {
      fromWorker = std::current_exception();
    }
  }).join();
  ASSERT_TRUE(fromWorker);
  EXPECT_THROW(std::rethrow_exception(fromWorker), std::logic_error);
}

// Before Initialize a worker's awaited call cannot wait for a step that may never come.
TEST_F(MainThreadDispatchTest, AwaitedCallsOfAWorkerBeforeInitializeFail) {
  std::vector<std::string> failures;
  bool ran = false;
  std::thread([&] {
    // Records a message only if the call throws logic_error. A call that returns normally adds
    // nothing and shows up in the count of four below.
    auto expectFailure = [&](auto call) {
      try {
        call();
      } catch (const std::logic_error& e) {
        failures.push_back(e.what());
      }
    };
    // The four calls cover the plain action, the typed result, the argument list and the condition
    // wait.
    expectFailure([&] { MainThreadDispatch::Invoke([&] { ran = true; }); });
    expectFailure([&] { MainThreadDispatch::Invoke(std::function<int()>([&] { ran = true; return 1; })); });
    expectFailure([&] { MainThreadDispatch::Invoke([&](const sys::Args&) { ran = true; return std::any(); }, {}); });
    expectFailure([&] { MainThreadDispatch::Await([] { return true; }, [&] { ran = true; }); });
  }).join();
  ASSERT_EQ(failures.size(), 4u);
  EXPECT_NE(failures[0].find("has not been initialized"), std::string::npos);
  // The main thread's own calls still run at once.
  int value = MainThreadDispatch::Invoke(std::function<int()>([] { return 7; }));
  EXPECT_EQ(value, 7);
  Frame();
  EXPECT_FALSE(ran);
}

TEST_F(MainThreadDispatchTest, BudgetIsTestedBeforeEachItem) {
  MainThreadDispatch::Initialize();
  std::vector<int> ran;
  for (int i = 0; i < 10; ++i) {
    // `i` is captured by value because the work runs in a later frame, when the loop variable is
    // gone.
    MainThreadDispatch::InvokeAsync([&ran, i] {
      ran.push_back(i);
      sys::Clock::Advance(10 * 10'000);  // 10 ms of work
    });
  }
  Frame();
  EXPECT_EQ(ran.size(), 4u);  // tests at 0, 10, 20 and 30 ms run; the test at 40 stops
  Frame();
  EXPECT_EQ(ran.size(), 8u);
  Frame();
  // Ten items take three frames: four, four and the last two.
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // Zero is refused and the budget in force, 30 ms, is kept.
  EXPECT_THROW(MainThreadDispatch::SetMaxWorkTimeMs(0), std::out_of_range);
  EXPECT_EQ(MainThreadDispatch::MaxWorkTimeMs(), 30);
  MainThreadDispatch::SetMaxWorkTimeMs(1);
  ran.clear();
  // Each item takes 50000 ticks, or 5 ms, which overruns the 1 ms budget at once. The first still
  // runs, because the test before it sees no time used.
  for (int i = 0; i < 3; ++i) MainThreadDispatch::InvokeAsync([&ran, i] { ran.push_back(i); sys::Clock::Advance(50'000); });
  Frame();
  EXPECT_EQ(ran.size(), 1u);  // at least one item a frame
}

TEST_F(MainThreadDispatchTest, FailuresAreLoggedAndTheStepGoesOn) {
  MainThreadDispatch::Initialize();
  engine::LogCapture log;
  bool after = false;
  MainThreadDispatch::InvokeAsync([] { throw std::runtime_error("bad work"); });
  // Queued behind the failing item, so it runs only if the exception does not end the frame's
  // work.
  MainThreadDispatch::InvokeAsync([&] { after = true; });
  Frame();
  EXPECT_TRUE(after);
  EXPECT_TRUE(log.Contains("An asynchronous call on the main thread caused an exception:\nbad work", engine::LogType::Error));
}

TEST_F(MainThreadDispatchTest, WorkFromSeveralThreadsRunsOnTheMainThread) {
  MainThreadDispatch::Initialize();
  const auto main = std::this_thread::get_id();
  std::atomic<int> onMain{0}, elsewhere{0};
  std::vector<std::thread> producers;
  for (int t = 0; t < 4; ++t) {
    producers.emplace_back([&] {
      for (int i = 0; i < 50; ++i) {
        // Counts by the thread that runs the work, not the one that posted it. The counters are
        // atomic so that a wrong thread would be counted correctly too.
        MainThreadDispatch::InvokeAsync([&] { (std::this_thread::get_id() == main ? onMain : elsewhere)++; });
      }
    });
  }
  // Joining before a frame is stepped works here because posting does not wait. With an awaited
  // call the worker and this thread would wait for each other.
  for (auto& p : producers) p.join();
  // Four threads post 50 items each, and one frame need not get through all 200.
  StepUntil([&] { return onMain + elsewhere == 200; });
  EXPECT_EQ(onMain, 200);
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(MainThreadDispatchTest, AwaitableCallsCarryValuesAndErrors) {
  MainThreadDispatch::Initialize();
  EXPECT_EQ(MainThreadDispatch::Invoke<int>(std::function<int()>([] { return 5; })), 5);  // main thread: at once

  std::atomic<bool> done{false};
  int value = 0;
  std::string error;
  std::any sum;
  // The worker writes plain variables, so the test reads them only after the join; the atomic flag
  // just tells it when to stop stepping.
  std::thread worker([&] {
    value = MainThreadDispatch::Invoke<int>(std::function<int()>([] { return 42; }));
    try {
      // The exception is thrown on the main thread and comes out of Invoke on the worker with its
      // type and message kept.
      MainThreadDispatch::Invoke<int>(std::function<int()>([]() -> int { throw std::runtime_error("failed on main"); }));
    } catch (const std::runtime_error& e) {
      error = e.what();
    }
    sum = MainThreadDispatch::Invoke(
        [](const sys::Args& a) { return std::any(sys::ArgAt<int>(a, 0) + sys::ArgAt<int>(a, 1)); }, sys::MakeArgs(2, 3));
    done = true;
  });
  StepUntil([&] { return done.load(); });
  worker.join();
  EXPECT_EQ(value, 42);
  EXPECT_EQ(error, "failed on main");
  EXPECT_EQ(std::any_cast<int>(sum), 5);
}

TEST_F(MainThreadDispatchTest, TimedOutTaskIsAbandonedAndNeverRuns) {
  MainThreadDispatch::Initialize();
  bool ran = false;
  bool timedOut = false;
  std::thread worker([&] {
    try {
      // No frame is stepped while this thread lives, so the task cannot start and the zero timeout
      // is sure to expire.
      MainThreadDispatch::Invoke([&] { ran = true; }, std::chrono::milliseconds(0));
    } catch (const TimeoutException&) {
      timedOut = true;
    }
  });
  worker.join();  // no frame ran: the task cannot have finished
  // Would run the task if the timeout had left it in the queue.
  Frame();
  EXPECT_TRUE(timedOut);
  EXPECT_FALSE(ran);

  // The thread's slot was replaced: its next call works.
  std::atomic<bool> done{false};
  std::thread again([&] {
    MainThreadDispatch::Invoke([&] { ran = true; });
    done = true;
  });
  // Stepping comes before the join, as this call has no timeout and returns only once a frame has
  // run its task.
  StepUntil([&] { return done.load(); });
  again.join();
  EXPECT_TRUE(ran);
}

TEST_F(MainThreadDispatchTest, ConditionWaitsAreTestedOncePerFrame) {
  MainThreadDispatch::Initialize();
  bool awaited = false;
  // The condition is false, yet the awaiter runs: on the main thread the call does not wait for
  // it.
  MainThreadDispatch::Await([] { return false; }, [&] { awaited = true; });  // main thread: at once
  EXPECT_TRUE(awaited);

  std::atomic<int> tests{0};
  std::atomic<bool> awaiterRan{false}, returned{false};
  std::thread worker([&] {
    // The counter goes up on each test of the condition, which turns true on the fourth.
    MainThreadDispatch::Await([&] { return ++tests >= 4; }, [&] { awaiterRan = true; });
    returned = true;
  });
  // Wait until the condition is registered (it is tested once per frame from then on).
  StepUntil([&] { return tests.load() >= 1; });
  // Exactly one, because StepUntil looks after every frame and stops at the first test. Two more
  // frames bring the count to 3, still short of 4.
  EXPECT_EQ(tests, 1);
  Frame();
  Frame();
  EXPECT_EQ(tests, 3);
  EXPECT_FALSE(awaiterRan);
  // The fourth test succeeds here, which frees the worker, so the join below can finish.
  Frame();
  worker.join();
  EXPECT_EQ(tests, 4);
  EXPECT_TRUE(awaiterRan);
  EXPECT_TRUE(returned);
}

}  // namespace
