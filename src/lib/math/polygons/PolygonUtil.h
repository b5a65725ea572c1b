#pragma once
// Ear-cutting triangulation of planar polygons in 3D and the conversion of polygons into one mesh.
// The vertex order must turn counter-clockwise about the normal; each triangle keeps that winding.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/math/Vector3.h"
#include "lib/math/polygons/IPolygon.h"

namespace engine {
class Mesh;
}

namespace Stagio_Tools::Core {

class PolygonUtil {
 public:
  using Vector3 = engine::Vector3;

  // Appends (never clears). A pass that finds no ear raises ArgumentException "This polygon
  // cannot be triangulated.", leaving the triangles of earlier passes appended.
  static void TriangulateWithCuttingEars(std::span<const Vector3> vertices, Vector3 normal,
                                         std::vector<int32_t>& triangles);
  // With the normal of the vertices themselves.
  static void TriangulateWithCuttingEars(std::span<const Vector3> vertices, std::vector<int32_t>& triangles);
  static std::vector<int32_t> TriangulateWithCuttingEars(std::span<const Vector3> vertices, Vector3 normal);
  static std::vector<int32_t> TriangulateWithCuttingEars(std::span<const Vector3> vertices);

  // One mesh "Generated polygon mesh", every triangle corner its own vertex; no polygon raises
  // ArgumentException ("polygons").
  static std::unique_ptr<engine::Mesh> ToMesh(std::span<const IPolygon<Vector3>* const> polygons);
  template <class Range>
  static std::unique_ptr<engine::Mesh> ToMesh(const Range& polygons) {
    std::vector<const IPolygon<Vector3>*> all;
    for (const auto& p : polygons) all.push_back(&p);
    return ToMesh(std::span<const IPolygon<Vector3>* const>(all));
  }
};

}  // namespace Stagio_Tools::Core
