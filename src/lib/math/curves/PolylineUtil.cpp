/*
 * Both measures rest on the curve's own ClosestPoint, so an exception it raises, as for an empty
 * LinearPolyline, reaches the caller.
 */
#include "lib/math/curves/PolylineUtil.h"

namespace Stagio_Tools::Core {

using engine::Vector3;

float PolylineUtil::Distance(IPolyline& polyline, Vector3 point) { return (point - polyline.ClosestPoint(point)).magnitude(); }

float PolylineUtil::SqrDistance(IPolyline& polyline, Vector3 point) {
  return (point - polyline.ClosestPoint(point)).sqrMagnitude();
}

}  // namespace Stagio_Tools::Core
