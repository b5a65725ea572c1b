/*
 * Both tests go straight over the raw spans and build no adjacency; IsCuboid takes its volume from
 * Math3D and its box corners from VectorUtil.
 */
#include "lib/math/MeshUtil.h"

#include <cmath>

#include "lib/math/Math3D.h"
#include "lib/math/VectorUtil.h"

namespace Stagio_Tools::Core {

using engine::Vector3;

bool MeshUtil::IsConvex(std::span<const Vector3> vertices, std::span<const int32_t> triangles) {
  for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
    Vector3 a = vertices[static_cast<size_t>(triangles[t])], b = vertices[static_cast<size_t>(triangles[t + 1])],
            c = vertices[static_cast<size_t>(triangles[t + 2])];
    Vector3 n = Vector3::Cross(b - a, c - a).normalized();
    // Puts the plane at dot(n, v) + d = 0, so a positive sum means v is on the side the normal
    // points to.
    float d = -Vector3::Dot(n, a);
    for (Vector3 v : vertices) {
      if (Vector3::Dot(n, v) + d > 0.0f) return false;
    }
  }
  return true;
}

bool MeshUtil::IsCuboid(std::span<const Vector3> vertices, std::span<const int32_t> triangles, float precision) {
  Vector3 lo = VectorUtil::PosInf3, hi = VectorUtil::NegInf3;
  for (Vector3 v : vertices) {
    lo = VectorUtil::Min(lo, v);
    hi = VectorUtil::Max(hi, v);
  }
  float box = (hi.x - lo.x) * (hi.y - lo.y) * (hi.z - lo.z);
  // A flat box divides by zero; the resulting NaN or infinity fails the comparison.
  return std::fabs(1.0f - Math3D::VolumeOfMesh(vertices, triangles) / box) < std::fabs(precision);
}

}  // namespace Stagio_Tools::Core
