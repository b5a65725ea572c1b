#pragma once
// Rotation quaternion (x, y, z, w) with the engine's conventions: Euler angles in degrees, applied
// about Z, then X, then Y (so Euler(x, y, z) == AngleAxis(y, up) * AngleAxis(x, right) *
// AngleAxis(z, forward)); == compares rotations through the dot product (within 1e-6).
#include <stdexcept>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
  static constexpr float kEpsilon = 0.000001f;

  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static const Quaternion identity;

  float operator[](int index) const {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Quaternion index!");
    }
  }
  float& operator[](int index) {
    switch (index) {
      case 0: return x;
      case 1: return y;
      case 2: return z;
      case 3: return w;
      default: throw std::out_of_range("Invalid Quaternion index!");
    }
  }
  void Set(float nx, float ny, float nz, float nw) { x = nx; y = ny; z = nz; w = nw; }

  // Composition: (a * b) rotates by b first, then by a.
  friend constexpr Quaternion operator*(Quaternion l, Quaternion r) {
    return {l.w * r.x + l.x * r.w + l.y * r.z - l.z * r.y, l.w * r.y + l.y * r.w + l.z * r.x - l.x * r.z,
            l.w * r.z + l.z * r.w + l.x * r.y - l.y * r.x, l.w * r.w - l.x * r.x - l.y * r.y - l.z * r.z};
  }
  // Rotates a point.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 p) {
    float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
  }
  friend constexpr bool operator==(Quaternion a, Quaternion b) { return Dot(a, b) > 1.0f - kEpsilon; }
  bool Equals(Quaternion o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  // Degrees; rotation about Z, then X, then Y.
  static Quaternion Euler(float x, float y, float z);
  static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
  // Degrees in [0, 360), the inverse of Euler (at gimbal lock the Z angle is 0).
  Vector3 eulerAngles() const;
  void SetEulerAngles(Vector3 euler) { *this = Euler(euler); }

  // `angle` in degrees about `axis` (normalised here; a zero axis gives identity).
  static Quaternion AngleAxis(float angle, Vector3 axis);
  void ToAngleAxis(float& angle, Vector3& axis) const;
  // Rotation whose forward (+Z) looks along `forward` with its up as close to `upwards` as
  // possible. A zero forward gives identity; `upwards` parallel to `forward` picks a fitting up.
  static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::up);
  void SetLookRotation(Vector3 view, Vector3 up = Vector3::up) { *this = LookRotation(view, up); }
  static Quaternion FromToRotation(Vector3 fromDirection, Vector3 toDirection);
  void SetFromToRotation(Vector3 from, Vector3 to) { *this = FromToRotation(from, to); }

  static Quaternion Inverse(Quaternion q);
  static Quaternion Normalize(Quaternion q);
  void Normalize() { *this = Normalize(*this); }
  Quaternion normalized() const { return Normalize(*this); }

  static Quaternion Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
  // Angle in degrees between two rotations (0 when equal).
  static float Angle(Quaternion a, Quaternion b);

  // "(0.00000, 0.00000, 0.00000, 1.00000)"
  std::string ToString() const;
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace engine
