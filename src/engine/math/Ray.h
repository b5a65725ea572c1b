#pragma once
// A half-line: origin and a unit direction (normalised on construction).
#include <string>

#include "engine/math/Vector3.h"

namespace engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;

  Ray() = default;
  Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.normalized()) {}

  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
  std::string ToString() const { return "Origin: " + origin.ToString() + ", Dir: " + direction.ToString(); }
};

}  // namespace engine
