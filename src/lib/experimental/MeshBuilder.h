#pragma once
// Builds a polygon mesh step by step from vertices, edges and faces addressed by index, keeping
// which edges and faces touch each vertex and which faces use each edge. Vertices within the
// tolerance of each other are one vertex (found through a spatial cell tree); a face is known by
// its vertex set, whatever order it is given in, and keeps the order it was first given in as its
// boundary: its edges run along that boundary and `ToMesh` triangulates it in that order, so
// triangles keep their winding. Removing an element shifts the indices of the later ones.
// Entries and their adjacency lists are recycled through pools shared by every builder.
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Mesh;
}
namespace Stagio_Tools::Collections {
template <class T>
class Spatial3DTree;
}

namespace Stagio_Tools::Experimental {

class MeshBuilder {
 public:
  MeshBuilder();
  // The tolerance is the absolute value of the argument.
  explicit MeshBuilder(float maxDistanceForVertexEquality);
  MeshBuilder(const MeshBuilder&) = delete;
  MeshBuilder& operator=(const MeshBuilder&) = delete;
  ~MeshBuilder();

  float MaxDistanceForVertexEquality() const { return maxDistForVertEq_; }
  int32_t VertexCount() const { return static_cast<int32_t>(vertices_.size()); }
  int32_t EdgeCount() const { return static_cast<int32_t>(edges_.size()); }
  int32_t FaceCount() const { return static_cast<int32_t>(faces_.size()); }

  // The index of the vertex at (or within the tolerance of) the position; an existing vertex
  // keeps its position.
  int32_t AddVertex(engine::Vector3 vertex);
  // The index of the edge between the two vertices, made when missing. Equal indices raise
  // ArgumentException: an edge joins two vertices.
  int32_t AddEdge(int32_t v0, int32_t v1);
  // The index of the face with these vertices, made when missing (its boundary in the given
  // order). Two equal indices raise ArgumentException.
  int32_t AddFace(int32_t v0, int32_t v1, int32_t v2);
  int32_t AddFace(int32_t v0, int32_t v1, int32_t v2, int32_t v3);
  // Sorts the caller's array ascending, as GetFaceIndex does; fewer than 3 indices raise
  // ArgumentException.
  int32_t AddFace(std::vector<int32_t>& vertexIndices);

  engine::Vector3 GetVertex(int32_t index) const;
  // A vertex within the tolerance, or -1.
  int32_t GetVertexIndex(engine::Vector3 vertex) const;
  // The indices of the edge's ends, the lower first.
  std::pair<int32_t, int32_t> GetEdge(int32_t index) const;
  int32_t GetEdgeIndex(int32_t v0, int32_t v1) const;
  // The face's vertex indices, ascending.
  std::vector<int32_t> GetFace(int32_t index) const;
  int32_t GetFaceIndex(int32_t v0, int32_t v1, int32_t v2) const;
  int32_t GetFaceIndex(int32_t v0, int32_t v1, int32_t v2, int32_t v3) const;
  // Sorts the caller's array ascending.
  int32_t GetFaceIndex(std::vector<int32_t>& vertexIndices) const;

  // Every edge has exactly two faces (true without edges).
  bool IsTwoManifold() const;

  // Without cascade a vertex with edges or faces raises InvalidOperationException; with it, the
  // vertex's faces and edges go too (other edges of those faces stay).
  void RemoveVertex(int32_t index, bool cascade);
  void RemoveVertex(engine::Vector3 vertex, bool cascade);
  // Without cascade an edge with faces raises InvalidOperationException; with it, its faces go.
  void RemoveEdge(int32_t index, bool cascade);
  void RemoveEdge(int32_t v0, int32_t v1, bool cascade);
  // A face's edges stay.
  void RemoveFace(int32_t index);
  void RemoveFace(int32_t v0, int32_t v1, int32_t v2);
  void RemoveFace(int32_t v0, int32_t v1, int32_t v2, int32_t v3);
  void RemoveFace(std::vector<int32_t>& vertexIndices);

  // A new mesh of every face triangulated along its boundary, faces in index order; no vertex is
  // shared between triangles. A face that cannot be triangulated raises ArgumentException.
  std::unique_ptr<engine::Mesh> ToMesh() const;

 private:
  class VertexEntry;
  class EdgeEntry;
  class FaceEntry;
  struct SharedPools;
  static SharedPools& Pools();

  VertexEntry* FindVertexEntry(engine::Vector3 vertex) const;
  static EdgeEntry* FindEdgeEntry(const VertexEntry* ve0, const VertexEntry* ve1);
  EdgeEntry* AddEdgeInternal(VertexEntry* ve0, VertexEntry* ve1);
  // The face of these vertices (the caller's order; validated), found or made.
  int32_t AddFaceInternal(std::span<const int32_t> order);
  // The index of the face with the sorted, validated vertex indices, or -1.
  int32_t FindFace(std::span<const int32_t> sorted) const;
  // Sorts, then refuses equal neighbours and indices outside the vertex list.
  void CheckFaceVertices(std::span<int32_t> sorted) const;
  static bool HasDuplicates(std::span<const int32_t> sortedItems);
  void RemoveEdgeInternal(EdgeEntry* edgeEntry, bool cascade);
  static void RemoveFaceInternal(FaceEntry* faceEntry);
  void RemoveVertexInternal(VertexEntry* vertexEntry, bool cascade);
  void RemoveVertexAt(int32_t index);
  void RemoveEdgeAt(int32_t index);

  std::vector<std::unique_ptr<EdgeEntry>> edges_;
  std::vector<std::unique_ptr<FaceEntry>> faces_;
  float maxDistForVertEq_ = 0.000001f;
  std::unique_ptr<Collections::Spatial3DTree<VertexEntry*>> spatialTree_;
  std::vector<std::unique_ptr<VertexEntry>> vertices_;
};

}  // namespace Stagio_Tools::Experimental
