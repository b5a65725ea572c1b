#pragma once
// Distances of a point from any curve.
#include "lib/math/curves/IPolyline.h"

namespace Stagio_Tools::Core {

class PolylineUtil {
 public:
  static float Distance(IPolyline& polyline, engine::Vector3 point);
  static float SqrDistance(IPolyline& polyline, engine::Vector3 point);
};

}  // namespace Stagio_Tools::Core
