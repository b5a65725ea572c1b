/*
 * Starts coroutines on a host component and steps the engine by hand, checking in which frame each
 * wait ends and what happens when the host or the routine goes away. The small routines at the top
 * write the frame number into a shared log, so one comparison covers both order and timing. A
 * routine runs up to its first wait inside StartCoroutine, and Engine::Step then advances one
 * frame at a time. Where frames have to be freed, a sentinel inside the coroutine frame reports
 * its destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Time.h"
#include "engine/routine/FrameSentinel.h"
#include "engine/routine/Routine.h"
#include "runtime/core/StaticState.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Coroutine;
using engine::Engine;
using engine::GameObject;
using engine::Routine;
using Log = std::vector<std::string>;

class Host : public engine::MonoBehaviour {};

// The tag is taken by value because the coroutine frame outlives the call; the log is only pointed
// to and must outlive the routine. With two steps started in frame 0 it writes 0@0, 1@1 and end@2.
Routine Counter(Log* log, std::string tag, int steps) {
  for (int i = 0; i < steps; ++i) {
    log->push_back(tag + std::to_string(i) + "@" + std::to_string(engine::Time::frameCount()));
    co_await engine::NextFrame{};
  }
  log->push_back(tag + "end@" + std::to_string(engine::Time::frameCount()));
}

// Never ends by itself, so freed can become true only when the suspended frame is destroyed from
// outside. The first tick comes at the start, before any frame has passed.
Routine Forever(bool* freed, int* ticks) {
  FrameSentinel sentinel{freed};
  while (true) {
    ++*ticks;
    co_await engine::NextFrame{};
  }
}

// The kind selects a single wait, which lets one test compare waits that otherwise behave alike.
Routine Waits(Log* log, int kind) {
  switch (kind) {
    case 0: co_await engine::WaitForSeconds{0.5f}; break;
    case 1: co_await engine::WaitForSecondsRealtime{0.5f}; break;
    case 2: co_await engine::NextFrame{}; break;
    default: break;
  }
  log->push_back("done@" + std::to_string(engine::Time::frameCount()));
}

Routine Parent(Log* log) {
  log->push_back("parent start");
  co_await Counter(log, "child", 2);
  log->push_back("parent after child@" + std::to_string(engine::Time::frameCount()));
}

Routine AwaitHandle(Log* log, Coroutine other) {
  co_await other;
  log->push_back("handle ended@" + std::to_string(engine::Time::frameCount()));
}

Routine EndOfFrame(Log* log) {
  co_await engine::WaitForEndOfFrame{};
  log->push_back("end of frame " + std::to_string(engine::Time::frameCount()));
}

// The flag is read through the pointer at each check, so the test can change it between frames,
// and it must outlive the routine.
Routine Until(Log* log, const bool* flag) {
  co_await engine::WaitUntil{[flag] { return *flag; }};
  log->push_back("until@" + std::to_string(engine::Time::frameCount()));
}

Routine Throws() {
  // Waiting first moves the throw into a later frame, out of the StartCoroutine call.
  co_await engine::NextFrame{};
  throw std::runtime_error("routine failed");
}

class LateProbe : public engine::MonoBehaviour {
 public:
  Log* log = nullptr;
  void LateUpdate() override { log->push_back("late " + std::to_string(engine::Time::frameCount())); }
};

class RoutineTest : public testsupport::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    host = GameObject::Create("Host")->AddComponent<Host>();
  }
  Host* host = nullptr;
  Log log;
};

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOnceAFrame) {
  Coroutine c = host->StartCoroutine(Counter(&log, "c", 2));
  EXPECT_EQ(log, (Log{"c0@0"}));
  Engine::Step(0.1f);
  Engine::Step(0.1f);
  // A step beyond the end, to show that a finished routine logs nothing more.
  Engine::Step(0.1f);
  EXPECT_EQ(log, (Log{"c0@0", "c1@1", "cend@2"}));
  EXPECT_FALSE(c.IsRunning());
  EXPECT_EQ(host->RunningCoroutineCount(), 0u);
}

// With time stopped, scaled-time waits stall while unscaled and frame waits go on.
TEST_F(RoutineTest, TimeScaleZeroStallsOnlyScaledWaits) {
  struct Case {
    int kind;
    const char* what;
    bool endsWhileStopped;
  };
  for (Case c : {Case{0, "WaitForSeconds", false}, Case{1, "WaitForSecondsRealtime", true}, Case{2, "NextFrame", true}}) {
    SCOPED_TRACE(c.what);
    log.clear();
    engine::Time::SetTimeScale(0.0f);
    host->StartCoroutine(Waits(&log, c.kind));
    // Ten steps of 0.1 make one second, twice the wait of half a second. The second loop lets the
    // stalled wait finish, and the single log entry shows that the others did not run again.
    for (int i = 0; i < 10; ++i) Engine::Step(0.1f);
    EXPECT_EQ(!log.empty(), c.endsWhileStopped);
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    for (int i = 0; i < 10; ++i) Engine::Step(0.1f);
    EXPECT_EQ(log.size(), 1u);
  }
}

TEST_F(RoutineTest, WaitForSecondsEndsWhenScaledTimeHasPassed) {
  host->StartCoroutine(Waits(&log, 0));  // started at frame 0, time 0
  for (int i = 0; i < 4; ++i) Engine::Step(0.1f);
  EXPECT_TRUE(log.empty());
  Engine::Step(0.1f);  // time 0.5
  EXPECT_EQ(log, (Log{"done@5"}));
}

TEST_F(RoutineTest, NestedRoutineResumesParentInTheFrameItEnds) {
  host->StartCoroutine(Parent(&log));
  Engine::Step(0.1f);
  Engine::Step(0.1f);
  // The child starts within the parent's own first run, in frame 0, and its end in frame 2 resumes
  // the parent without a further frame.
  EXPECT_EQ(log, (Log{"parent start", "child0@0", "child1@1", "childend@2", "parent after child@2"}));
}

TEST_F(RoutineTest, StoppedWithHostDestroyedOrDeactivatedAndFrameFreed) {
  struct Case {
    const char* what;
    void (*stop)(Host*, const Coroutine&);
    int finalTicks;  // a destroy takes effect at the end of the frame, after that frame's routines
  };
  // The number is the final tick count: one tick at the start and one in the first step make 2.
  // With the deferred Destroy the routine still runs in the next frame, which makes 3.
  const Case cases[] = {
      {"destroyed", [](Host* h, const Coroutine&) { engine::Destroy(h->gameObject()); }, 3},
      {"component destroyed", [](Host* h, const Coroutine&) { engine::Destroy(h); }, 3},
      {"destroyed at once", [](Host* h, const Coroutine&) { engine::DestroyImmediate(h->gameObject()); }, 2},
      {"deactivated", [](Host* h, const Coroutine&) { h->gameObject()->SetActive(false); }, 2},
      {"by handle", [](Host* h, const Coroutine& c) { h->StopCoroutine(c); }, 2},
      {"all", [](Host* h, const Coroutine&) { h->StopAllCoroutines(); }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto* h = GameObject::Create("H")->AddComponent<Host>();
    bool freed = false;
    int ticks = 0;
    Coroutine routine = h->StartCoroutine(Forever(&freed, &ticks));
    Engine::Step(0.1f);
    EXPECT_EQ(ticks, 2);
    c.stop(h, routine);
    Engine::Step(0.1f);
    // Checked only after a step, because a deferred destroy has not yet freed the frame when stop
    // returns.
    EXPECT_TRUE(freed);
    EXPECT_FALSE(routine.IsRunning());
    Engine::Step(0.1f);
    EXPECT_EQ(ticks, c.finalTicks);
  }
}

TEST_F(RoutineTest, AwaitingAStoppedRoutineGoesOn) {
  bool freed = false;
  int ticks = 0;
  Coroutine forever = host->StartCoroutine(Forever(&freed, &ticks));
  host->StartCoroutine(AwaitHandle(&log, forever));
  Engine::Step(0.1f);
  EXPECT_TRUE(log.empty());
  // Stopping counts as an end for whoever awaits the handle. The waiter is resumed by the next
  // step, in frame 2, and does not hang.
  host->StopCoroutine(forever);
  Engine::Step(0.1f);
  EXPECT_EQ(log, (Log{"handle ended@2"}));
}

TEST_F(RoutineTest, EndOfFrameRunsAfterLateUpdate) {
  host->gameObject()->AddComponent<LateProbe>()->log = &log;
  // This first step only writes "late 1", which is cleared, so the routine starts between frames
  // and both remaining entries belong to frame 2.
  Engine::Step(0.1f);
  log.clear();
  host->StartCoroutine(EndOfFrame(&log));
  Engine::Step(0.1f);
  EXPECT_EQ(log, (Log{"late 2", "end of frame 2"}));
}

TEST_F(RoutineTest, WaitUntilIsCheckedOnceAFrame) {
  // True at the start, yet the routine still waits. The flag is false again before the first check
  // in frame 1, so the wait ends only in frame 3.
  bool flag = true;
  host->StartCoroutine(Until(&log, &flag));
  EXPECT_TRUE(log.empty());  // never ends in the frame it began
  flag = false;
  Engine::Step(0.1f);
  Engine::Step(0.1f);
  EXPECT_TRUE(log.empty());
  flag = true;
  Engine::Step(0.1f);
  EXPECT_EQ(log, (Log{"until@3"}));
}

TEST_F(RoutineTest, ExceptionIsLoggedAndEndsOnlyThatRoutine) {
  // Turned off for the expected exception and back on at the end of the test; the message is still
  // captured and can be searched.
  engine::Debug::SetEcho(false);
  Coroutine failing = host->StartCoroutine(Throws());
  Coroutine counting = host->StartCoroutine(Counter(&log, "c", 3));
  Engine::Step(0.1f);
  Engine::Step(0.1f);
  EXPECT_FALSE(failing.IsRunning());
  EXPECT_TRUE(counting.IsRunning());
  EXPECT_TRUE(engine::Debug::CapturedContains("routine failed", engine::LogType::Exception));
  engine::Debug::SetEcho(true);
}

TEST_F(RoutineTest, InactiveHostStartsNothing) {
  host->gameObject()->SetActive(false);
  engine::LogCapture capture;
  Coroutine c = host->StartCoroutine(Counter(&log, "c", 1));
  // The handle is empty and the body has not run at all, not even up to its first wait.
  EXPECT_FALSE(c);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(capture.Contains("is inactive", engine::LogType::Error));
}

TEST_F(RoutineTest, ResetFreesSuspendedRoutines) {
  bool freed = false;
  int ticks = 0;
  host->StartCoroutine(Forever(&freed, &ticks));
  // No step follows: the reset itself must destroy the suspended frame. The sentinel writes to a
  // local of this test, which is still alive at that point.
  sys::StaticState::ResetAll();
  EXPECT_TRUE(freed);
}

}  // namespace
}  // namespace enginetest
