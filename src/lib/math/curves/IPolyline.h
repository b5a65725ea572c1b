#pragma once
// A 3D curve sampled by arc length ("position", from 0 to Length inclusive).
#include "engine/math/Vector3.h"

namespace Stagio_Tools::Core {

class IPolyline {
 public:
  virtual ~IPolyline();
  virtual float Length() = 0;
  virtual engine::Vector3 ClosestPoint(engine::Vector3 point) = 0;
  virtual float ClosestPosition(engine::Vector3 point) = 0;
  virtual engine::Vector3 GetPoint(float position) = 0;
  virtual engine::Vector3 GetTangent(float position) = 0;
};

}  // namespace Stagio_Tools::Core
