#pragma once
// A plane through the points p with Dot(normal, p) + distance == 0.
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Plane {
  Vector3 normal;
  float distance = 0.0f;

  Plane() = default;
  Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
  Plane(Vector3 inNormal, float d) : normal(inNormal.normalized()), distance(d) {}
  Plane(Vector3 a, Vector3 b, Vector3 c)
      : normal(Vector3::Cross(b - a, c - a).normalized()), distance(-Vector3::Dot(normal, a)) {}

  float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
  bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
  bool SameSide(Vector3 a, Vector3 b) const {
    float da = GetDistanceToPoint(a), db = GetDistanceToPoint(b);
    return (da > 0.0f && db > 0.0f) || (da <= 0.0f && db <= 0.0f);
  }
  Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
  Plane flipped() const {
    Plane f;
    f.normal = -normal;
    f.distance = -distance;
    return f;
  }
  // Distance along the ray to the plane; false when parallel or behind the origin (`enter` is
  // then 0 or the negative distance).
  bool Raycast(const Ray& ray, float& enter) const {
    float vdot = Vector3::Dot(ray.direction, normal);
    float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
      enter = 0.0f;
      return false;
    }
    enter = ndot / vdot;
    return enter > 0.0f;
  }
};

}  // namespace engine
