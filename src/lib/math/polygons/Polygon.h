#pragma once
// An editable planar polygon with lazily cached area, centre and normal; each edit clears only
// the caches it invalidates. TryMerge joins a neighbour along their shared chain of vertices, and
// PolygonizeTriangles rebuilds larger polygons from a triangle list.
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"
#include "lib/math/polygons/IPolygon.h"

namespace Stagio_Tools::Core {

class Polygon final : public IPolygon<engine::Vector3> {
 public:
  using Vector3 = engine::Vector3;

  Polygon(Vector3 v0, Vector3 v1, Vector3 v2);
  explicit Polygon(std::span<const Vector3> vertices);
  // A copy of the other's vertices, without its caches; null raises ArgumentNullException ("other").
  explicit Polygon(const Polygon* other);
  ~Polygon() override;

  float Area() const;
  Vector3 Center() const;
  Vector3 Normal() const;

  int32_t VertexCount() const override { return static_cast<int32_t>(vertices_.size()); }
  // Index errors raise ArgumentOutOfRange ("index").
  Vector3 operator[](int32_t index) const override;
  void Set(int32_t index, Vector3 vertex);
  std::vector<Vector3>::const_iterator begin() const { return vertices_.begin(); }
  std::vector<Vector3>::const_iterator end() const { return vertices_.end(); }
  const std::vector<Vector3>& Vertices() const { return vertices_; }

  // Errors of the triangulation pass through.
  void Triangulate(std::vector<int32_t>& triangles) const override;
  // Reverses the order; a cached normal is negated.
  void Flip();
  void InsertVertex(int32_t index, Vector3 vertex);
  // Below 4 vertices raises InvalidOperationException.
  void RemoveVertexAt(int32_t index);
  // Drops collinear vertices, never below 3.
  void SimplifyShape();
  void Translate(Vector3 offset);
  // Merges `other` (left unchanged) along the chain of vertices the two share; false when they
  // share at most one vertex or `other` is this polygon. A chain covering all of `other` reports
  // true and changes nothing.
  bool TryMerge(const Polygon* other, float maxError = 1e-4f);

  static std::vector<Polygon> PolygonizeTriangles(std::span<const Vector3> vertices, std::span<const int32_t> triangles);

 private:
  Vector3 At(int32_t index) const;
  void ClearCaches();
  std::pair<int32_t, int32_t> FindFirstMatch(const Polygon& other, float maxSqError) const;
  int32_t FindOtherConnectionDirection(const Polygon& other, int32_t thisIndex, int32_t otherIndex, float maxSqError) const;
  int32_t FindLastMatch(const Polygon& other, int32_t thisIndex, int32_t otherIndex, int32_t thisDirection,
                        int32_t otherDirection, float maxSqError) const;

  std::vector<Vector3> vertices_;
  // Filled on first read.
  mutable std::optional<float> area_;
  mutable std::optional<Vector3> center_;
  mutable std::optional<Vector3> normal_;
};

}  // namespace Stagio_Tools::Core
