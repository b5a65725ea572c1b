/*
 * Provides 2D float arithmetic as small value operations: the operators and static helpers take
 * vectors by value and return new ones, while Set, Normalize, the member Scale and the compound
 * assignments change the object in place. Length-based helpers compare squared lengths first where
 * they can and take a root when a real distance is needed. Degenerate input is caught by small
 * thresholds rather than reported as an error; only a bad index throws.
 */
#pragma once
// Two-component single-precision vector with the engine's semantics: == is approximate (squared
// length of the difference below 1e-10), normalising a tiny vector gives zero.
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

struct Vector2 {
  // Shortest length Normalize will still divide by; its square is the tolerance of ==.
  static constexpr float kEpsilon = 0.00001f;
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  // Declared here and defined after the class, because a constexpr object of the type needs the
  // type to be complete.
  static const Vector2 zero, one, up, down, left, right, positiveInfinity, negativeInfinity;

  float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Invalid Vector2 index!");
    }
  }
  // Returns a reference so that v[0] = 1 writes through to x.
  float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      default: throw std::out_of_range("Invalid Vector2 index!");
    }
  }
  void Set(float nx, float ny) { x = nx; y = ny; }

  constexpr float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return Mathf::Sqrt(x * x + y * y); }
  Vector2 normalized() const {
    Vector2 v = *this;
    v.Normalize();
    return v;
  }
  void Normalize() {
    float mag = magnitude();
    // Dividing by a tiny length would magnify rounding noise. (3, 4) has length 5 and becomes
    // (0.6, 0.8); a NaN length fails this test and also gives zero.
    if (mag > kEpsilon) {
      x /= mag;
      y /= mag;
    } else {
      x = y = 0.0f;
    }
  }

  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
  friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
  friend constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
  friend constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float d) { return *this = *this * d; }
  Vector2& operator/=(float d) { return *this = *this / d; }
  // Not transitive: x values 0, 0.000008 and 0.000016 match their neighbours, but the first and
  // last differ. Do not pair it with a hash.
  friend constexpr bool operator==(Vector2 a, Vector2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < kEpsilon * kEpsilon;
  }
  // Exact component equality (the approximate == is the engine's).
  bool Equals(Vector2 o) const { return x == o.x && y == o.y; }

  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static constexpr float SqrDistance(Vector2 a, Vector2 b) { return (a - b).sqrMagnitude(); }
  // Clamping t keeps the result between a and b; LerpUnclamped extrapolates instead.
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  // Steps along the line to target without overshooting. From (0, 0) to (3, 4) with step 2.5 the
  // distance is 5, giving (1.5, 2). A negative step moves away from the target.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    Vector2 to = target - current;
    float sqdist = to.sqrMagnitude();
    // The zero test prevents a division by zero below. The sign test is needed because squaring
    // would make a negative step look like a reachable distance.
    if (sqdist == 0.0f || (maxDistanceDelta >= 0.0f && sqdist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sqdist);
    return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta};
  }
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  void Scale(Vector2 s) { x *= s.x; y *= s.y; }
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Comparing squares avoids the root for vectors already short enough. (6, 8) limited to 5
    // becomes (3, 4).
    if (sq > maxLength * maxLength) {
      float mag = Mathf::Sqrt(sq);
      return {v.x / mag * maxLength, v.y / mag * maxLength};
    }
    return v;
  }
  // Quarter turn counter-clockwise with y up: (1, 0) becomes (0, 1).
  static constexpr Vector2 Perpendicular(Vector2 d) { return {-d.y, d.x}; }
  // The normal must have unit length. (1, -1) against (0, 1) has dot -1, so f is 2 and the result
  // is (1, 1).
  static constexpr Vector2 Reflect(Vector2 dir, Vector2 normal) {
    float f = -2.0f * Dot(normal, dir);
    return {f * normal.x + dir.x, f * normal.y + dir.y};
  }
  // Unsigned angle in degrees (0..180).
  static float Angle(Vector2 from, Vector2 to) {
    float denom = static_cast<float>(std::sqrt(static_cast<double>(from.sqrMagnitude() * to.sqrMagnitude())));
    // A zero-length input has no direction, so the angle is defined as 0 instead of dividing by
    // zero.
    if (denom < kEpsilonNormalSqrt) return 0.0f;
    // Rounding can push the cosine slightly past 1, where acos would return NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(dot))) * Mathf::Rad2Deg;
  }
  // The 2D cross product supplies the sign: (1, 0) to (0, 1) gives 90, and the reverse gives -90.
  static float SignedAngle(Vector2 from, Vector2 to) {
    float unsignedAngle = Angle(from, to);
    float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
    return unsignedAngle * sign;
  }
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  // Frame-time form. The default for maxSpeed sits on this overload alone, so a four-argument call
  // resolves here and is forwarded with the current delta time.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float maxSpeed = Mathf::Infinity) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
  }

  // "(1.00, 2.00)"
  std::string ToString() const;
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
// Compare with the infinite constants through Equals: == subtracts, and infinity minus infinity is
// NaN, which fails its threshold test.
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

}  // namespace engine
