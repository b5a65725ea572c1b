#pragma once
// Hashes of the float vectors over their exact components (+0 and -0 alike, every NaN alike), for
// containers keyed by exact position. The vectors' == is approximate, so key such containers with
// an exact equality (`Equals`).
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {
inline size_t HashFloatComponent(float f) {
  if (f == 0.0f) f = 0.0f;
  if (std::isnan(f)) f = std::numeric_limits<float>::quiet_NaN();
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return std::hash<uint32_t>()(bits);
}
inline size_t CombineHash(size_t h, float f) { return h * 1000003u ^ HashFloatComponent(f); }
}  // namespace engine

template <>
struct std::hash<engine::Vector2> {
  size_t operator()(const engine::Vector2& v) const noexcept {
    return engine::CombineHash(engine::HashFloatComponent(v.x), v.y);
  }
};
template <>
struct std::hash<engine::Vector3> {
  size_t operator()(const engine::Vector3& v) const noexcept {
    return engine::CombineHash(engine::CombineHash(engine::HashFloatComponent(v.x), v.y), v.z);
  }
};
template <>
struct std::hash<engine::Vector4> {
  size_t operator()(const engine::Vector4& v) const noexcept {
    return engine::CombineHash(engine::CombineHash(engine::CombineHash(engine::HashFloatComponent(v.x), v.y), v.z), v.w);
  }
};
