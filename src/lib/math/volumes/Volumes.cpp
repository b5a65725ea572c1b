/*
 * Builds boxes, spheres and half-spaces in the form their tests need: corners, a squared radius,
 * and a negated unit normal with its distance.
 */
#include <cmath>

#include "lib/math/volumes/Aabb.h"
#include "lib/math/volumes/Sphere.h"
#include "lib/math/volumes/VolumePlane.h"

namespace Stagio_Tools::Core {

using engine::Vector3;

namespace {
Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
}  // namespace

Aabb::Aabb(Vector3 center, Vector3 size) {
  // Abs keeps min at or below max: centre 0 with size -4 gives -2 to 2.
  Vector3 half = Abs(size) * 0.5f;
  min = center - half;
  max = center + half;
}

Sphere::Sphere(Vector3 center_, float radius) : center(center_), squareRadius(radius * radius) {}

VolumePlane::VolumePlane(Vector3 normal, float distance_) : negNormal(-normal.normalized()), distance(distance_) {}

VolumePlane::VolumePlane(Vector3 normal, Vector3 point) {
  Vector3 n = normal.normalized();
  negNormal = -n;
  // Equals the dot product of negNormal and the point, so the point itself lies on the boundary.
  distance = -Vector3::Dot(n, point);
}

VolumePlane::VolumePlane(Vector3 a, Vector3 b, Vector3 c) {
  Vector3 n = Vector3::Cross(b - a, c - a).normalized();
  negNormal = -n;
  distance = -Vector3::Dot(n, a);
}

VolumePlane::VolumePlane(const engine::Plane& plane) : negNormal(-plane.normal), distance(plane.distance) {}

VolumePlane::operator engine::Plane() const { return engine::Plane(-negNormal, distance); }

// How far a box extends from its centre along the normal, given its half size.
float VolumePlane::Reach(Vector3 e) const {
  return e.x * std::fabs(negNormal.x) + e.y * std::fabs(negNormal.y) + e.z * std::fabs(negNormal.z);
}

bool VolumePlane::ContainsPoint(Vector3 point) const { return distance <= Vector3::Dot(point, negNormal); }

// The centre must be at least that far inside for the outermost corner to be inside too.
bool VolumePlane::ContainsAabb(Vector3 start, Vector3 end) const {
  Vector3 c = (start + end) / 2.0f;
  return Vector3::Dot(c, negNormal) - distance >= Reach(end - c);
}

bool VolumePlane::IntersectsAabb(Vector3 start, Vector3 end) const {
  // Either corner inside settles the answer without computing Reach.
  if (ContainsPoint(start) || ContainsPoint(end)) return true;
  Vector3 c = (start + end) / 2.0f;
  return Vector3::Dot(c, negNormal) - distance >= -Reach(end - c);
}

}  // namespace Stagio_Tools::Core
