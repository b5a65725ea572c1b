/*
 * Checks the numeric base of the tweens: the easing functions and the keyframed curve. Easing is
 * compared with a table of expected values at three inner points, then probed at its ends, with
 * bad input and with shape parameters. Curves are evaluated between keys, outside their key range
 * and after a trip through JSON. No engine frames are stepped here; each check calls the functions
 * directly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "runtime/json/JsonConvert.h"

namespace enginetest {
namespace {

using engine::AnimationCurve;
using engine::Ease;
using engine::Easing;
using engine::Keyframe;
using engine::WrapMode;

struct EaseCase {
  Ease ease;
  float at[3];  // t = 0.25, 0.5, 0.75, from the textbook closed forms (Back 1.70158, Elastic period 0.3
                // (0.45 in-out) amplitude 1, Flash 2 flashes)
};

// The In and Out rows of a family mirror each other, Out(t) = 1 - In(1 - t), which is a quick
// check for a new row: OutQuad at 0.25 is 1 - 0.5625 = 0.4375. The InOut rows pass through 0.5 at
// the middle. The Flash row fits three equal legs, up, down and up: 0.25 is three quarters up the
// first, 0.5 half way down the second, 0.75 a quarter up the third.
const EaseCase kEaseCases[] = {
    {Ease::Linear, {0.2500000f, 0.5000000f, 0.7500000f}},
    {Ease::InSine, {0.0761205f, 0.2928932f, 0.6173166f}},
    {Ease::OutSine, {0.3826834f, 0.7071068f, 0.9238795f}},
    {Ease::InOutSine, {0.1464466f, 0.5000000f, 0.8535534f}},
    {Ease::InQuad, {0.0625000f, 0.2500000f, 0.5625000f}},
    {Ease::OutQuad, {0.4375000f, 0.7500000f, 0.9375000f}},
    {Ease::InOutQuad, {0.1250000f, 0.5000000f, 0.8750000f}},
    {Ease::InCubic, {0.0156250f, 0.1250000f, 0.4218750f}},
    {Ease::OutCubic, {0.5781250f, 0.8750000f, 0.9843750f}},
    {Ease::InOutCubic, {0.0625000f, 0.5000000f, 0.9375000f}},
    {Ease::InQuart, {0.0039062f, 0.0625000f, 0.3164062f}},
    {Ease::OutQuart, {0.6835938f, 0.9375000f, 0.9960938f}},
    {Ease::InOutQuart, {0.0312500f, 0.5000000f, 0.9687500f}},
    {Ease::InQuint, {0.0009766f, 0.0312500f, 0.2373047f}},
    {Ease::OutQuint, {0.7626953f, 0.9687500f, 0.9990234f}},
    {Ease::InOutQuint, {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InExpo, {0.0055243f, 0.0312500f, 0.1767767f}},
    {Ease::OutExpo, {0.8232233f, 0.9687500f, 0.9944757f}},
    {Ease::InOutExpo, {0.0156250f, 0.5000000f, 0.9843750f}},
    {Ease::InCirc, {0.0317542f, 0.1339746f, 0.3385622f}},
    {Ease::OutCirc, {0.6614378f, 0.8660254f, 0.9682458f}},
    {Ease::InOutCirc, {0.0669873f, 0.5000000f, 0.9330127f}},
    {Ease::InElastic, {-0.0055243f, -0.0156250f, 0.0883883f}},
    {Ease::OutElastic, {0.9116117f, 1.0156250f, 1.0055243f}},
    {Ease::InOutElastic, {0.0119694f, 0.5000000f, 0.9880306f}},
    {Ease::InBack, {-0.0641366f, -0.0876975f, 0.1825903f}},
    {Ease::OutBack, {0.8174097f, 1.0876975f, 1.0641366f}},
    {Ease::InOutBack, {-0.0996818f, 0.5000000f, 1.0996818f}},
    {Ease::InBounce, {0.0273438f, 0.2343750f, 0.5273438f}},
    {Ease::OutBounce, {0.4726562f, 0.7656250f, 0.9726562f}},
    {Ease::InOutBounce, {0.1171875f, 0.5000000f, 0.8828125f}},
    {Ease::Flash, {0.7500000f, 0.5000000f, 0.2500000f}},
    {Ease::InFlash, {0.1875000f, 0.7500000f, 0.3125000f}},
    {Ease::OutFlash, {0.6875000f, 0.2500000f, 0.8125000f}},
    {Ease::InOutFlash, {0.3750000f, 0.5000000f, 0.6250000f}},
};

TEST(EasingTest, EveryEaseMatchesItsClosedFormAndEndsAtItsEnds) {
  const float ts[3] = {0.25f, 0.5f, 0.75f};
  for (const auto& c : kEaseCases) {
    std::string name = sys::EnumToString(c.ease);
    for (int i = 0; i < 3; ++i)
      EXPECT_NEAR(Easing::Evaluate(c.ease, ts[i]), c.at[i], 2e-6f) << name << " at " << ts[i];
    // The ends hold for the eases that overshoot or flash as well, so a finished tween lands on
    // its end value whichever ease it uses.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f) << name;
    EXPECT_NEAR(Easing::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f) << name;
  }
}

TEST(EasingTest, UnsetUnknownAndOutOfRangeInputsFallBackSafely) {
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, which tells the fallback apart from Linear, where the
  // result would be 0.5.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Unset, 0.5f), 0.75f);  // the default OutQuad
  EXPECT_FLOAT_EQ(Easing::Evaluate(static_cast<Ease>(99), 0.5f), 0.75f);
  // Time outside 0 to 1 is clamped before the ease is applied. Linear shows this directly, as it
  // would otherwise return the input itself.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, 1.5f), 1.0f);
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, -1.0f), 0.0f);
  // NaN compares false with every number, so a clamp made of plain comparisons can let it through;
  // here it has to come out as 0.
  EXPECT_FLOAT_EQ(Easing::Evaluate(Ease::Linear, std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

// The optional third argument means something different per family: overshoot for Back, the number
// of flashes for Flash, amplitude for Elastic, whose period follows as the fourth. In the last
// check the textbook form gives 2.0 for amplitude 2 against 1.25 for the default.
TEST(EasingTest, ParametersChangeTheShape) {
  // Back with no overshoot is a plain cubic.
  EXPECT_NEAR(Easing::Evaluate(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
  // One flash is a single straight rise.
  EXPECT_NEAR(Easing::Evaluate(Ease::Flash, 0.3f, 1.0f), 0.3f, 1e-6f);
  // A larger elastic amplitude swings further past the end.
  EXPECT_GT(Easing::Evaluate(Ease::OutElastic, 0.1f, 2.0f, 0.3f), Easing::Evaluate(Ease::OutElastic, 0.1f));
}

TEST(AnimationCurveTest, EvaluatesAsHermiteBetweenKeys) {
  // Flat ends: the smooth step 3s^2 - 2s^3.
  AnimationCurve s = AnimationCurve::EaseInOut(0.0f, 0.0f, 2.0f, 10.0f);
  // Time is first scaled to the gap between the keys: 0.5 of 2 seconds is s = 0.25, so s^2 =
  // 0.0625, s^3 = 0.015625 and the value is 1.5625.
  EXPECT_NEAR(s.Evaluate(0.5f), 10.0f * (3 * 0.0625f - 2 * 0.015625f), 1e-5f);
  EXPECT_NEAR(s.Evaluate(1.0f), 5.0f, 1e-5f);
  // Tangents equal to the slope: a straight line.
  AnimationCurve line = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
  // The line climbs from 1 to 3, so 0.3 of the way is 1 + 0.3 * 2 = 1.6.
  EXPECT_NEAR(line.Evaluate(0.3f), 1.6f, 1e-5f);
  // Steep tangents bend the curve above the straight line.
  AnimationCurve steep{Keyframe(0.0f, 0.0f, 0.0f, 3.0f), Keyframe(1.0f, 1.0f, 0.0f, 0.0f)};
  // h10(0.5) * 3 + h01(0.5) = 0.125 * 3 + 0.5
  EXPECT_NEAR(steep.Evaluate(0.5f), 0.875f, 1e-5f);
  // An infinite tangent holds the value up to the next key.
  AnimationCurve step{Keyframe(0.0f, 2.0f, 0.0f, std::numeric_limits<float>::infinity()), Keyframe(1.0f, 5.0f)};
  // Infinity cannot go through the Hermite formula, as it would give infinite or NaN results, so
  // such a segment needs its own branch. The new value appears exactly at the next key, not just
  // before it.
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 2.0f);
  EXPECT_FLOAT_EQ(step.Evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, EdgesAndWrapModes) {
  // A curve without keys gives 0, and one with a single key gives that key's value at any time,
  // here well before the key.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
  EXPECT_FLOAT_EQ(AnimationCurve{Keyframe(3.0f, 7.0f)}.Evaluate(-10.0f), 7.0f);
  AnimationCurve c = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
  // Without a wrap mode set, the curve holds its first value before the first key and its last
  // value after the last one.
  EXPECT_FLOAT_EQ(c.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(c.Evaluate(4.0f), 1.0f);
  c.SetPostWrapMode(WrapMode::Loop);
  // Two whole rounds are dropped from 2.25, leaving 0.25. PingPong below runs each second round in
  // reverse, so 1.25 reads the curve at 1 - 0.25 = 0.75.
  EXPECT_NEAR(c.Evaluate(2.25f), 0.25f, 1e-5f);
  c.SetPostWrapMode(WrapMode::PingPong);
  EXPECT_NEAR(c.Evaluate(1.25f), 0.75f, 1e-5f);
  // Keys stay in time order; a second key at the same time is refused.
  AnimationCurve k;
  // AddKey returns the index at which the key was placed. The second key is earlier in time and so
  // also gets index 0, pushing the first to index 1; -1 reports a refused key.
  EXPECT_EQ(k.AddKey(1.0f, 1.0f), 0);
  EXPECT_EQ(k.AddKey(0.0f, 5.0f), 0);
  EXPECT_EQ(k.AddKey(1.0f, 9.0f), -1);
  EXPECT_FLOAT_EQ(k[0].value, 5.0f);
}

TEST(AnimationCurveTest, JsonRoundTripAndMalformedInput) {
  // The segment between the keys uses the out tangent 2 of the first and the in tangent 0.5 of the
  // second, so comparing the curves at 0.4 fails if either is lost on the way.
  AnimationCurve c{Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 1.0f, 0.5f, 0.0f)};
  c.SetPreWrapMode(WrapMode::Loop);
  AnimationCurve back;
  ASSERT_TRUE(AnimationCurve::TryFromJson(c.ToJson(), back));
  EXPECT_EQ(back.length(), 2);
  EXPECT_EQ(back.preWrapMode(), WrapMode::Loop);
  EXPECT_FLOAT_EQ(back.Evaluate(0.4f), c.Evaluate(0.4f));

  // All of these are well-formed JSON, so the parser accepts them and the refusal has to come from
  // TryFromJson: a wrong root type, keys that are no array, a missing time, a time given as text,
  // and a wrap mode given as a number.
  const char* bad[] = {
      R"([1,2])",
      R"({"keys":3})",
      R"({"keys":[{"value":1}]})",
      R"({"keys":[{"time":"0","value":1}]})",
      R"({"keys":[],"postWrapMode":3})",
  };
  for (const char* text : bad) {
    // The output starts with two keys so that a partial write shows. In the last case the empty
    // key list is valid by itself and the fault comes after it; storing the keys before checking
    // the wrap mode would leave a length of 0.
    AnimationCurve kept = AnimationCurve::Linear(0.0f, 4.0f, 1.0f, 4.0f);
    std::string error;
    EXPECT_FALSE(AnimationCurve::TryFromJson(nlohmann::ordered_json::parse(text), kept, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_EQ(kept.length(), 2) << text;  // left as it was
  }
}

}  // namespace
}  // namespace enginetest
