#pragma once
// Shape tests of triangle meshes (three vertex indices per triangle).
#include <cstdint>
#include <span>

#include "engine/math/Vector3.h"

namespace Stagio_Tools::Core {

class MeshUtil {
 public:
  // No vertex lies strictly in front of any triangle's plane; no tolerance, so rounding can
  // reject a rotated box.
  static bool IsConvex(std::span<const engine::Vector3> vertices, std::span<const int32_t> triangles);
  // The enclosed volume equals that of the axis-aligned bounding box within the relative
  // precision.
  static bool IsCuboid(std::span<const engine::Vector3> vertices, std::span<const int32_t> triangles,
                       float precision = 0.01f);
};

}  // namespace Stagio_Tools::Core
