/*
 * Drives tweens frame by frame through Engine::Step and checks how they are controlled from
 * outside: by tag, by target object, by time scale and through the handle. It also covers what
 * happens when a target dies, a callback throws, or a callback kills and creates tweens. Callbacks
 * write into locals of the test, which are compared after each step. Tweens advance during a step,
 * so a change made between steps shows in the values after the next one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::Tweens;
using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::TweenerPtr;
using engine::Vector3;

class TweenControlTest : public testsupport::WorldTest {
 protected:
  // Steps frames of at most 0.25 s (the engine clamps longer scaled frames).
  static void Advance(double seconds) {
    // Advance(0.6) makes frames of 0.25, 0.25 and 0.1. A rounding leftover below 1e-9 gets no
    // frame of its own.
    while (seconds > 1e-9) {
      double step = seconds < 0.25 ? seconds : 0.25;
      Engine::Step(static_cast<float>(step));
      seconds -= step;
    }
  }
  // A linear 0 -> 10 tween over 1 s of the given slot.
  TweenerPtr Linear(float& slot, float end = 10.0f, float duration = 1.0f) {
    // Getter and setter hold the slot by reference, so the variable has to live as long as the
    // tween can still be stepped.
    return Tweens::To([&slot] { return slot; }, [&slot](float x) { slot = x; }, end, duration)->SetEase(Ease::Linear);
  }
};

TEST_F(TweenControlTest, PausingByTagLeavesUntaggedTweensRunning) {
  float tagged = 0.0f, other = 0.0f;
  Linear(tagged)->SetId("ANIMKEY");
  Linear(other);
  Engine::Step(0.25f);
  // The tag calls return how many tweens they reached. Both values stand at 2.5 here, and only the
  // untagged one moves on in the next step.
  EXPECT_EQ(Tweens::Pause("ANIMKEY"), 1);
  Engine::Step(0.25f);
  EXPECT_NEAR(tagged, 2.5f, 1e-4f);
  EXPECT_NEAR(other, 5.0f, 1e-4f);
  // A paused tween still exists but does not count as playing.
  EXPECT_EQ(Tweens::TotalPlayingTweens(), 1);

  EXPECT_EQ(Tweens::Play("ANIMKEY"), 1);
  EXPECT_EQ(Tweens::SetTimeScale("ANIMKEY", 2.0f), 1);  // the game speed
  // At double speed this quarter second counts as half a second, so the tagged value goes from 2.5
  // to 7.5 and catches up with the other one.
  Engine::Step(0.25f);
  EXPECT_NEAR(tagged, 7.5f, 1e-4f);
  EXPECT_NEAR(other, 7.5f, 1e-4f);
  EXPECT_EQ(Tweens::Kill("ANIMKEY"), 1);
  EXPECT_EQ(Tweens::Kill("ANIMKEY"), 0);
  EXPECT_FALSE(Tweens::IsTweening("ANIMKEY"));
}

TEST_F(TweenControlTest, TimeScaleZeroStopsScaledTweensOnly) {
  float scaled = 0.0f, independent = 0.0f;
  Linear(scaled);
  Linear(independent)->SetUpdate(true);
  engine::Time::SetTimeScale(0.0f);
  Advance(0.5);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(independent, 5.0f, 1e-4f);
  engine::Time::SetTimeScale(1.0f);
  // The global tween time scale slows both kinds.
  Tweens::SetTimeScale(0.5f);
  // Half a second at half speed is 0.25 s of tween time, worth 2.5 for each tween. The scaled one
  // starts from 0 and the independent one from 5.
  Advance(0.5);
  EXPECT_NEAR(scaled, 2.5f, 1e-4f);
  EXPECT_NEAR(independent, 7.5f, 1e-4f);
}

TEST_F(TweenControlTest, DestroyingTheTargetsObjectKillsItsTweensSilently) {
  GameObject* go = GameObject::Create("icon");
  int callbacks = 0;
  // Both callbacks raise the same counter, so the 0 expected below covers completion as well as
  // the kill.
  auto own = engine::TweenScale(go->transform(), 2.0f, 1.0f)->OnComplete([&] { ++callbacks; })->OnKill([&] { ++callbacks; });
  // A sequence whose child animates the object goes on without it.
  bool seqDone = false;
  auto seq = Tweens::Sequence();
  seq->Append(engine::TweenLocalMoveX(go->transform(), 5.0f, 0.5f))->OnComplete([&] { seqDone = true; });
  Engine::Step(0.1f);
  engine::Destroy(go);
  Engine::Step(0.1f);  // the object reads as null from the end of this frame
  Engine::Step(0.1f);
  EXPECT_FALSE(own->IsActive());
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 1);  // the sequence
  // The sequence has used 0.3 s of its 0.5 s so far. It keeps its length although its child has
  // lost the target, and so completes within this half second.
  Advance(0.5);
  EXPECT_TRUE(seqDone);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);
}

TEST_F(TweenControlTest, AnExceptionInACallbackIsLoggedAndTheEngineGoesOn) {
  engine::Debug::SetEcho(false);
  float a = 0.0f, b = 0.0f;
  bool completed = false;
  // The update callback throws in each frame it runs. The tween must neither stop nor lose its
  // completion, and the second tween must not miss its steps.
  Linear(a)->OnUpdate([] { throw std::runtime_error("boom"); })->OnComplete([&] { completed = true; });
  Linear(b);
  engine::LogCapture capture;
  Advance(0.5);
  EXPECT_TRUE(capture.Contains("An error inside a tween callback"));
  EXPECT_TRUE(capture.Contains("boom"));
  Advance(0.5);
  EXPECT_EQ(a, 10.0f);
  EXPECT_EQ(b, 10.0f);
  EXPECT_TRUE(completed);

  // The log hook sees the line first and can keep it out of the engine log.
  std::vector<std::string> seen;
  Tweens::SetOnWillLog([&](engine::LogType, const std::string& text) {
    seen.push_back(text);
    return false;
  });
  // The capture still holds the lines from the first half. Without clearing it, the check that the
  // new line stayed out of the log would find the old one.
  engine::Debug::ClearCaptured();
  float c = 0.0f;
  // An int is thrown on purpose: it does not derive from std::exception, so a handler for that
  // type alone would let it escape from the step.
  Linear(c)->OnStart([] { throw 42; });
  Engine::Step(0.1f);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_NE(seen[0].find("An error inside a tween callback"), std::string::npos);
  EXPECT_FALSE(capture.Contains("An error inside a tween callback"));
  // The failed start callback does not cost the tween its first step: 0.1 s of 1 s is 1 of 10.
  EXPECT_NEAR(c, 1.0f, 1e-4f);
  engine::Debug::SetEcho(true);
}

TEST_F(TweenControlTest, KillCompleteAndCallsOnAKilledTween) {
  float v = 0.0f;
  std::vector<std::string> log;
  auto t = Linear(v)->OnComplete([&] { log.push_back("complete"); })->OnKill([&] { log.push_back("kill"); });
  Engine::Step(0.2f);
  // Kill(true) first jumps to the end value, then reports completion and last the kill. The order
  // in the log is part of what is checked.
  t->Kill(true);
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
  // Every call on the dead handle is harmless.
  t->Kill();
  t->Restart();
  t->PlayBackwards();
  // The setters still return a usable pointer on a dead tween, so a chain of calls does not break
  // half way.
  t->SetLoops(3)->SetEase(Ease::InBack);
  Engine::Step(0.2f);
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(log.size(), 2u);

  // Killing without completing leaves the value where it is; TweenKill finds tweens by object.
  GameObject* go = GameObject::Create("button");
  int done = 0;
  engine::TweenScale(go->transform(), 0.8f, 0.1f)->SetEase(Ease::Flash)->OnComplete([&] { ++done; });
  Engine::Step(0.05f);
  // The value is read back instead of worked out, since the point is that it no longer changes.
  // With nothing writing to it, exact equality holds after the next step.
  float mid = go->transform()->localScale().x;
  EXPECT_EQ(engine::TweenKill(go->transform()), 1);
  Engine::Step(0.1f);
  EXPECT_EQ(go->transform()->localScale().x, mid);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenControlTest, CallbacksMayKillAndCreateTweens) {
  float a = 0.0f, b = 0.0f;
  TweenerPtr second;
  auto first = Linear(a, 10.0f, 0.5f);
  // The callback kills the tween it is called from and adds a new one while the engine is updating
  // tweens, so that update must cope with both changes. The check on second keeps a further call
  // from creating another tween.
  first->OnUpdate([&] {
    if (a >= 5.0f && !second) {
      first->Kill();
      second = Linear(b);  // starts moving on the next frame
    }
  });
  // A quarter of a second is half of this tween's length, so the value reaches exactly 5 and the
  // branch is taken in this step.
  Engine::Step(0.25f);
  EXPECT_FALSE(first->IsActive());
  ASSERT_TRUE(second);
  EXPECT_EQ(b, 0.0f);
  Engine::Step(0.25f);
  EXPECT_NEAR(b, 2.5f, 1e-4f);
}

TEST_F(TweenControlTest, ValueKindsFromRelativeAndZeroLength) {
  int32_t coins = 0;
  int64_t big = 0;
  std::vector<int32_t> shown;
  // The setter records each write, so the list of four values also shows that there is one write
  // per frame and no extra one at the start.
  Tweens::To([&] { return coins; }, [&](int32_t x) { coins = x; shown.push_back(x); }, 3, 1.0f)
      ->SetEase(Ease::Linear)
      ->SetUpdate(true);
  // The end value does not fit into 32 bits, so it must not pass through an int32_t on the way.
  Tweens::To([&] { return big; }, [&](int64_t x) { big = x; }, int64_t{5'000'000'000}, 1.0f)->SetEase(Ease::Linear);
  for (int i = 0; i < 4; ++i) Engine::Step(0.25f);
  // 0.75 and 2.25 round to the nearest whole number (halves to even: 1.5 -> 2).
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 2, 3}));
  EXPECT_EQ(big, 5'000'000'000);

  engine::Transform* t = GameObject::Create("t")->transform();
  t->SetLocalPosition(Vector3(1, 0, 0));
  // A relative end is added to the start: the tween runs from 1 to 1 + 2 = 3 and stands at 2 half
  // way. As an absolute end it would stand at 1.5.
  engine::TweenLocalMove(t, Vector3(2, 0, 0), 1.0f)->SetRelative()->SetEase(Ease::Linear);
  engine::Transform* u = GameObject::Create("u")->transform();
  // From turns the tween round, so the given 0 becomes the start and the current scale of 1 the
  // end; half way is 0.5.
  engine::TweenScale(u, 0.0f, 1.0f)->From()->SetEase(Ease::Linear);
  EXPECT_EQ(u->localScale(), Vector3::zero);  // From shows its start at once
  Advance(0.5);
  EXPECT_NEAR(t->localPosition().x, 2.0f, 1e-4f);
  EXPECT_NEAR(u->localScale().x, 0.5f, 1e-4f);

  // Zero length: the end value and the callbacks on the next frame.
  float z = 0.0f;
  int zeroDone = 0, seqDone = 0;
  auto zt = Linear(z, 4.0f, 0.0f)->OnComplete([&] { ++zeroDone; });
  // A sequence holding nothing but a callback has zero length too, and still has to run it once
  // and finish.
  auto zs = Tweens::Sequence()->AppendCallback([&] { ++seqDone; });
  Engine::Step(0.01f);
  EXPECT_EQ(z, 4.0f);
  EXPECT_EQ(zeroDone, 1);
  EXPECT_EQ(seqDone, 1);
  EXPECT_FALSE(zt->IsActive());
  EXPECT_FALSE(zs->IsActive());
}

TEST_F(TweenControlTest, MissingTargetsAndLateSequenceItemsAreRefusedClearly) {
  engine::Debug::SetEcho(false);
  engine::LogCapture capture;
  // A missing target is logged but still yields a real handle, so callers can go on chaining
  // without a null check.
  auto t = engine::TweenScale(nullptr, 2.0f, 0.1f);
  EXPECT_TRUE(capture.Contains("missing"));
  Engine::Step(0.2f);
  EXPECT_FALSE(t->IsActive());  // played out without effect

  float v = 0.0f, w = 0.0f;
  auto seq = Tweens::Sequence();
  seq->Append(Linear(v, 1.0f, 1.0f));
  Engine::Step(0.1f);
  // Adding to a running sequence is refused, so its length stays at the 1 s of the first child
  // instead of growing to 2.
  seq->Append(Linear(w, 1.0f, 1.0f));
  EXPECT_TRUE(capture.Contains("already started"));
  EXPECT_FLOAT_EQ(seq->Duration(), 1.0f);
  engine::Debug::SetEcho(true);
}

}  // namespace
}  // namespace enginetest
