#pragma once
// The engine's single-precision maths helpers. Transcendental functions compute in double and
// round the result to float, so results match on every platform; never call std::sin(float) and
// friends here. Rounding of halves goes to the even neighbour; conversions to int saturate
// (NaN gives 0) instead of being undefined.
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

#include "engine/core/Time.h"

namespace engine {

struct Mathf {
  static constexpr float PI = 3.14159274f;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();
  static constexpr float Deg2Rad = PI * 2.0f / 360.0f;
  static constexpr float Rad2Deg = 1.0f / Deg2Rad;
  // Smallest positive float (a denormal).
  static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

  // --- transcendental (double inside, float out) ---
  static float Sin(float f) { return static_cast<float>(std::sin(static_cast<double>(f))); }
  static float Cos(float f) { return static_cast<float>(std::cos(static_cast<double>(f))); }
  static float Tan(float f) { return static_cast<float>(std::tan(static_cast<double>(f))); }
  static float Asin(float f) { return static_cast<float>(std::asin(static_cast<double>(f))); }
  static float Acos(float f) { return static_cast<float>(std::acos(static_cast<double>(f))); }
  static float Atan(float f) { return static_cast<float>(std::atan(static_cast<double>(f))); }
  static float Atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
  }
  static float Sqrt(float f) { return static_cast<float>(std::sqrt(static_cast<double>(f))); }
  static float Pow(float f, float p) {
    return static_cast<float>(std::pow(static_cast<double>(f), static_cast<double>(p)));
  }
  static float Exp(float f) { return static_cast<float>(std::exp(static_cast<double>(f))); }
  static float Log(float f) { return static_cast<float>(std::log(static_cast<double>(f))); }
  static float Log(float f, float p) {
    return static_cast<float>(std::log(static_cast<double>(f)) / std::log(static_cast<double>(p)));
  }
  static float Log10(float f) { return static_cast<float>(std::log10(static_cast<double>(f))); }

  // --- basic ---
  static constexpr float Abs(float f) { return f < 0.0f ? -f : (f == 0.0f ? 0.0f : f); }
  static constexpr int32_t Abs(int32_t v) {
    // |INT_MIN| does not fit; it stays INT_MIN rather than overflowing.
    return v < 0 && v != std::numeric_limits<int32_t>::min() ? -v : v;
  }
  static constexpr float Min(float a, float b) { return a < b ? a : b; }
  static constexpr float Max(float a, float b) { return a > b ? a : b; }
  static constexpr int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
  static constexpr int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
  // Of several values; an empty list gives 0.
  static constexpr float Min(std::initializer_list<float> values) { return Fold(values, true); }
  static constexpr float Max(std::initializer_list<float> values) { return Fold(values, false); }
  static constexpr int32_t Min(std::initializer_list<int32_t> values) { return FoldInt(values, true); }
  static constexpr int32_t Max(std::initializer_list<int32_t> values) { return FoldInt(values, false); }
  template <class... R>
  static constexpr float Min(float a, float b, float c, R... rest) {
    return Min({a, b, c, static_cast<float>(rest)...});
  }
  template <class... R>
  static constexpr float Max(float a, float b, float c, R... rest) {
    return Max({a, b, c, static_cast<float>(rest)...});
  }
  template <class... R>
  static constexpr int32_t Min(int32_t a, int32_t b, int32_t c, R... rest) {
    return Min({a, b, c, static_cast<int32_t>(rest)...});
  }
  template <class... R>
  static constexpr int32_t Max(int32_t a, int32_t b, int32_t c, R... rest) {
    return Max({a, b, c, static_cast<int32_t>(rest)...});
  }

  // 1 for zero and positive values, -1 for negative ones.
  static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
  static constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr int32_t Clamp(int32_t value, int32_t min, int32_t max) {
    return value < min ? min : (value > max ? max : value);
  }
  static constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

  static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  static constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
  }
  static float LerpAngle(float a, float b, float t);
  static constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float MoveTowardsAngle(float current, float target, float maxDelta);
  // Shortest signed difference from `current` to `target` in degrees, in (-180, 180].
  static float DeltaAngle(float current, float target);
  static constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Critically damped spring towards `target`; `currentVelocity` is kept by the caller between calls.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                          float deltaTime);
  // With the frame's Time::deltaTime.
  static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                          float maxSpeed = Infinity);
  static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed, float deltaTime);
  // Wraps t into [0, length]; negative values wrap too (Repeat(-1, 3) == 2).
  static float Repeat(float t, float length);
  static float PingPong(float t, float length);
  static bool Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
  }

  // --- rounding ---
  static float Floor(float f) { return static_cast<float>(std::floor(static_cast<double>(f))); }
  static float Ceil(float f) { return static_cast<float>(std::ceil(static_cast<double>(f))); }
  // Halves go to the even neighbour: Round(2.5) == 2, Round(3.5) == 4.
  static float Round(float f) { return static_cast<float>(RoundHalfEven(static_cast<double>(f))); }
  static int32_t FloorToInt(float f) { return SaturateToInt(std::floor(static_cast<double>(f))); }
  static int32_t CeilToInt(float f) { return SaturateToInt(std::ceil(static_cast<double>(f))); }
  static int32_t RoundToInt(float f) { return SaturateToInt(RoundHalfEven(static_cast<double>(f))); }

  // Nearest integer of a double, halves to even; NaN and infinities pass through.
  static double RoundHalfEven(double value);
  // Truncates toward zero; NaN gives 0, values beyond the range give its ends.
  static int32_t SaturateToInt(double value);

  // --- powers of two ---
  // False for zero and negative values.
  static constexpr bool IsPowerOfTwo(int32_t value) { return value > 0 && (value & (value - 1)) == 0; }
  // The smallest power of two >= value (0 for values <= 0; 2^30 is the largest answer, larger
  // inputs give it too rather than overflowing).
  static int32_t NextPowerOfTwo(int32_t value);
  static int32_t ClosestPowerOfTwo(int32_t value);

  // Deterministic 2D gradient noise in [0, 1]; 0.5 at integer lattice points.
  static float PerlinNoise(float x, float y);

  // Conversions between gamma and linear colour space (sRGB curve).
  static float GammaToLinearSpace(float value);
  static float LinearToGammaSpace(float value);

 private:
  static constexpr float Fold(std::initializer_list<float> values, bool min) {
    if (values.size() == 0) return 0.0f;
    float r = *values.begin();
    for (float v : values) r = min ? (v < r ? v : r) : (v > r ? v : r);
    return r;
  }
  static constexpr int32_t FoldInt(std::initializer_list<int32_t> values, bool min) {
    if (values.size() == 0) return 0;
    int32_t r = *values.begin();
    for (int32_t v : values) r = min ? (v < r ? v : r) : (v > r ? v : r);
    return r;
  }
};

inline float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                               float maxSpeed) {
  return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace engine
