/*
 * Checks the curve helpers and the number roll-ups. Curve points are compared with an independent
 * formula, first as plain sampled lists and then as an icon's flight, where only the shape of the
 * path is checked and not its timing. The roll-ups share one helper that steps frames, records
 * every callback and checks order, range and the exact end. They run in unscaled time, which the
 * tests show by slowing or stopping the game's clock.
 */
#include "common/tween/TweenTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "common/tween/TweenFrame.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

using engine::Vector2;
using engine::Vector3;

using testsupport::kFrame;

// Quadratic Bezier curve in closed form; the weights always add up to 1. With (0,0), (4,8), (8,0)
// at t 0.5 it gives half of (4,8) plus a quarter of (8,0), which is (4,4).
Vector2 Quadratic(Vector2 p1, Vector2 p2, Vector2 p3, float t) {
  float u = 1.0f - t;
  return p1 * (u * u) + p2 * (2.0f * u * t) + p3 * (t * t);
}

class TweenToolsTest : public testsupport::WorldTest {};

// From (10,-20) to (10,70) the point lies 90 / 9 = 10 along, at y -10. The control point is the
// midpoint, y 25, raised by 5 to 30. The raise applies even when the two ends coincide.
TEST_F(TweenToolsTest, PointIsOneNinthOfTheWayAndControlPointIsRaisedMidpoint) {
  struct Case {
    Vector3 start, end, point, control;
  };
  const Case cases[] = {
      {{0, 0, 0}, {9, 0, 0}, {1, 0, 0}, {4.5f, 5, 0}},
      {{10, -20, 3}, {10, 70, 3}, {10, -10, 3}, {10, 30, 3}},
      {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}, {5, 10, 5}},  // coinciding points
      {{1, 2, 0}, {1.000001f, 2, 0}, {1, 2, 0}, {1.0000005f, 7, 0}},  // below the length threshold
  };
  for (const auto& c : cases) {
    Vector3 p = TweenTools::I().Point(c.start, c.end);
    Vector3 cp = TweenTools::I().ControlPoint(c.start, c.end);
    EXPECT_NEAR(p.x, c.point.x, 1e-4f);
    EXPECT_NEAR(p.y, c.point.y, 1e-4f);
    EXPECT_NEAR(p.z, c.point.z, 1e-4f);
    EXPECT_NEAR(cp.x, c.control.x, 1e-4f);
    EXPECT_NEAR(cp.y, c.control.y, 1e-4f);
    EXPECT_NEAR(cp.z, c.control.z, 1e-4f);
  }
  // Both calls must return the same object, not an equal copy.
  EXPECT_EQ(&TweenTools::I(), &TweenTools::I());
}

TEST_F(TweenToolsTest, SampledArcFollowsTheQuadraticCurve) {
  const Vector2 p1(-300, -500), p2(120, 330), p3(400, 600);
  for (int32_t count : {1, 4, 5, 12}) {
    auto points = TweenTools::I().BezierCurveWithThree(p1, p2, p3, count);
    // A count of n means n segments and so n + 1 points. The assertion stops the test before a
    // short list could be indexed below.
    ASSERT_EQ(points.size(), static_cast<size_t>(count) + 1) << count;
    EXPECT_TRUE(points.front().Equals(Vector3(p1)));
    EXPECT_TRUE(points.back().Equals(Vector3(p3)));
    for (int32_t i = 0; i <= count; ++i) {
      // The parameter is spaced evenly, i / count, so a count of 1 yields just the two ends.
      Vector2 expected = Quadratic(p1, p2, p3, static_cast<float>(i) / count);
      EXPECT_NEAR(points[i].x, expected.x, 1e-3f) << count << " #" << i;
      EXPECT_NEAR(points[i].y, expected.y, 1e-3f) << count << " #" << i;
      EXPECT_EQ(points[i].z, 0.0f);
    }
  }
  // Count 4: the parameter steps by a quarter; the midpoint of this arc is (p1 + 2 p2 + p3) / 4.
  auto four = TweenTools::I().BezierCurveWithThree({0, 0}, {4, 8}, {8, 0}, 4);
  EXPECT_NEAR(four[2].x, 4.0f, 1e-5f);
  EXPECT_NEAR(four[2].y, 4.0f, 1e-5f);
  // At t 0.25 the weights are 0.5625, 0.375 and 0.0625, so x is 1.5 + 0.5 = 2 and y is 3.
  EXPECT_NEAR(four[1].x, 2.0f, 1e-5f);
  EXPECT_NEAR(four[1].y, 3.0f, 1e-5f);

  // With no segments only the start remains; this case must not reach a division by the count.
  auto single = TweenTools::I().BezierCurveWithThree(p1, p2, p3, 0);
  ASSERT_EQ(single.size(), 1u);
  EXPECT_TRUE(single[0].Equals(Vector3(p1)));
  EXPECT_THROW(TweenTools::I().BezierCurveWithThree(p1, p2, p3, -1), std::invalid_argument);
}

// The flight passes through six samples of the arc on a smooth path; positions stay on the
// closed-form curve (up to the path's own smoothing near the ends) and land on the target.
TEST_F(TweenToolsTest, FlightFollowsTheArcAndHidesTheIconAtItsTarget) {
  // What runs on arrival: nothing, a counter, or a callback that destroys the icon while the
  // flight is still finishing.
  enum class Callback { None, Count, DestroyIcon };
  for (Callback kind : {Callback::None, Callback::Count, Callback::DestroyIcon}) {
    auto* icon = engine::GameObject::Create("icon");
    const Vector3 start(-300, -500, 0), end(400, 600, 0);
    const Vector2 offset(200, 220);
    icon->transform()->SetPosition(start);
    // The flight's control point is a ninth of the way along plus the offset: about (-222.2,
    // -377.8) + (200, 220) = (-22.2, -157.8).
    Vector3 ninth = TweenTools::I().Point(start, end);
    const Vector2 control(ninth.x + offset.x, ninth.y + offset.y);

    int calls = 0;
    std::function<void()> cb;
    if (kind == Callback::Count) cb = [&] { ++calls; };
    if (kind == Callback::DestroyIcon) cb = [&] { ++calls; engine::DestroyImmediate(icon); };
    // Turns false once the icon is destroyed, whereas the raw pointer would dangle after the
    // destroying callback.
    engine::Ref<engine::GameObject> ref(icon);
    TweenTools::I().BezierCurveWithThree(start, end, icon->transform(), offset, 0.9f, cb);

    float chord = Vector3::Distance(start, end);
    float worst = 0.0f;
    // 0.9 s is 54 frames; 70 leaves slack without risking an endless loop.
    for (int frame = 0; frame < 70 && ref && ref->activeSelf(); ++frame) {
      engine::Engine::Step(kFrame);
      // The step may just have destroyed or hidden the icon, so its position is not sampled after
      // that.
      if (!ref || !ref->activeSelf()) break;
      Vector3 p = ref->transform()->position();
      EXPECT_EQ(p.z, 0.0f);
      // Takes the distance to the closest of 2001 curve samples. That ignores how fast the icon
      // travels, so easing does not affect the result.
      float nearest = std::numeric_limits<float>::max();
      for (int i = 0; i <= 2000; ++i) {
        Vector2 q = Quadratic(Vector2(start), control, Vector2(end), i / 2000.0f);
        nearest = std::min(nearest, Vector2::Distance(Vector2(p), q));
      }
      worst = std::max(worst, nearest);
    }
    // The chord is about 1304 units, so the path may stray about 2.6 from the true curve.
    EXPECT_LT(worst, chord * 0.002f) << static_cast<int>(kind);
    if (kind == Callback::DestroyIcon) {
      EXPECT_FALSE(ref);
    } else {
      // Unless the callback destroyed it, the icon is kept: inactive and exactly at the target.
      ASSERT_TRUE(ref);
      EXPECT_FALSE(ref->activeSelf());
      EXPECT_TRUE(ref->transform()->position().Equals(end));
    }
    EXPECT_EQ(calls, kind == Callback::None ? 0 : 1);
  }
  EXPECT_THROW(TweenTools::I().BezierCurveWithThree(Vector3(), Vector3(1, 1, 0), nullptr, Vector2(), 1.0f),
               std::invalid_argument);
}

// One roll-up to run: its end values, its length in seconds and the game's time scale meanwhile,
// which must make no difference.
template <class T>
struct RollCase {
  T from;
  T to;
  float duration;
  float timeScale;
};

// Steps frames until the roll-up reports its end and checks what it reported on the way: whole
// steps between the two values, false until the single last call, which carries the exact end.
template <class T, class Start>
void ExpectRollsUp(const RollCase<T>& c, Start start) {
  // Set before the roll-up starts, so that its whole run is under this scale.
  engine::Time::SetTimeScale(c.timeScale);
  std::vector<std::pair<T, bool>> calls;
  auto tween = start(c, [&](T v, bool finished) { calls.emplace_back(v, finished); });
  // Frames for the duration plus two spare: 0.5 s gives about 32. The check on the frame count
  // below allows one less.
  const int limit = static_cast<int>(std::ceil(c.duration / kFrame)) + 2;
  int frames = 0;
  // The list may still be empty after a frame, so that is tested before the last entry is read.
  while (frames < limit && (calls.empty() || !calls.back().second)) {
    engine::Engine::Step(kFrame);
    ++frames;
  }
  ASSERT_FALSE(calls.empty());
  EXPECT_TRUE(calls.back().second);
  EXPECT_EQ(calls.back().first, c.to);
  // A roll-up may count down, so the bounds are sorted first.
  const T lo = std::min(c.from, c.to), hi = std::max(c.from, c.to);
  // Covers every call but the last. Writing i + 1 avoids subtracting from an unsigned size.
  for (size_t i = 0; i + 1 < calls.size(); ++i) {
    EXPECT_FALSE(calls[i].second) << i;
    EXPECT_GE(calls[i].first, lo);
    EXPECT_LE(calls[i].first, hi);
    if (i > 0) {
      // Values may repeat but must not turn back, in whichever direction the roll-up goes.
      EXPECT_TRUE(c.to >= c.from ? calls[i].first >= calls[i - 1].first : calls[i].first <= calls[i - 1].first);
    }
  }
  // Unscaled time: done within the duration plus a frame, whatever the game's time scale.
  EXPECT_LE(frames, limit - 1);
  // Extra frames would expose a second finishing call.
  for (int i = 0; i < 5; ++i) engine::Engine::Step(kFrame);
  EXPECT_EQ(std::count_if(calls.begin(), calls.end(), [](const auto& call) { return call.second; }), 1);
  EXPECT_FALSE(tween->IsActive());
  engine::Time::SetTimeScale(1.0f);
}

TEST_F(TweenToolsTest, RollUpsCountInUnscaledTimeToTheExactEnd) {
  // Upwards, downwards, equal ends, a large range from below zero, and no duration at all.
  const RollCase<int32_t> ints[] = {
      {0, 100, 0.5f, 0.0f}, {100, 0, 0.5f, 0.25f}, {10, 10, 0.5f, 1.0f}, {-50, 1234567, 1.0f, 0.0f}, {3, 7, 0.0f, 0.0f},
  };
  for (const auto& c : ints) {
    SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
    // The last two arguments are the ease number and the delay, both left at zero here.
    ExpectRollsUp<int32_t>(c, [](const RollCase<int32_t>& k, auto cb) { return TweenTools::ToiL(k.from, k.to, k.duration, cb, 0, 0); });
  }
  const RollCase<float> floats[] = {{0.1f, 0.7f, 0.4f, 0.0f}, {1.3f, -2.9f, 0.3f, 0.5f}};
  for (const auto& c : floats) {
    SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
    ExpectRollsUp<float>(c, [](const RollCase<float>& k, auto cb) { return TweenTools::ToiL(k.from, k.to, k.duration, cb, 0.0f, 0.0f); });
  }
  // Beyond 2^53 a double step cannot hold every whole number; the end must still be exact.
  const RollCase<int64_t> longs[] = {{0, 9'007'199'254'740'993LL, 0.5f, 0.0f}, {5'000'000'000LL, 12, 0.2f, 1.0f}};
  // The first target is 2^53 + 1, which as a double becomes 9007199254740992, one too low. The
  // last call must therefore pass on the integer itself.
  for (const auto& c : longs) {
    SCOPED_TRACE(testing::Message() << c.from << "->" << c.to);
    ExpectRollsUp<int64_t>(c, [](const RollCase<int64_t>& k, auto cb) {
      return TweenTools::ToiL(k.from, k.to, k.duration, cb, int64_t{0}, int64_t{0});
    });
  }
}

// The ease is chosen by number, which may arrive as an integer, a float with a fraction or a
// 64-bit value. Those that name no ease, here NaN and 2^40, which is too big for 32 bits, fall
// back to OutQuad. A null callback is accepted.
TEST_F(TweenToolsTest, RollUpEaseNumbersAndDelay) {
  struct Case {
    engine::TweenerPtr tween;
    engine::Ease ease;
  };
  const Case cases[] = {
      {TweenTools::ToiL(0, 10, 1.0f, nullptr, 1, 0), engine::Ease::Linear},
      {TweenTools::ToiL(0.0f, 10.0f, 1.0f, nullptr, 3.9f, 0.0f), engine::Ease::OutSine},
      {TweenTools::ToiL(int64_t{0}, int64_t{10}, 1.0f, nullptr, int64_t{27}, int64_t{0}), engine::Ease::OutBack},
      {TweenTools::ToiL(0.0f, 10.0f, 1.0f, nullptr, std::nanf(""), 0.0f), engine::Ease::OutQuad},
      {TweenTools::ToiL(int64_t{0}, int64_t{10}, 1.0f, nullptr, int64_t{1} << 40, int64_t{0}), engine::Ease::OutQuad},
  };
  for (const auto& c : cases) EXPECT_EQ(c.tween->ease(), c.ease);

  // A delayed roll-up stays silent for its delay, in unscaled time too; a linear one is halfway at
  // half its duration.
  engine::Time::SetTimeScale(0.0f);
  std::vector<std::pair<int32_t, bool>> calls;
  TweenTools::ToiL(0, 100, 1.0f, [&](int32_t v, bool f) { calls.emplace_back(v, f); }, 1, 2);
  // 114 frames are 1.9 s, just short of the 2 s delay.
  for (int i = 0; i < 114; ++i) engine::Engine::Step(kFrame);
  EXPECT_TRUE(calls.empty());
  // 150 frames in all make 2.5 s: the 2 s delay and half of the 1 s run.
  for (int i = 0; i < 36; ++i) engine::Engine::Step(kFrame);
  ASSERT_FALSE(calls.empty());
  // One frame is worth 100 / 60, about 1.7, so the tolerance of 2 allows for being one frame off.
  EXPECT_NEAR(calls.back().first, 50, 2);
  EXPECT_FALSE(calls.back().second);
}

}  // namespace
}  // namespace Marovia
