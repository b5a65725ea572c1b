/*
 * Checks where tweens stand at given moments. Each test sets up a tween or sequence, steps the
 * engine in fixed amounts and compares positions, scales, angles and callback counts with values
 * worked out beforehand. The cases cover easing, sequence layout, loops, playing backwards, paths,
 * curves used as eases, delays, rotation and shaking. Expected rows are cumulative, so one wrong
 * step tends to show in the rows after it too.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/PathTweener.h"
#include "engine/tween/TransformShortcuts.h"
#include "support/WorldTest.h"

namespace enginetest {
namespace {

using engine::AnimationCurve;
using engine::Tweens;
using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::Keyframe;
using engine::LoopType;
using engine::PathMode;
using engine::PathType;
using engine::RotateMode;
using engine::Transform;
using engine::Vector3;

class TweenTimingTest : public testsupport::WorldTest {
 protected:
  // Steps frames of at most 0.25 s (the engine clamps longer scaled frames).
  static void Advance(double seconds) {
    while (seconds > 1e-9) {
      double step = seconds < 0.25 ? seconds : 0.25;
      Engine::Step(static_cast<float>(step));
      seconds -= step;
    }
  }
  Transform* MakeTransform(const char* name = "target") { return GameObject::Create(name)->transform(); }
  // Callbacks write their names here in the order they run. gtest builds a new fixture object for
  // each test, so the list starts empty.
  std::vector<std::string> log;
};

TEST_F(TweenTimingTest, OutBackScaleSampledAtFixedSteps) {
  Transform* t = MakeTransform();
  t->SetLocalScale(Vector3(0.3f, 0.3f, 0.3f));
  int completions = 0;
  engine::TweenScale(t, Vector3::one, 1.0f)->SetEase(Ease::OutBack)->OnComplete([&] { ++completions; });
  // Each value is 0.3 + 0.7 * ease(t). At t = 0.1 OutBack gives 0.408828, hence 0.586180. The
  // scale passes 1 in the fourth step, peaks near the sixth and settles back on exactly 1.
  const float expected[] = {0.586180f, 0.794062f, 0.934993f, 1.020319f, 1.061388f,
                            1.069546f, 1.056140f, 1.032515f, 1.010020f, 1.000000f};
  for (int i = 0; i < 10; ++i) {
    Engine::Step(0.1f);
    EXPECT_NEAR(t->localScale().x, expected[i], 1e-5f) << "step " << i + 1;
    EXPECT_NEAR(t->localScale().z, expected[i], 1e-5f) << "step " << i + 1;
  }
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::TotalActiveTweens(), 0);  // killed after completing
}

TEST_F(TweenTimingTest, SequenceWithInsertJoinAndCallbacks) {
  Transform* a = MakeTransform("a");
  Transform* b = MakeTransform("b");
  auto seq = Tweens::Sequence();
  seq->Append(engine::TweenLocalMoveX(a, 10.0f, 1.0f)->SetEase(Ease::Linear));
  // Join starts together with the item appended last, so b scales from 0 to 0.5 s while a is still
  // moving along x.
  seq->Join(engine::TweenScale(b, 2.0f, 0.5f)->SetEase(Ease::Linear));
  // Insert places its child at an absolute time. It runs from 1.5 to 2.5 s, which leaves a gap
  // after the first move and makes the sequence longer.
  seq->Insert(1.5f, engine::TweenLocalMoveY(a, 4.0f, 1.0f)->SetEase(Ease::Linear));
  seq->InsertCallback(0.75f, [&] { log.push_back("cb"); });
  // The append goes to the current end, which the insert has moved to 2.5 s. Called before the
  // insert, it would land at 1 s.
  seq->AppendCallback([&] { log.push_back("end"); });
  seq->OnComplete([&] { log.push_back("complete"); });
  EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);

  struct Row {
    float x, scale, y;
    size_t logged;
  };
  // One row per quarter second. The callback at 0.75 s shows in the third row, nothing moves
  // between 1 and 1.5 s, and the last row gains two entries at once: the callback at the end, then
  // the completion.
  const Row rows[] = {
      {2.5f, 1.5f, 0.0f, 0}, {5.0f, 2.0f, 0.0f, 0}, {7.5f, 2.0f, 0.0f, 1}, {10.0f, 2.0f, 0.0f, 1},
      {10.0f, 2.0f, 0.0f, 1}, {10.0f, 2.0f, 0.0f, 1}, {10.0f, 2.0f, 1.0f, 1}, {10.0f, 2.0f, 2.0f, 1},
      {10.0f, 2.0f, 3.0f, 1}, {10.0f, 2.0f, 4.0f, 3},
  };
  int step = 0;
  for (const auto& r : rows) {
    Engine::Step(0.25f);
    ++step;
    EXPECT_NEAR(a->localPosition().x, r.x, 1e-4f) << "step " << step;
    EXPECT_NEAR(b->localScale().x, r.scale, 1e-4f) << "step " << step;
    EXPECT_NEAR(a->localPosition().y, r.y, 1e-4f) << "step " << step;
    EXPECT_EQ(log.size(), r.logged) << "step " << step;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"cb", "end", "complete"}));
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenTimingTest, PrependAndIntervalsShiftTheTimeline) {
  float v = 0.0f, w = 0.0f;
  auto seq = Tweens::Sequence();
  seq->AppendInterval(0.5f);
  seq->Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.5f)->SetEase(Ease::Linear));
  // Prepended: runs first, everything else moves 1 s later.
  seq->Prepend(Tweens::To([&] { return w; }, [&](float x) { w = x; }, 1.0f, 1.0f)->SetEase(Ease::Linear));
  // The final layout is a pause to 0.5, w from 0.5 to 1.5, the first interval to 2.0 and v from
  // 2.0 to 2.5. At 1.0 s w is half way and v untouched; at 2.25 s w is done and v half way.
  seq->PrependInterval(0.5f);
  EXPECT_FLOAT_EQ(seq->Duration(), 2.5f);
  Advance(1.0);
  EXPECT_NEAR(w, 0.5f, 1e-5f);
  EXPECT_EQ(v, 0.0f);
  Advance(1.25);
  EXPECT_NEAR(w, 1.0f, 1e-5f);
  EXPECT_NEAR(v, 0.5f, 1e-5f);
}

TEST_F(TweenTimingTest, YoyoLoopOfThree) {
  float value = 0.0f;
  int steps = 0, completes = 0;
  Tweens::To([&] { return value; }, [&](float x) { value = x; }, 10.0f, 1.0f)
      ->SetEase(Ease::Linear)
      ->SetLoops(3, LoopType::Yoyo)
      ->OnStepComplete([&] { ++steps; })
      ->OnComplete([&] { ++completes; });
  struct Row {
    float value;
    int steps, completes;
  };
  // A step is counted at the end of each leg, including the last one, where completion is counted
  // as well. The final row lies past the end and must change nothing.
  const Row rows[] = {{5.0f, 0, 0}, {10.0f, 1, 0}, {5.0f, 1, 0}, {0.0f, 2, 0},
                      {5.0f, 2, 0}, {10.0f, 3, 1}, {10.0f, 3, 1}};
  int i = 0;
  for (const auto& r : rows) {
    Advance(0.5);
    ++i;
    EXPECT_NEAR(value, r.value, 1e-4f) << "half-second " << i;
    EXPECT_EQ(steps, r.steps) << "half-second " << i;
    EXPECT_EQ(completes, r.completes) << "half-second " << i;
  }
}

TEST_F(TweenTimingTest, RestartLoopsReplaySequenceCallbacksEveryCycle) {
  float v = 0.0f;
  auto seq = Tweens::Sequence();
  // The callback sits at time 0 of the cycle, so it has to run both on the first start and when
  // the loop wraps round.
  seq->AppendCallback([&] { log.push_back("start"); });
  seq->Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f)->SetEase(Ease::Linear));
  seq->SetLoops(2, LoopType::Restart);
  Advance(0.5);
  EXPECT_NEAR(v, 0.5f, 1e-5f);
  // The total is 1.25 s, which is 0.25 into the second cycle. The child begins again from 0
  // although v had already reached 1.
  Advance(0.75);  // into the second cycle: the child starts over
  EXPECT_NEAR(v, 0.25f, 1e-5f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "start"}));
  // This goes to 2.25 s, past the end of both cycles, so a third "start" would mean that a loop
  // too many had begun.
  Advance(1.0);
  EXPECT_NEAR(v, 1.0f, 1e-5f);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTimingTest, PlayBackwardsFiresOnRewindAndSequenceCallbacksBothWays) {
  float v = 0.0f;
  int rewinds = 0, completes = 0;
  auto seq = Tweens::Sequence();
  seq->Append(Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f)->SetEase(Ease::Linear));
  seq->InsertCallback(0.5f, [&] { log.push_back("half"); });
  // With auto-kill left on, the sequence would be dead after its first completion, and the calls
  // to play it backwards, forward or again would have no effect.
  seq->SetAutoKill(false)->OnRewind([&] { ++rewinds; })->OnComplete([&] { ++completes; });

  Advance(0.6);
  Advance(0.6);
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(seq->IsActive());  // auto-kill off: stays usable
  EXPECT_FALSE(seq->IsPlaying());

  seq->PlayBackwards();
  // Going back from 1 s to 0.75 s does not yet cross the callback at 0.5 s. The next half second
  // goes down to 0.25 s and does.
  Engine::Step(0.25f);
  EXPECT_NEAR(v, 7.5f, 1e-4f);
  EXPECT_EQ(log.size(), 1u);
  Advance(0.5);
  EXPECT_NEAR(v, 2.5f, 1e-4f);
  EXPECT_EQ(log.size(), 2u);  // crossed 0.5 going back
  EXPECT_EQ(rewinds, 0);
  // More time is stepped than is left, so the sequence stops at 0, reports the rewind once and no
  // longer plays. The idle half second after it must not report it again.
  Advance(0.5);
  EXPECT_EQ(v, 0.0f);
  EXPECT_EQ(rewinds, 1);
  EXPECT_FALSE(seq->IsPlaying());
  Advance(0.5);
  EXPECT_EQ(rewinds, 1);

  seq->PlayForward();
  // The forward run crosses the callback a third time and completes a second time, with the extra
  // half second having no effect.
  Advance(1.5);
  EXPECT_EQ(v, 10.0f);
  EXPECT_EQ(completes, 2);
  EXPECT_EQ(log.size(), 3u);

  // Restart goes back silently and plays again; Rewind parks at the start and reports it.
  seq->Restart();
  EXPECT_EQ(v, 0.0f);
  Engine::Step(0.25f);
  EXPECT_NEAR(v, 2.5f, 1e-4f);
  seq->Rewind();
  EXPECT_EQ(v, 0.0f);
  // The count was 1 before Restart and is 2 now, so of the two calls just Rewind reported going
  // back.
  EXPECT_EQ(rewinds, 2);
  Engine::Step(0.25f);
  EXPECT_EQ(v, 0.0f);
}

TEST_F(TweenTimingTest, PathWaypointCallbacksAtConstantSpeed) {
  Transform* t = MakeTransform();
  std::vector<int> reached;
  // The object's own position at the origin is the start and counts as waypoint 0, so three given
  // points make four calls. Each of the three segments is 10 long, and 30 units in 3 s make 5
  // units per row.
  engine::TweenPath(t, {Vector3(10, 0, 0), Vector3(10, 10, 0), Vector3(0, 10, 0)}, 3.0f)
      ->SetEase(Ease::Linear)
      ->OnWaypointChange([&](int i) { reached.push_back(i); });
  struct Row {
    Vector3 pos;
    size_t reached;
  };
  const Row rows[] = {{Vector3(5, 0, 0), 1},  {Vector3(10, 0, 0), 2}, {Vector3(10, 5, 0), 2},
                      {Vector3(10, 10, 0), 3}, {Vector3(5, 10, 0), 3}, {Vector3(0, 10, 0), 4}};
  int i = 0;
  for (const auto& r : rows) {
    Advance(0.5);
    ++i;
    EXPECT_NEAR(t->position().x, r.pos.x, 1e-4f) << "half-second " << i;
    EXPECT_NEAR(t->position().y, r.pos.y, 1e-4f) << "half-second " << i;
    // Arriving at a corner counts in the same frame: after 1 s the object stands on (10, 0) and
    // index 1 has already been reported.
    EXPECT_EQ(reached.size(), r.reached) << "half-second " << i;
  }
  EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TweenTimingTest, CatmullRomPathPassesThroughItsPointsOnACurve) {
  Transform* t = MakeTransform();
  std::vector<Vector3> at;
  auto path = engine::TweenPath(t, {Vector3(10, 0, 0), Vector3(10, 10, 0)}, 1.0f, PathType::CatmullRom,
                             PathMode::TopDown2D, 20);
  // The position is stored at the moment of the call, to show how close to the given point the
  // object was when the waypoint was reported.
  path->SetEase(Ease::Linear)->OnWaypointChange([&](int) { at.push_back(t->position()); });
  for (int i = 0; i < 20; ++i) Engine::Step(0.05f);
  // The entries are the start, the corner and the end. The test stops here if any is missing,
  // because at[1] is read next.
  ASSERT_EQ(at.size(), 3u);
  EXPECT_NEAR(at[1].x, 10.0f, 0.6f);  // reached near the corner point (within one frame's travel)
  EXPECT_NEAR(at[1].y, 0.0f, 0.6f);
  EXPECT_EQ(t->position(), Vector3(10, 10, 0));
  // Mid-way along the first segment the curve bends away from the straight line.
  auto* curve = static_cast<engine::PathTweener*>(path.get());
  float quarterLen = curve->PathLength() * 0.25f;
  Vector3 q = curve->PositionAt(0.25f);
  EXPECT_GT(quarterLen, 0.0f);
  // On a straight path the first quarter would end at (5, 0), and both terms would be 0. Their sum
  // is therefore a measure of how far the curve bends or shifts.
  EXPECT_GT(std::abs(q.y) + std::abs(q.x - 5.0f), 0.05f);
}

TEST_F(TweenTimingTest, AnimationCurveAsEase) {
  float v = 0.0f;
  Tweens::To([&] { return v; }, [&](float x) { v = x; }, 100.0f, 1.0f)
      ->SetEase(AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f));
  // The curve is 3s^2 - 2s^3: at 0.25 that is 0.1875 - 0.03125 = 0.15625, or 15.625 of 100.
  const float expected[] = {15.625f, 50.0f, 84.375f, 100.0f};
  for (float e : expected) {
    Engine::Step(0.25f);
    EXPECT_NEAR(v, e, 1e-3f);
  }
  // A curve may overshoot the end on the way.
  float w = 0.0f;
  Tweens::To([&] { return w; }, [&](float x) { w = x; }, 10.0f, 1.0f)
      ->SetEase(AnimationCurve{Keyframe(0.0f, 0.0f), Keyframe(0.5f, 1.5f), Keyframe(1.0f, 1.0f)});
  // This stops exactly on the middle key, so its value of 1.5 applies whatever the tangents are,
  // and w reads 15 against an end value of 10.
  Advance(0.5);
  EXPECT_NEAR(w, 15.0f, 1e-3f);
}

TEST_F(TweenTimingTest, DelayIncrementalTurnsAndShortWayRotation) {
  Transform* spin = MakeTransform("spin");
  engine::TweenLocalRotate(spin, Vector3(0, 0, 180), 1.0f, RotateMode::FastBeyond360)
      ->SetEase(Ease::Linear)
      ->SetLoops(-1, LoopType::Incremental)
      ->SetDelay(0.5f);
  Advance(0.5);
  EXPECT_NEAR(spin->localEulerAngles().z, 0.0f, 1e-3f);  // still waiting
  // Two rounds add up to 360 degrees, which the Euler angle reads as 0. Likewise the 630 degrees
  // below read as 630 - 360 = 270.
  Advance(2.0);                                      // two half turns
  EXPECT_NEAR(spin->localEulerAngles().z, 0.0f, 1e-2f);
  Advance(1.5);  // 3.5 half turns: 630 degrees
  EXPECT_NEAR(spin->localEulerAngles().z, 270.0f, 1e-2f);

  // Fast: from 350 to 10 goes up through 0, not back down through 180.
  Transform* turn = MakeTransform("turn");
  turn->SetLocalEulerAngles(Vector3(0, 0, 350));
  engine::TweenLocalRotate(turn, Vector3(0, 0, 10), 1.0f)->SetEase(Ease::Linear);
  Advance(0.5);
  float z = turn->localEulerAngles().z;
  // Half of the 20 degree turn is 360, the same as 0. Rounding may put the reading just above 0 or
  // just below 360, so both are accepted; the long way round would read 180.
  EXPECT_TRUE(z < 1e-2f || z > 360.0f - 1e-2f) << z;
}

TEST_F(TweenTimingTest, PunchAndShakeReturnToTheStart) {
  Transform* p = MakeTransform("punch");
  Transform* s = MakeTransform("shake");
  s->SetLocalPosition(Vector3(1, 2, 3));
  engine::TweenPunchScale(p, Vector3(0.5f, 0.5f, 0.5f), 1.0f, 4);
  engine::TweenShakePosition(s, 1.0f, Vector3(2, 2, 0), 20);
  float maxScale = 0.0f, maxShake = 0.0f;
  // Twenty frames of 0.05 s cover the whole second, so the largest swing is gathered on the way
  // and the final state can be checked after the loop.
  for (int i = 0; i < 20; ++i) {
    Engine::Step(0.05f);
    maxScale = std::max(maxScale, p->localScale().x);
    maxShake = std::max(maxShake, Vector3::Distance(s->localPosition(), Vector3(1, 2, 3)));
    EXPECT_EQ(s->localPosition().z, 3.0f);  // no strength on z
  }
  EXPECT_GT(maxScale, 1.2f);
  // The punch may add at most its strength of 0.5 to the scale of 1.
  EXPECT_LE(maxScale, 1.5f + 1e-4f);
  EXPECT_GT(maxShake, 0.2f);
  // With a strength of 2 on both x and y, the farthest point is the corner at 2 * sqrt(2); 1.4143
  // is that root rounded up.
  EXPECT_LE(maxShake, 2.0f * 1.4143f);
  // The final comparison with the start is the strict one: any small offset left behind would add
  // up if such effects were played again and again.
  EXPECT_EQ(p->localScale(), Vector3::one);
  EXPECT_EQ(s->localPosition(), Vector3(1, 2, 3));
}

}  // namespace
}  // namespace enginetest
