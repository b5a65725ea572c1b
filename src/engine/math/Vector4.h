/*
 * Provides 4D float arithmetic in which w is treated like the other components in lengths, dot
 * products, comparison and interpolation. Smaller vectors convert in with the absent components
 * set to 0, and conversion out drops the extra ones. Most helpers are built on the operators and
 * on sqrMagnitude, so a change to those reaches distance, equality, normalising and stepping as
 * well.
 */
#pragma once
// Four-component single-precision vector; == is approximate as for Vector3.
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
  // Shortest length that is still normalised; squared, it is the tolerance of ==.
  static constexpr float kEpsilon = 0.00001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  // w defaults to 0, not 1; pass it explicitly where a different value is needed.
  constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
  constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
  constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
  // Plain truncation: x, y and z are copied as they are, without division by w.
  constexpr operator Vector3() const { return {x, y, z}; }
  constexpr operator Vector2() const { return {x, y}; }

  static const Vector4 zero, one, positiveInfinity, negativeInfinity;

  float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Vector4 index!");
    }
  }
  // Reference form for writing by component; an index outside 0..3 throws.
  float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Vector4 index!");
    }
  }
  void Set(float nx, float ny, float nz, float nw) { x = nx; y = ny; z = nz; w = nw; }

  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float magnitude() const { return Mathf::Sqrt(sqrMagnitude()); }
  // Returns a unit vector, or zero when the length is at or below kEpsilon or is NaN. (0, 3, 0, 4)
  // has length 5 and becomes (0, 0.6, 0, 0.8).
  Vector4 normalized() const {
    float mag = magnitude();
    if (mag > kEpsilon) return *this / mag;
    return {};
  }
  // Goes through normalized, so both share the same fallback to zero.
  void Normalize() { *this = normalized(); }

  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
  friend constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
  friend constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
  Vector4& operator+=(Vector4 o) { return *this = *this + o; }
  Vector4& operator-=(Vector4 o) { return *this = *this - o; }
  Vector4& operator*=(float d) { return *this = *this * d; }
  Vector4& operator/=(float d) { return *this = *this / d; }
  // A difference in w counts as much as one in x, y or z. The tolerance makes it unsuitable for
  // hashing or for chained comparisons.
  friend constexpr bool operator==(Vector4 a, Vector4 b) { return (a - b).sqrMagnitude() < kEpsilon * kEpsilon; }
  // Exact comparison, needed for the infinite constants, whose difference is NaN and fails ==.
  bool Equals(Vector4 o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
  // With t clamped the ends are never passed: from 2 to 6, t = 0.25 gives 3 and t = 2 gives 6.
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  // Steps toward target without overshooting; w contributes to the distance. From zero to (0, 0,
  // 0, 10) with step 4 the result has w = 4.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    Vector4 to = target - current;
    float sqdist = to.sqrMagnitude();
    // Handles arrival first, so the distance divided by below is not zero. A negative step
    // bypasses the reach test, because its square would hide the sign, and moves away.
    if (sqdist == 0.0f || (maxDistanceDelta >= 0.0f && sqdist <= maxDistanceDelta * maxDistanceDelta)) return target;
    float dist = Mathf::Sqrt(sqdist);
    // Evaluated left to right: the difference becomes a unit direction, then is scaled to the step
    // length.
    return current + to / dist * maxDistanceDelta;
  }
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  // Chosen per component, not by length: (1, 5, 0, 0) and (3, 2, 0, 0) give (1, 2, 0, 0).
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
  }
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
  }

  // "(1.00, 2.00, 3.00, 4.00)"
  std::string ToString() const;
};

// Defined outside the class, where the type is complete; inline lets several source files include
// this header without duplicate definitions.
inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

}  // namespace engine
