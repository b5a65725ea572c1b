/*
 * Checks LTimer by stepping the engine in fixed quarter-second frames and recording what each
 * callback sees. Timers and delays come in two forms, one tied to a game object and one found by a
 * scheme and a key, and several tests show where the two differ. A repeating timer calls back once
 * per interval, while a delay calls back every frame until it completes. The other tests cover
 * stopping, restarting, starting from inside a callback, failing callbacks and the single kept
 * instance.
 */
#include "common/timers/LTimer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "support/WorldTest.h"

namespace {

using Marovia::LTimer;
using Marovia::LTimerInfo;
using Marovia::LTimerKey;
using Marovia::LTimerScheme;

constexpr float kFrame = 0.25f;  // exact in binary, so sums of frames compare exactly

class LTimerTest : public testsupport::WorldTest {
 protected:
  // Launch is needed because timers do not advance before it. The node is the object that the
  // object-bound timers hang on.
  void SetUp() override {
    WorldTest::SetUp();
    timer = &LTimer::Instance();
    timer->Launch();
    node = engine::GameObject::Create("Card");
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(kFrame);
  }
  // Looks at direct children only. An object-bound timer and an object-bound delay each add one
  // such child, so a node with both has two.
  static int MarkerCount(engine::GameObject* go) {
    int n = 0;
    for (int i = 0; i < go->transform()->childCount(); ++i) {
      n += go->transform()->GetChild(i)->gameObject()->name() == "LTimerAutoRemove" ? 1 : 0;
    }
    return n;
  }

  LTimer* timer = nullptr;
  engine::GameObject* node = nullptr;
};

// Firings of a repeating timer of 0.5 s over frames of 0.25 s.
struct RepeatCase {
  const char* name;
  bool immediate;
  // 0 repeats without end; from 1 up the timer ends by itself.
  int32_t count;
  int frames;
  std::vector<int32_t> firedCounts;  // Count seen by each callback
};

class LTimerRepeatTest : public LTimerTest, public ::testing::WithParamInterface<RepeatCase> {};

// Runs the same case in both forms side by side and expects the same counts. Eight frames are 2 s,
// so an endless timer of 0.5 s fires four times. With an immediate call, four frames give that
// call plus two more.
TEST_P(LTimerRepeatTest, FiresTheExpectedTimesInBothForms) {
  const RepeatCase& c = GetParam();
  std::vector<int32_t> nodeFired, keyFired;
  timer->StartTimer(node, 0.5f, c.immediate, c.count, [&](LTimerInfo& i) { nodeFired.push_back(i.Count); });
  timer->StartTimer(LTimerScheme::A(), LTimerKey::ShippingProgressViewUpdate, 0.5f, c.immediate, c.count,
                    [&](LTimerInfo& i) { keyFired.push_back(i.Count); });
  Frames(c.frames);
  EXPECT_EQ(nodeFired, c.firedCounts);
  EXPECT_EQ(keyFired, c.firedCounts);
  // An ended timer can no longer be found in either form, while an endless one stays and keeps its
  // marker.
  const bool ended = c.count >= 1;
  EXPECT_EQ(timer->FindTimer(node) == nullptr, ended);
  EXPECT_EQ(timer->Find(LTimerScheme::A(), LTimerKey::ShippingProgressViewUpdate) == nullptr, ended);
  engine::Engine::Step(kFrame);  // the marker of an ended timer goes at the end of its frame
  EXPECT_EQ(MarkerCount(node), ended ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(
    Counts, LTimerRepeatTest,
    ::testing::Values(RepeatCase{"Endless", false, 0, 8, {1, 2, 3, 4}},
                      RepeatCase{"EndlessImmediate", true, 0, 4, {1, 2, 3}},
                      RepeatCase{"ThreeTimes", false, 3, 12, {1, 2, 3}},
                      RepeatCase{"ThreeTimesImmediateFirstCounts", true, 3, 12, {1, 2, 3}},
                      // The end test runs only in the pass: the immediate call does not end it.
                      RepeatCase{"OnceImmediateFiresAgain", true, 1, 8, {1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LTimerTest, NothingAdvancesBeforeLaunch) {
  // Drops the world in which SetUp already launched the timer. The instance and the node have to
  // be fetched again, because the old pointers belong to the discarded world.
  testsupport::ResetWorld();
  timer = &LTimer::Instance();
  node = engine::GameObject::Create("Card");
  int fired = 0;
  timer->StartTimer(node, 0.25f, false, [&](LTimerInfo&) { ++fired; });
  timer->Delay(LTimerScheme::B(), "k", 0.25f, [&](LTimerInfo&) { ++fired; });
  Frames(4);
  EXPECT_EQ(fired, 0);
  timer->Launch();
  Frames(1);
  // Both were started before Launch and are kept; a single frame then completes their 0.25 s, one
  // call each.
  EXPECT_EQ(fired, 2);
}

// The delay gets one call per frame and completes at 1.0 s, on the fourth of the five frames. The
// timer holds its 0.25 s while the node is inactive and needs just one more frame afterwards, so
// inactivity pauses it without resetting it.
TEST_F(LTimerTest, InactiveNodeFreezesItsTimerButNotItsDelay) {
  int ticks = 0, delayCalls = 0;
  bool completed = false;
  timer->StartTimer(node, 0.5f, false, [&](LTimerInfo&) { ++ticks; });
  timer->Delay(node, 1.0f, [&](LTimerInfo& i) {
    ++delayCalls;
    completed = i.Completed;
  });
  Frames(1);  // timer at 0.25
  node->SetActive(false);
  Frames(4);
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(completed);  // the delay ran on while the node was inactive
  EXPECT_EQ(delayCalls, 4);
  EXPECT_EQ(timer->FindDelay(node), nullptr);
  node->SetActive(true);
  Frames(1);  // resumes at 0.25 + 0.25
  EXPECT_EQ(ticks, 1);
}

TEST_F(LTimerTest, DestroyingTheNodeEndsItsTimers) {
  int fired = 0;
  timer->StartTimer(node, 0.25f, false, [&](LTimerInfo&) { ++fired; });
  timer->Delay(node, 5.0f, [&](LTimerInfo&) { ++fired; });
  // One marker for the timer and one for the delay.
  EXPECT_EQ(MarkerCount(node), 2);
  Frames(1);
  // One firing of the timer and one progress call of the unfinished delay.
  EXPECT_EQ(fired, 2);
  engine::Scene::DestroyImmediate(node);
  Frames(3);
  EXPECT_EQ(fired, 2);
}

// Stopping only marks the timer, and the next pass removes it. Until then the node still counts as
// having one, so a start in between has no effect. Once frames have run, the same start works.
TEST_F(LTimerTest, RestartAfterStopWaitsForTheNextPass) {
  std::vector<std::string> fired;
  timer->StartTimer(node, 0.25f, false, [&](LTimerInfo&) { fired.push_back("old"); });
  Frames(1);
  timer->StopTimer(node);
  timer->StartTimer(node, 0.25f, false, [&](LTimerInfo&) { fired.push_back("new"); });
  Frames(2);
  EXPECT_EQ(fired, (std::vector<std::string>{"old"}));  // stopped without firing; the restart was ignored
  timer->StartTimer(node, 0.25f, false, [&](LTimerInfo&) { fired.push_back("new"); });
  Frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"old", "new"}));
}

// A second delay on the same node only sets the elapsed time back to zero; its own length and
// callback are dropped. That gives three calls before the restart, then three more and the
// completion after a further full second.
TEST_F(LTimerTest, SecondNodeDelayRestartsWithTheFirstLengthAndCallback) {
  std::vector<std::string> calls;
  timer->Delay(node, 1.0f, [&](LTimerInfo& i) { calls.push_back(i.Completed ? "first-done" : "first"); });
  Frames(3);
  timer->Delay(node, 0.25f, [&](LTimerInfo&) { calls.push_back("second"); });
  EXPECT_EQ(timer->FindDelay(node)->Timer, 0.0f);
  EXPECT_EQ(timer->FindDelay(node)->DelayTime, 1.0f);
  Frames(4);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "first", "first", "first", "first", "first-done"}));
}

// The last part would fail if a cancel with nothing to cancel were remembered: the new delay would
// lose its two calls, and the total would stay at 1 instead of reaching 3.
TEST_F(LTimerTest, CancelledDelayGetsNoFurtherCallback) {
  int calls = 0;
  timer->Delay(node, 1.0f, [&](LTimerInfo&) { ++calls; });
  Frames(1);
  timer->CancelDelay(node);
  Frames(2);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timer->FindDelay(node), nullptr);
  // A cancel while there is no delay leaves no mark behind.
  timer->CancelDelay(node);
  timer->Delay(node, 0.5f, [&](LTimerInfo&) { ++calls; });
  Frames(2);
  EXPECT_EQ(calls, 3);
}

TEST_F(LTimerTest, SchemeBFollowsSpeedAndPause) {
  // Taken by reference, so Pause and Speed act on the scheme that the timer itself reads.
  auto& b = LTimerScheme::B();
  std::vector<float> progress;
  bool done = false;
  b.Pause = true;
  timer->Delay(b, LTimerKey::TutorialPrologue, 0.5f, [&](LTimerInfo& i) {
    progress.push_back(i.Progress());
    done = i.Completed;
  });
  Frames(4);
  // While paused, a delay gets no progress calls at all, and its elapsed time stays at 0.
  EXPECT_TRUE(progress.empty());
  EXPECT_EQ(timer->Find(b, LTimerKey::TutorialPrologue)->Timer, 0.0f);
  b.Pause = false;
  b.Speed = 2.0f;
  Frames(1);
  EXPECT_TRUE(done);  // 0.5 s of game time after 0.25 s of frame time
  // At double speed one frame covers the whole 0.5 s, so the only call is the completing one, with
  // progress 1.
  EXPECT_EQ(progress, std::vector<float>{1.0f});
  EXPECT_EQ(timer->Find(b, LTimerKey::TutorialPrologue), nullptr);
  // Scheme A ignores B's settings.
  int aCalls = 0;
  timer->Delay(LTimerScheme::A(), LTimerKey::DeleteSaveData, 0.5f, [&](LTimerInfo&) { ++aCalls; });
  b.Pause = true;
  Frames(2);
  EXPECT_EQ(aCalls, 2);
}

// Six frames give only four calls: the call that reaches 1.0 is the one marked completed, and the
// delay is gone after it.
TEST_F(LTimerTest, DelayIsAProgressCallbackUntilCompleted) {
  std::vector<float> progress;
  std::vector<bool> completed;
  timer->Delay(LTimerScheme::A(), LTimerKey::VisitorWalkInToShip, 1.0f, [&](LTimerInfo& i) {
    progress.push_back(i.Progress());
    completed.push_back(i.Completed);
  });
  Frames(6);
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
  EXPECT_EQ(completed, (std::vector<bool>{false, false, false, true}));
}

// Unlike the object-bound form, a keyed restart does take the new length. Time also starts again
// from zero: after two frames at 0.5 s, the new 0.5 s still needs two more frames, not one. The
// callback stays the first one.
TEST_F(LTimerTest, SecondKeyedDelayTakesTheNewLengthButKeepsTheFirstCallback) {
  std::vector<std::string> calls;
  auto& a = LTimerScheme::A();
  timer->Delay(a, "k", 1.0f, [&](LTimerInfo& i) { calls.push_back(i.Completed ? "first-done" : "first"); });
  Frames(2);
  timer->Delay(a, "k", 0.5f, [&](LTimerInfo&) { calls.push_back("second"); });
  Frames(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "first", "first-done"}));
}

TEST_F(LTimerTest, StoppedKeyIsRemovedWithoutFiringAgain) {
  auto& a = LTimerScheme::A();
  int fired = 0;
  timer->StopTimer(LTimerScheme::B(), LTimerKey::TaskCoroutineName);  // scheme never used: nothing
  timer->StartTimer(a, LTimerKey::TaskCoroutineName, 0.25f, true, [&](LTimerInfo&) { ++fired; });
  // The immediate call happens inside StartTimer, before any frame has run.
  EXPECT_EQ(fired, 1);
  timer->StopTimer(a, LTimerKey::TaskCoroutineName);
  // This frame would complete the 0.25 s interval, so the unchanged count shows that a stopped
  // timer is removed without a last call.
  Frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(timer->Find(a, LTimerKey::TaskCoroutineName), nullptr);
}

// The entry still exists while its completing callback runs, so the nested call finds it and adds
// no second one. The entry is then removed all the same, so two more frames bring no call. The
// null callback is never used, since a restart keeps the first.
TEST_F(LTimerTest, DelayRestartedFromItsCompletionIsStillRemoved) {
  auto& a = LTimerScheme::A();
  int calls = 0;
  timer->Delay(a, "k", 0.25f, [&](LTimerInfo& i) {
    ++calls;
    if (i.Completed) timer->Delay(a, "k", 0.25f, nullptr);
  });
  Frames(3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(timer->Find(a, "k"), nullptr);
}

// Timers added during a pass are not advanced in that pass; otherwise their 0.25 s would already
// be complete in the first frame. In the next frame the object-bound timer fires ahead of the
// keyed one, although it was started second.
TEST_F(LTimerTest, TimersStartedFromCallbacksRunFromTheNextPass) {
  auto& a = LTimerScheme::A();
  std::vector<std::string> calls;
  timer->StartTimer(a, "outer", 0.25f, false, 1, [&](LTimerInfo&) {
    calls.push_back("outer");
    timer->StartTimer(a, "inner", 0.25f, false, 1, [&](LTimerInfo&) { calls.push_back("inner"); });
    timer->StartTimer(node, 0.25f, false, 1, [&](LTimerInfo&) { calls.push_back("node"); });
  });
  Frames(1);
  EXPECT_EQ(calls, std::vector<std::string>{"outer"});
  Frames(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"outer", "node", "inner"}));
}

// The exception must not leave the pass. The bad timer repeats without end and throws in both
// frames, and the good one must still fire twice.
TEST_F(LTimerTest, FailingCallbackDoesNotStopTheOthers) {
  int fired = 0;
  timer->StartTimer(LTimerScheme::A(), "bad", 0.25f, false, 0, [](LTimerInfo&) { throw std::runtime_error("boom"); });
  timer->StartTimer(LTimerScheme::A(), "good", 0.25f, false, 0, [&](LTimerInfo&) { ++fired; });
  Frames(2);
  EXPECT_EQ(fired, 2);
}

TEST_F(LTimerTest, OneKeptInstance) {
  EXPECT_EQ(&LTimer::Instance(), timer);
  EXPECT_EQ(timer->gameObject()->name(), "LTimer");
  engine::GameObject* other = engine::GameObject::Create("Other");
  auto* second = other->AddComponent<LTimer>();
  // The reference is taken before the frame, because the component is destroyed during it; the
  // reference then tests as false, which a raw pointer could not show.
  engine::Ref<LTimer> secondRef(second);
  Frames(1);
  EXPECT_FALSE(secondRef);  // the newcomer destroyed its own object
  // Unloading the scenes must leave the first instance in place, so Instance still returns the
  // same object.
  engine::Scene::UnloadAll();
  EXPECT_EQ(&LTimer::Instance(), timer);
}

}  // namespace
