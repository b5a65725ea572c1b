/*
 * Stores mesh data and guards the link between index lists and vertices. Indices are checked
 * against the vertices present when triangles are set, so vertices must be set first. Replacing
 * the vertices later neither rechecks the stored indices nor refreshes the bounds;
 * RecalculateBounds does the latter.
 */
#include "engine/mesh/Mesh.h"

#include "runtime/core/Exceptions.h"

namespace engine {

// Starts with one empty sub-mesh, so index 0 is valid on a new mesh.
Mesh::Mesh() : subMeshes_(1) {}
Mesh::~Mesh() = default;

void Mesh::SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }

void Mesh::SetSubMeshCount(int32_t count) {
  if (count < 0) throw sys::ArgumentOutOfRangeException("value");
  subMeshes_.resize(static_cast<size_t>(count));
}

void Mesh::CheckSubMesh(int32_t submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) throw sys::ArgumentOutOfRangeException("submesh");
}

void Mesh::SetTriangles(std::vector<int32_t> triangles, int32_t submesh) {
  CheckSubMesh(submesh);
  if (triangles.size() % 3 != 0) throw sys::ArgumentException("The number of indices must be a multiple of 3.", "triangles");
  // All indices are checked before the move below, so a rejected list does not replace the
  // sub-mesh's old one.
  for (int32_t index : triangles) {
    if (index < 0 || index >= static_cast<int32_t>(vertices_.size()))
      throw sys::ArgumentException("An index refers to a vertex outside the vertex array.", "triangles");
  }
  subMeshes_[static_cast<size_t>(submesh)] = std::move(triangles);
  RecalculateBounds();
}

void Mesh::SetTriangles(std::vector<int32_t> triangles) {
  subMeshes_.assign(1, {});
  SetTriangles(std::move(triangles), 0);
}

const std::vector<int32_t>& Mesh::GetTriangles(int32_t submesh) const {
  CheckSubMesh(submesh);
  return subMeshes_[static_cast<size_t>(submesh)];
}

std::vector<int32_t> Mesh::triangles() const {
  std::vector<int32_t> all;
  for (const auto& s : subMeshes_) all.insert(all.end(), s.begin(), s.end());
  return all;
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  for (auto& s : subMeshes_) s.clear();
  bounds_ = Bounds();
}

void Mesh::RecalculateBounds() {
  if (vertices_.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting at the first vertex with zero size keeps the origin out of the box unless the
  // vertices span it.
  Bounds b(vertices_.front(), Vector3::zero);
  for (const Vector3& v : vertices_) b.Encapsulate(v);
  bounds_ = b;
}

}  // namespace engine
