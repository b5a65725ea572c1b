#pragma once
// A closed ball (a negative radius acts like its absolute value).
#include <cmath>

#include "lib/math/volumes/IVolume.h"

namespace Stagio_Tools::Core {

struct Sphere final : IVolume {
  engine::Vector3 center;
  float squareRadius = 0.0f;

  Sphere(engine::Vector3 center_, float radius);

  // Defined here so that tree walks over a concrete sphere inline them.
  [[gnu::always_inline]] bool ContainsAabb(engine::Vector3 start, engine::Vector3 end) const override {
    float dx = Larger(std::fabs(start.x - center.x), std::fabs(end.x - center.x));
    float dy = Larger(std::fabs(start.y - center.y), std::fabs(end.y - center.y));
    float dz = Larger(std::fabs(start.z - center.z), std::fabs(end.z - center.z));
    return dx * dx + dy * dy + dz * dz <= squareRadius;
  }
  [[gnu::always_inline]] bool ContainsPoint(engine::Vector3 point) const override { return (point - center).sqrMagnitude() <= squareRadius; }
  // The squared distance from the centre to the box's nearest point.
  [[gnu::always_inline]] bool IntersectsAabb(engine::Vector3 start, engine::Vector3 end) const override {
    return (Clamp(center, start, end) - center).sqrMagnitude() <= squareRadius;
  }

 private:
  // std::fmax (a NaN loses to a number) without the library call.
  static float Larger(float a, float b) { return b != b || a > b ? a : b; }
  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static engine::Vector3 Clamp(engine::Vector3 v, engine::Vector3 lo, engine::Vector3 hi) {
    return {Clamp(v.x, lo.x, hi.x), Clamp(v.y, lo.y, hi.y), Clamp(v.z, lo.z, hi.z)};
  }
};

}  // namespace Stagio_Tools::Core
