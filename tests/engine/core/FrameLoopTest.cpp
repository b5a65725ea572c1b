/*
 * Steps the engine by hand and checks what each frame does to time, phase hooks and queued
 * messages. A test builds a small scene, calls Engine::Step with a chosen frame length, then reads
 * Time, the simulated clock or a list its callbacks filled. Time and the scene are shared static
 * state, so exact values such as a frame count of 2 need a fresh world at the start, and the
 * accumulator test resets it again for each case.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Probe.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "runtime/core/Clock.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Engine;
using engine::FramePhase;
using engine::GameObject;
using engine::Time;

class FrameLoopTest : public testsupport::WorldTest {};

// The counts fit a fixed step of 0.02 s. One 0.05 s frame gives 2 steps and leaves 0.01; a second
// makes that 0.06, so 3 more, 5 in all. A 1 s frame is cut to 0.3333 s, which holds 16 steps.
// Scale 2 turns 0.05 into 0.1, hence 5.
TEST_F(FrameLoopTest, FixedStepsComeFromAnAccumulatorWithCatchUpClamped) {
  struct Case {
    const char* what;
    float timeScale;
    std::vector<float> frames;
    int expectedSteps;
  };
  const Case cases[] = {
      {"two steps and a remainder", 1.0f, {0.05f}, 2},
      {"remainder carried", 1.0f, {0.05f, 0.05f}, 5},
      {"short frames add up", 1.0f, {0.01f, 0.01f, 0.01f}, 1},
      {"long frame clamped to maximumDeltaTime", 1.0f, {1.0f}, 16},
      {"scaled time", 2.0f, {0.05f}, 5},
      {"stopped time", 0.0f, {0.5f, 0.5f}, 0},
  };
  Journal journal;  // outlives each case's probe, which the next reset destroys
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::ResetWorld();
    auto* p = GameObject::Create("P")->AddComponent<Probe>(&journal, "p");
    p->noteFixed = true;
    Engine::Step(0.0f);  // Start
    journal.clear();
    Time::SetTimeScale(c.timeScale);
    for (float f : c.frames) Engine::Step(f);
    EXPECT_EQ(static_cast<int>(Only(journal, "FixedUpdate").size()), c.expectedSteps);
  }
  // The last case's probe still points at the journal, which dies when this function returns,
  // ahead of the fixture's teardown.
  testsupport::ResetWorld();
}

TEST_F(FrameLoopTest, TimeAdvancesScaledAndUnscaledAndMovesTheSimulatedClock) {
  int64_t clockBefore = sys::Clock::UtcNowTicks();
  Engine::Step(0.5f);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.3333333f);  // clamped
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.5f);
  Time::SetTimeScale(0.0f);
  Engine::Step(0.25f);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_FLOAT_EQ(Time::time(), 0.3333333f);
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 0.75f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.75f);
  EXPECT_EQ(Time::frameCount(), 2);
  EXPECT_EQ(sys::Clock::UtcNowTicks() - clockBefore, sys::Clock::TicksPerSecond * 3 / 4);
  // The time scale is still 0, so Run has to count unscaled time: 1.0 s in 0.1 s frames adds 10 to
  // the 2 frames before.
  Engine::Run(1.0, 0.1f);
  EXPECT_EQ(Time::frameCount(), 12);
}

TEST_F(FrameLoopTest, PhasesRunInOrderWithTheirHooks) {
  std::vector<std::string> order;
  // Listed out of frame order on purpose of the check below: registration order cannot produce the
  // expected result.
  const std::pair<FramePhase, const char*> phases[] = {
      {FramePhase::Destroy, "Destroy"},       {FramePhase::BeginFrame, "BeginFrame"},
      {FramePhase::Routines, "Routines"},     {FramePhase::Messages, "Messages"},
      {FramePhase::EndOfFrame, "EndOfFrame"}, {FramePhase::Update, "Update"},
      {FramePhase::LateUpdate, "LateUpdate"}, {FramePhase::FixedUpdate, "FixedUpdate"},
  };
  for (auto& [phase, name] : phases) Engine::AddPhaseHook(phase, name, [&order, n = name] { order.push_back(n); });
  auto removed = Engine::AddPhaseHook(FramePhase::Update, "removed", [&] { order.push_back("removed"); });
  Engine::RemovePhaseHook(removed);
  Engine::Post([&] { order.push_back("posted"); });
  Engine::Step(0.1f);
  // The FixedUpdate hook appears once although 0.1 s holds several fixed steps, so it belongs to
  // the phase and not to each step.
  EXPECT_EQ(order, (std::vector<std::string>{"BeginFrame", "posted", "Messages", "FixedUpdate", "Update", "Routines",
                                             "LateUpdate", "EndOfFrame", "Destroy"}));
}

TEST_F(FrameLoopTest, SendMessageFromAnotherThreadIsDeliveredOnTheMainThread) {
  Engine::SetMainThread();
  auto* receiver = GameObject::Create("Pexo")->AddComponent<Probe>(nullptr, "r");
  std::vector<std::string> got;
  bool onMain = false;
  receiver->RegisterMessage("OnResult", [&](const std::string& text) {
    got.push_back(text);
    onMain = Engine::IsMainThread();
  });
  std::thread worker([] {
    for (int i = 0; i < 3; ++i) Engine::SendMessage("Pexo", "OnResult", "{\"identifier\":" + std::to_string(i) + "}");
  });
  worker.join();
  // The worker has already finished, so an empty list means the messages are waiting for Step.
  EXPECT_TRUE(got.empty());
  engine::LogCapture log;
  Engine::SendMessage("Pexo", "OnOther", "x");
  Engine::SendMessage("Nobody", "OnResult", "x");
  Engine::Step(0.1f);
  EXPECT_EQ(got, (std::vector<std::string>{"{\"identifier\":0}", "{\"identifier\":1}", "{\"identifier\":2}"}));
  EXPECT_TRUE(onMain);
  EXPECT_TRUE(log.Contains("SendMessage OnOther has no receiver!", engine::LogType::Warning));
  EXPECT_TRUE(log.Contains("Nobody", engine::LogType::Warning));
}

TEST_F(FrameLoopTest, FindObjectsOfTypeWalksLiveActiveObjectsInCreationOrder) {
  auto* a = GameObject::Create("A")->AddComponent<Probe>(nullptr, "a");
  auto* hidden = GameObject::Create("B");
  hidden->AddComponent<Probe>(nullptr, "b");
  hidden->SetActive(false);
  auto* c = GameObject::Create("C")->AddComponent<Probe>(nullptr, "c");
  EXPECT_EQ(engine::FindObjectOfType<Probe>(), a);
  // B is older than C but inactive, so only the call that passes true counts it.
  EXPECT_EQ(engine::FindObjectsOfType<Probe>(), (std::vector<Probe*>{a, c}));
  EXPECT_EQ(engine::FindObjectsOfType<Probe>(true).size(), 3u);
}

}  // namespace
}  // namespace enginetest
