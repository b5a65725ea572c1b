// Out-of-line members of the rectangle and box types.
#include <cmath>
#include <cstdio>

#include "engine/math/Bounds.h"
#include "engine/math/Rect.h"

namespace engine {

std::string Rect::ToString() const {
  char buf[160];
  std::snprintf(buf, sizeof buf, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)", static_cast<double>(x),
                static_cast<double>(y), static_cast<double>(width), static_cast<double>(height));
  return buf;
}

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
  // Slab test in double.
  double tmin = -INFINITY, tmax = INFINITY;
  Vector3 mn = min(), mx = max();
  for (int axis = 0; axis < 3; ++axis) {
    double o = ray.origin[axis], d = ray.direction[axis];
    double lo = mn[axis], hi = mx[axis];
    // A ray parallel to this slab would divide by almost zero, so it misses if the origin is
    // outside and otherwise adds no limit.
    if (std::fabs(d) < 1e-12) {
      if (o < lo || o > hi) {
        distance = 0.0f;
        return false;
      }
      continue;
    }
    double t1 = (lo - o) / d, t2 = (hi - o) / d;
    // A negative direction component meets the high face first.
    if (t1 > t2) std::swap(t1, t2);
    if (t1 > tmin) tmin = t1;
    if (t2 < tmax) tmax = t2;
    // An empty interval is a miss; a negative exit means the box lies behind the origin.
    if (tmin > tmax || tmax < 0.0) {
      distance = 0.0f;
      return false;
    }
  }
  // An origin inside the box has a negative entry, reported as distance 0.
  distance = static_cast<float>(tmin > 0.0 ? tmin : 0.0);
  return true;
}

}  // namespace engine
