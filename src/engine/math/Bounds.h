#pragma once
// Axis-aligned box: public center and extents (half the size). Contains is inclusive on every
// face; Intersects counts touching boxes.
#include <string>

#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
  Vector3 center;
  Vector3 extents;

  constexpr Bounds() = default;
  constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

  constexpr Vector3 size() const { return extents * 2.0f; }
  constexpr Vector3 min() const { return center - extents; }
  constexpr Vector3 max() const { return center + extents; }
  void SetCenter(Vector3 c) { center = c; }
  void SetExtents(Vector3 e) { extents = e; }
  void SetSize(Vector3 s) { extents = s * 0.5f; }
  void SetMin(Vector3 v) { SetMinMax(v, max()); }
  void SetMax(Vector3 v) { SetMinMax(min(), v); }
  void SetMinMax(Vector3 mn, Vector3 mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }

  bool Contains(Vector3 p) const {
    Vector3 mn = min(), mx = max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  bool Intersects(const Bounds& o) const {
    Vector3 mn = min(), mx = max(), omn = o.min(), omx = o.max();
    return mn.x <= omx.x && mx.x >= omn.x && mn.y <= omx.y && mx.y >= omn.y && mn.z <= omx.z && mx.z >= omn.z;
  }
  // Grows to include the point / the other box.
  void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  void Encapsulate(const Bounds& o) {
    Encapsulate(o.center - o.extents);
    Encapsulate(o.center + o.extents);
  }
  // Grows the size by `amount` on every axis.
  void Expand(float amount) {
    amount *= 0.5f;
    extents += Vector3(amount, amount, amount);
  }
  void Expand(Vector3 amount) { extents += amount * 0.5f; }

  Vector3 ClosestPoint(Vector3 p) const { return Vector3::Min(Vector3::Max(p, min()), max()); }
  float SqrDistance(Vector3 p) const { return (ClosestPoint(p) - p).sqrMagnitude(); }
  // Distance along the ray to the box (0 when the origin is inside); false when it misses.
  bool IntersectRay(const Ray& ray, float& distance) const;
  bool IntersectRay(const Ray& ray) const {
    float d;
    return IntersectRay(ray, d);
  }

  friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
  }

  // "Center: (0.00, 0.00, 0.00), Extents: (0.50, 0.50, 0.50)"
  std::string ToString() const { return "Center: " + center.ToString() + ", Extents: " + extents.ToString(); }
};

}  // namespace engine
