/*
 * Checks noise-driven shakes at three levels: single steps compared with a hand-written formula,
 * whole shakes that read a start value and write through callbacks, and the extensions that apply
 * them to a transform. The fixture gives the shake tool a runner object, and the tests then step
 * the engine frame by frame, since a running shake advances only with the loop. The first step is
 * already taken inside the starting call, so elapsed time begins one frame ahead. The tests also
 * cover how a shake ends: on time, at once, with its runner, or after its target is destroyed.
 */
#include "common/tween/ShakeTool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include "common/tween/ShakeExtensions.h"
#include "common/tween/TweenFrame.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "framework/loop/LifetimeMonoUtility.h"
#include "support/WorldTest.h"

namespace Marovia {
namespace {

using engine::Mathf;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;

using testsupport::kFrame;

// Maps noise from its nominal 0..1 range to -1..1, so 0.5 means no offset and 0.75 gives +0.5. The
// expected values below are this result times the strength.
float Signed(float x, float y) { return 2.0f * Mathf::PerlinNoise(x, y) - 1.0f; }

class ShakeToolTest : public testsupport::WorldTest {
 protected:
  // The base set-up comes first, so the runner is created in the world it prepares. The shake tool
  // keeps the runner in static state, so each test installs its own.
  void SetUp() override {
    WorldTest::SetUp();
    mono_ = Vosk::LifetimeMonoUtility::Create("ShakeRunner");
    ShakeTool::SetMono(mono_);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Engine::Step(kFrame);
  }
  // Not owned here; one test destroys the object early through this pointer.
  Vosk::LifetimeMonoUtility* mono_ = nullptr;
};

// One step of each kind: the noise arguments per component and the strength, full in the first
// half of the time and fading to nothing at the end.
TEST_F(ShakeToolTest, NoiseStepsFadeOutInTheSecondHalf) {
  // Inputs of one step, plus the expected strength as a fraction of the magnitude.
  struct Case {
    float elapsedBefore, deltaTime, duration, strengthFactor;
  };
  const Case cases[] = {
      {0.0f, 0.1f, 1.0f, 1.0f},   // t 0.1
      {0.3f, 0.1f, 1.0f, 1.0f},   // t 0.4
      {0.6f, 0.15f, 1.0f, 0.5f},  // t 0.75
      {0.9f, 0.1f, 1.0f, 0.0f},   // t 1
      {1.0f, 0.2f, 2.0f, 1.0f},   // t 0.6 of a longer shake
  };
  const float magnitude = 8.0f, speed = 40.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.elapsedBefore);
    // The step adds its delta before it samples, so t already includes this frame: (0.6 + 0.15) /
    // 1 = 0.75, which gives a strength of 8 * 0.25 * 2 = 4.
    const float t = (c.elapsedBefore + c.deltaTime) / c.duration;
    const float s = t * speed;
    const float strength = t < 0.5f ? magnitude : magnitude * (1.0f - t) * 2.0f;
    // The table's factor is compared for the one-second rows alone. The two-second row has t = 1.2
    // / 2 = 0.6 and a strength of 8 * 0.4 * 2 = 6.4, which the noise checks below use.
    if (c.duration == 1.0f) {
      EXPECT_NEAR(strength, magnitude * c.strengthFactor, 1e-4f);
    }

    ShakeDataRandom1 one{magnitude, speed, c.duration, c.elapsedBefore, c.deltaTime, 17.25f};
    float v = ShakeTool::ShakeFloat(one, 100.0f);
    // The step writes the new elapsed time back into the data it was given, which is how
    // consecutive steps build on each other.
    EXPECT_FLOAT_EQ(one.elapsed, c.elapsedBefore + c.deltaTime);
    // With a single seed, both noise arguments are the same number, so the sample walks along the
    // diagonal.
    EXPECT_NEAR(v - 100.0f, Signed(17.25f + s, 17.25f + s) * strength, 1e-4f);

    ShakeDataRandom2 two{magnitude, speed, c.duration, c.elapsedBefore, c.deltaTime, -3.5f, 811.0f};
    Vector2 r2;
    ShakeTool::ShakeVector2(two, Vector2(1, 2), r2);
    // Each component has its own seed and walks its own line through the noise: x varies the first
    // argument with the second at 0, y the reverse. This keeps the two from moving together.
    EXPECT_NEAR(r2.x - 1.0f, Signed(-3.5f + s, 0.0f) * strength, 1e-4f);
    EXPECT_NEAR(r2.y - 2.0f, Signed(0.0f, s + 811.0f) * strength, 1e-4f);

    ShakeDataRandom3 three{magnitude, speed, c.duration, c.elapsedBefore, c.deltaTime, -3.5f, 811.0f, 64.0f};
    Vector3 r3;
    ShakeTool::ShakeVector3(three, Vector3(1, 2, 3), r3);
    EXPECT_NEAR(r3.x - 1.0f, Signed(-3.5f + s, 0.0f) * strength, 1e-4f);
    EXPECT_NEAR(r3.y - 2.0f, Signed(0.0f, s + 811.0f) * strength, 1e-4f);
    // With both axes taken by x and y, z uses the diagonal.
    EXPECT_NEAR(r3.z - 3.0f, Signed(s + 64.0f, s + 64.0f) * strength, 1e-4f);
  }
}

// The pot: magnitude 8, speed 400, 1.2 s. Every written value stays within the fading bound, z is
// never touched, and the end restores the exact start even though other code moved the pot.
TEST_F(ShakeToolTest, PositionXYShakeStaysInItsBoundAndRestoresTheStart) {
  auto* pot = engine::GameObject::Create("pot");
  const Vector3 start(12.5f, -7.25f, 3.0f);
  pot->transform()->SetPosition(start);
  Frames(1);  // the first step runs within the call, on the last frame's time
  int completed = 0;
  ShakeExtensions::ShakePositionXY(pot->transform(), 8.0f, 400.0f, 1.2f, [&] { ++completed; });

  // Starts at one frame, not zero, to match the step already taken inside the call.
  float elapsed = kFrame;
  float largest = 0.0f;
  int frames = 0;
  // The frame limit stops the loop if the completion callback never comes.
  while (completed == 0 && frames < 200) {
    Vector3 p = pot->transform()->position();
    float t = elapsed / 1.2f;
    // Mirrors the fade: at t 0.75 the bound is 8 * 0.25 * 2 = 4. The absolute value keeps it from
    // going negative should t pass 1, and 1e-3 allows for float rounding.
    float bound = (t < 0.5f ? 8.0f : 8.0f * std::fabs(1.0f - t) * 2.0f) + 1e-3f;
    EXPECT_LE(std::fabs(p.x - start.x), bound) << "t " << t;
    EXPECT_LE(std::fabs(p.y - start.y), bound) << "t " << t;
    EXPECT_EQ(p.z, start.z);
    largest = std::max(largest, std::fabs(p.x - start.x));
    // Moves the pot far away in mid-shake. The next pass still measures from the original start,
    // so it fails if the shake reads the current position again instead of using the one it read
    // first.
    if (frames == 30) pot->transform()->SetPosition(Vector3(500, 500, 3));
    engine::Engine::Step(kFrame);
    elapsed += kFrame;
    ++frames;
  }
  EXPECT_EQ(completed, 1);
  // 1.2 s at 60 frames a second is 72 frames; the tolerance covers the step inside the call and
  // rounding of the summed time.
  EXPECT_NEAR(frames, 72, 2);
  EXPECT_GT(largest, 1.0f);  // it did shake
  EXPECT_TRUE(pot->transform()->position().Equals(start));
  // More frames after the end must not run the callback a second time.
  Frames(3);
  EXPECT_EQ(completed, 1);
}

// No frame is stepped here, so the single write and the completion must both happen inside the
// call. NaN has its own row because it compares false with everything, so a plain "duration <= 0"
// test would let it through.
TEST_F(ShakeToolTest, ZeroDurationRestoresAtOnceWithoutShaking) {
  for (float duration : {0.0f, -1.0f, std::nanf("")}) {
    std::vector<float> written;
    int completed = 0;
    ShakeTool::Shake(
        5.0f, 10.0f, duration, [] { return 2.5f; }, [&](float v) { written.push_back(v); }, [&] { ++completed; });
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], 2.5f);
    EXPECT_EQ(completed, 1);
  }
}

// Game time: a paused game holds the shake where it is; it goes on when time runs again.
TEST_F(ShakeToolTest, ShakeRunsInScaledTime) {
  std::vector<Vector3> written;
  bool done = false;
  ShakeTool::Shake(
      1.0f, 5.0f, 0.5f, [] { return Vector3(1, 1, 1); }, [&](Vector3 v) { written.push_back(v); },
      [&] { done = true; });
  // Paused only after the call, so the first step has already been taken when time stops.
  engine::Time::SetTimeScale(0.0f);
  // 100 frames are about 1.7 s of real time, well past the 0.5 s duration, so a shake in unscaled
  // time would have finished.
  Frames(100);
  EXPECT_FALSE(done);
  engine::Time::SetTimeScale(1.0f);
  // 40 frames are about 0.67 s, enough for whatever is left of the 0.5 s.
  Frames(40);
  EXPECT_TRUE(done);
  EXPECT_TRUE(written.back().Equals(Vector3(1, 1, 1)));
}

TEST_F(ShakeToolTest, ShakeEndsWithItsRunnerAndNeedsOne) {
  float value = 0.0f;
  bool done = false;
  ShakeTool::Shake(
      3.0f, 20.0f, 1.0f, [] { return 0.0f; }, [&](float v) { value = v; }, [&] { done = true; });
  Frames(10);
  EXPECT_NE(value, 0.0f);
  mono_->DestroyObject();
  Frames(1);  // the runner goes at the end of this frame
  // Read only after that frame, because the shake may still write during it.
  const float last = value;
  // 80 frames are about 1.3 s, longer than the whole shake, so neither a late write nor a late
  // completion can go unnoticed.
  Frames(80);
  EXPECT_FALSE(done);
  EXPECT_EQ(value, last);

  // The runner is still set but destroyed, which must be refused just like the null one below.
  EXPECT_THROW(ShakeTool::Shake(1.0f, 1.0f, 1.0f, [] { return 0.0f; }, [](float) {}), std::logic_error);
  ShakeTool::SetMono(nullptr);
  EXPECT_THROW(ShakeTool::Shake(1.0f, 1.0f, 1.0f, [] { return Vector2(); }, [](Vector2) {}), std::logic_error);
}

// Overlapping shakes of one value: each restores what it read at its own start.
TEST_F(ShakeToolTest, OverlappingShakesRestoreTheirOwnStart) {
  float value = 10.0f;
  ShakeTool::Shake(
      2.0f, 30.0f, 0.5f, [&] { return value; }, [&](float v) { value = v; });
  Frames(10);
  // Taken in the middle of the first shake, so it is normally not 10. The second shake reads this
  // same value as its start.
  const float secondStart = value;
  ShakeTool::Shake(
      2.0f, 30.0f, 0.5f, [&] { return value; }, [&](float v) { value = v; });
  Frames(25);  // the first has ended, the second runs on
  // At 0.5 s each, the first shake ends near frame 30 and the second near frame 40. By frame 55
  // both are over, and the last one to finish decides the value.
  Frames(20);
  EXPECT_EQ(value, secondStart);
}

// Each extension moves only its own components, writes through world position, local scale or
// world angles, and puts them back at the end.
TEST_F(ShakeToolTest, ExtensionsShakeTheirOwnComponents) {
  using Op = void (*)(Transform*, float, float, float, ShakeExtensions::Action);
  // Which property of the transform a row shakes, and so which one is read back.
  enum class Value { Position, Scale, Angles };
  struct Case {
    const char* name;
    Op op;
    Value value;
    // The components that must move; the others must hold still on every frame.
    bool x, y, z;
  };
  const Case cases[] = {
      {"PositionX", ShakeExtensions::ShakePositionX, Value::Position, true, false, false},
      {"PositionY", ShakeExtensions::ShakePositionY, Value::Position, false, true, false},
      {"PositionZ", ShakeExtensions::ShakePositionZ, Value::Position, false, false, true},
      {"PositionXY", ShakeExtensions::ShakePositionXY, Value::Position, true, true, false},
      {"Position", ShakeExtensions::ShakePosition, Value::Position, true, true, true},
      {"ScaleX", ShakeExtensions::ShakeScaleX, Value::Scale, true, false, false},
      {"ScaleY", ShakeExtensions::ShakeScaleY, Value::Scale, false, true, false},
      {"ScaleZ", ShakeExtensions::ShakeScaleZ, Value::Scale, false, false, true},
      {"ScaleXY", ShakeExtensions::ShakeScaleXY, Value::Scale, true, true, false},
      {"Scale", ShakeExtensions::ShakeScale, Value::Scale, true, true, true},
      {"RotationX", ShakeExtensions::ShakeRotationX, Value::Angles, true, false, false},
      {"RotationY", ShakeExtensions::ShakeRotationY, Value::Angles, false, true, false},
      {"RotationZ", ShakeExtensions::ShakeRotationZ, Value::Angles, false, false, true},
      {"Rotation", ShakeExtensions::ShakeRotation, Value::Angles, true, true, true},
  };
  // A moved, scaled and turned parent makes world and local values differ, so an extension that
  // used the wrong space would show up.
  auto* parent = engine::GameObject::Create("parent");
  parent->transform()->SetPosition(Vector3(100, 50, 0));
  parent->transform()->SetLocalScale(Vector3(2, 2, 2));
  parent->transform()->SetEulerAngles(Vector3(0, 0, 30));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = engine::GameObject::Create("shaken", parent->transform());
    Transform* t = go->transform();
    t->SetPosition(Vector3(110, 40, 5));
    t->SetLocalScale(Vector3(1.5f, 0.5f, 1.0f));
    t->SetEulerAngles(Vector3(10, 20, 40));
    // Reads the row's property afresh, so the same loop serves positions, scales and angles.
    auto read = [&] {
      switch (c.value) {
        case Value::Position: return t->position();
        case Value::Scale: return t->localScale();
        default: return t->eulerAngles();
      }
    };
    const Vector3 start = read();
    const Vector3 startScale = t->localScale(), startPosition = t->position();
    bool moved[3] = {false, false, false};
    bool done = false;
    c.op(t, 3.0f, 40.0f, 0.3f, [&] { done = true; });
    // 0.3 s is 18 frames; 30 leaves room and still ends the loop if the callback is never called.
    for (int i = 0; i < 30 && !done; ++i) {
      Vector3 v = read();
      const bool expect[3] = {c.x, c.y, c.z};
      for (int k = 0; k < 3; ++k) {
        // Collected over all frames, since the noise can pass through zero on any single one.
        if (std::fabs(v[k] - start[k]) > 1e-3f) moved[k] = true;
        if (!expect[k]) {
          EXPECT_NEAR(v[k], start[k], 1e-3f) << "component " << k;
        }
      }
      // Scaling or turning the object about its own origin must leave its world position alone.
      if (c.value != Value::Position) {
        EXPECT_TRUE((t->position() - startPosition).magnitude() < 1e-3f);
      }
      if (c.value != Value::Scale) {
        EXPECT_TRUE(t->localScale().Equals(startScale));
      }
      engine::Engine::Step(kFrame);
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(moved[0], c.x);
    EXPECT_EQ(moved[1], c.y);
    EXPECT_EQ(moved[2], c.z);
    Vector3 end = read();
    // World angles may come back with a small rounding error, while position and scale must return
    // exactly.
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(end[k], start[k], c.value == Value::Angles ? 1e-3f : 0.0f);
  }
}

// The runner carries the shake, not the door, so it outlives its target. Writes to the destroyed
// transform must be skipped without a message, and completion must still be reported.
TEST_F(ShakeToolTest, DestroyedTransformIsLeftAloneAndTheShakeStillEnds) {
  auto* go = engine::GameObject::Create("door");
  bool done = false;
  ShakeExtensions::ShakeScale(go->transform(), 0.2f, 80.0f, 0.2f, [&] { done = true; });
  Frames(3);
  engine::Destroy(go);
  // Cleared after the destroy call, so only messages from the following frames count.
  engine::Debug::ClearCaptured();
  // The shake takes 12 frames and 3 have passed, so 20 more go beyond its end.
  Frames(20);
  EXPECT_TRUE(done);
  EXPECT_TRUE(engine::Debug::Captured().empty());
  // A null transform is refused in the call itself, before any shake starts.
  EXPECT_THROW(ShakeExtensions::ShakePositionXY(nullptr, 13.0f, 80.0f, 0.2f), std::invalid_argument);
}

}  // namespace
}  // namespace Marovia
