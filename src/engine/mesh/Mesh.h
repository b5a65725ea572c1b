#pragma once
// A triangle mesh: a name, a vertex array, texture coordinates and one index list per sub-mesh
// (three indices per triangle). Setting the triangles recomputes the local bounds from the
// vertices, as the engine does; `triangles()` reads every sub-mesh's indices in order.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class Mesh {
 public:
  Mesh();
  ~Mesh();

  std::string name;

  const std::vector<Vector3>& vertices() const { return vertices_; }
  void SetVertices(std::vector<Vector3> vertices);

  int32_t subMeshCount() const { return static_cast<int32_t>(subMeshes_.size()); }
  // Grows with empty sub-meshes or drops the last ones; below 0 raises ArgumentOutOfRange.
  void SetSubMeshCount(int32_t count);

  // Raises ArgumentOutOfRange for a sub-mesh outside [0, subMeshCount) and ArgumentException for
  // an index count not a multiple of 3 or an index outside the vertex array.
  void SetTriangles(std::vector<int32_t> triangles, int32_t submesh);
  const std::vector<int32_t>& GetTriangles(int32_t submesh) const;
  std::vector<int32_t> triangles() const;
  // Replaces every sub-mesh by one.
  void SetTriangles(std::vector<int32_t> triangles);

  // Texture coordinates, one per vertex (not checked against the vertex count, as the engine
  // checks only when drawing).
  const std::vector<Vector2>& uv() const { return uv_; }
  void SetUVs(std::vector<Vector2> uv) { uv_ = std::move(uv); }

  // Empties the vertices, coordinates and every sub-mesh's triangles.
  void Clear();

  const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();

 private:
  void CheckSubMesh(int32_t submesh) const;

  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<std::vector<int32_t>> subMeshes_;
  Bounds bounds_;
};

}  // namespace engine
