/*
 * Provides 3D float arithmetic with the same value style as the 2D vector, adding cross products,
 * projection and angles about an axis. Operators and static helpers return new vectors; the
 * in-place members mostly forward to them, so the rules for tiny lengths live in one place.
 * Implicit conversion both ways lets 2D and 3D vectors mix in calls, at the price of silently
 * losing z. Helpers that divide by a length test it first and return a defined fallback.
 */
#pragma once
// Three-component single-precision vector with the engine's semantics: == is approximate (squared
// length of the difference below 1e-10), normalising a tiny vector gives zero. Converts to and
// from Vector2 implicitly (z dropped / z = 0).
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector3 {
  // Length limit for Normalize and, squared, the tolerance of ==.
  static constexpr float kEpsilon = 0.00001f;
  // Smallest product of lengths for which Angle still computes a direction.
  static constexpr float kEpsilonNormalSqrt = 1e-15f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Two-argument form for points in the z = 0 plane.
  constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
  // Implicit, so passing a Vector3 where a Vector2 is expected compiles and discards z.
  constexpr operator Vector2() const { return {x, y}; }

  static const Vector3 zero, one, up, down, left, right, forward, back, positiveInfinity, negativeInfinity;

  float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Invalid Vector3 index!");
    }
  }
  // Reference form for writing by axis; an index outside 0..2 throws.
  float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      default: throw std::out_of_range("Invalid Vector3 index!");
    }
  }
  void Set(float nx, float ny, float nz) { x = nx; y = ny; z = nz; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return Mathf::Sqrt(x * x + y * y + z * z); }
  Vector3 normalized() const { return Normalize(*this); }
  // Delegates to the static overload, so the member, normalized and the static form agree on tiny
  // vectors.
  void Normalize() { *this = Normalize(*this); }
  static Vector3 Normalize(Vector3 v) {
    float mag = v.magnitude();
    // Lengths at or below the limit, and NaN lengths, fall through to the zero vector, so callers
    // needing a unit vector must handle zero.
    if (mag > kEpsilon) return {v.x / mag, v.y / mag, v.z / mag};
    return {0.0f, 0.0f, 0.0f};
  }
  static float Magnitude(Vector3 v) { return v.magnitude(); }
  static constexpr float SqrMagnitude(Vector3 v) { return v.sqrMagnitude(); }

  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
  friend constexpr Vector3 operator*(Vector3 a, float d) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator*(float d, Vector3 a) { return {a.x * d, a.y * d, a.z * d}; }
  friend constexpr Vector3 operator/(Vector3 a, float d) { return {a.x / d, a.y / d, a.z / d}; }
  Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  Vector3& operator*=(float d) { return *this = *this * d; }
  Vector3& operator/=(float d) { return *this = *this / d; }
  // Closeness is not transitive, so this must not back a hash key or a strict ordering.
  friend constexpr bool operator==(Vector3 a, Vector3 b) {
    float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < kEpsilon * kEpsilon;
  }
  // Exact component equality (the approximate == is the engine's).
  bool Equals(Vector3 o) const { return x == o.x && y == o.y && z == o.z; }

  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The result is perpendicular to both inputs and changes sign when they are swapped. (1, 0, 0)
  // cross (0, 1, 0) is (0, 0, 1); parallel inputs give zero.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static constexpr float SqrDistance(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude(); }
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  // t outside 0..1 extrapolates: between 2 and 4, t = 1.5 gives 5.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  // Moves by at most maxDistanceDelta and lands exactly on target when it is within reach. From
  // the origin to (0, 3, 4) with step 2.5 the result is (0, 1.5, 2).
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    Vector3 to = target - current;
    float sqdist = to.sqrMagnitude();
    // Returning target here avoids dividing by a zero distance and stops rounding from leaving the
    // result just short. A negative step skips the reach test and moves away.
    if (sqdist == 0.0f || (maxDistanceDelta >= 0.0f && sqdist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sqdist);
    return {current.x + to.x / dist * maxDistanceDelta, current.y + to.y / dist * maxDistanceDelta,
            current.z + to.z / dist * maxDistanceDelta};
  }
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  void Scale(Vector3 s) { x *= s.x; y *= s.y; z *= s.z; }
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
  }
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
  }
  // Leaves short vectors untouched and rescales longer ones: (0, 6, 8) limited to 5 becomes (0, 3,
  // 4).
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) {
      float mag = Mathf::Sqrt(sq);
      return {v.x / mag * maxLength, v.y / mag * maxLength, v.z / mag * maxLength};
    }
    return v;
  }
  // Mirrors dir across the plane with this normal, which must have unit length because nothing
  // here divides by it. The sign of the normal does not matter.
  static constexpr Vector3 Reflect(Vector3 dir, Vector3 normal) {
    float f = -2.0f * Dot(normal, dir);
    return {f * normal.x + dir.x, f * normal.y + dir.y, f * normal.z + dir.z};
  }
  // Component of v along onNormal. Dividing by the squared length means onNormal need not be
  // normalised: (3, 4, 0) onto (2, 0, 0) has dot 6 and squared length 4, giving (3, 0, 0).
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float sqrMag = Dot(onNormal, onNormal);
    // Without a usable direction there is nothing to project onto, so the result is zero.
    if (sqrMag < Mathf::Epsilon) return zero;
    float dot = Dot(v, onNormal);
    return {onNormal.x * dot / sqrMag, onNormal.y * dot / sqrMag, onNormal.z * dot / sqrMag};
  }
  // Removes the part of v along the normal, the complement of Project. (3, 4, 0) with normal (2,
  // 0, 0) leaves (0, 4, 0).
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    float sqrMag = Dot(planeNormal, planeNormal);
    // A degenerate normal defines no plane, so v comes back unchanged, whereas Project returns
    // zero.
    if (sqrMag < Mathf::Epsilon) return v;
    float dot = Dot(v, planeNormal);
    return {v.x - planeNormal.x * dot / sqrMag, v.y - planeNormal.y * dot / sqrMag, v.z - planeNormal.z * dot / sqrMag};
  }
  // Unsigned angle in degrees (0..180).
  static float Angle(Vector3 from, Vector3 to) {
    float denom = static_cast<float>(std::sqrt(static_cast<double>(from.sqrMagnitude() * to.sqrMagnitude())));
    // Guards the division below; a zero vector makes the angle 0.
    if (denom < kEpsilonNormalSqrt) return 0.0f;
    // Keeps rounding from taking the cosine outside the domain of acos, which would yield NaN.
    float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return static_cast<float>(std::acos(static_cast<double>(dot))) * Mathf::Rad2Deg;
  }
  // Angle from `from` to `to`, negative when turning clockwise seen along `axis`.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float unsignedAngle = Angle(from, to);
    Vector3 c = Cross(from, to);
    // Just the sign of this dot product is used, so axis need not be normalised. Turning from
    // right to up gives 90 about forward and -90 about back.
    float sign = Mathf::Sign(axis.x * c.x + axis.y * c.y + axis.z * c.z);
    return unsignedAngle * sign;
  }
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
  // Passes currentVelocity through by reference and supplies the frame time; use the overload
  // above for an explicit time step.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                            float maxSpeed = Mathf::Infinity) {
    return SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, Time::deltaTime());
  }

  // "(1.00, 2.00, 3.00)"
  std::string ToString() const;
};

// The axis constants fix the convention used by callers: x right, y up, z forward.
inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};
// Use Equals to test for these, since subtracting equal infinities in == produces NaN.
inline constexpr Vector3 Vector3::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

}  // namespace engine
