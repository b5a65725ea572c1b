/*
 * Builds a mesh out of vertices, edges and faces that point at each other, and deals with callers
 * in indexes. vertices_, edges_ and faces_ own the entries; the lists inside entries are unowned
 * links, which adding and removing must keep right on both sides. New entries are appended with a
 * higher Id than the last, so an index is found by binary search, and indexes shift down after a
 * removal. A spatial tree lets points within a tolerance share one vertex. Entries come from
 * shared pools and return there; ToMesh turns each face into separate triangles.
 */
#include "lib/experimental/MeshBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/Mesh.h"
#include "lib/collections/CollectionUtil.h"
#include "lib/collections/pooling/GlobalListPool.h"
#include "lib/collections/pooling/IReusable.h"
#include "lib/collections/pooling/ListPool.h"
#include "lib/collections/pooling/Pool.h"
#include "lib/collections/spatial/Spatial3DTree.h"
#include "lib/math/CommonUtil.h"
#include "lib/math/polygons/PolygonUtil.h"
#include "lib/math/volumes/Sphere.h"
#include "runtime/core/Exceptions.h"
#include "runtime/core/StaticState.h"

namespace Stagio_Tools::Experimental {

using engine::Vector3;

namespace {
template <class E>
int32_t CompareIds(const E* self, const E* other) {
  if (self == other) return 0;
  // Null ranks below any entry. Ids are compared instead of subtracted because an unsigned
  // difference would wrap.
  if (other == nullptr) return 1;
  return self->Id < other->Id ? -1 : (self->Id > other->Id ? 1 : 0);
}
// Takes out the first match and keeps the order of the rest; an item that is not in the list is
// ignored.
template <class E>
void Erase(std::vector<E*>& list, const E* item) {
  auto it = std::find(list.begin(), list.end(), item);
  if (it != list.end()) list.erase(it);
}
}  // namespace

// A vertex with links to the edges and faces that use it. Those entries and the spatial tree hold
// its raw address, so the object must stay in place; only the unique_ptr that owns it moves when
// vertices_ grows or shrinks.
class MeshBuilder::VertexEntry final : public Core::IReusable {
 public:
  std::unique_ptr<std::vector<EdgeEntry*>> Edges;
  std::unique_ptr<std::vector<FaceEntry*>> Faces;
  uint32_t Id = 0;
  Vector3 Vertex;

  VertexEntry();
  ~VertexEntry() override;
  // Blanks the entry for its next use. The lists are emptied but stay with the entry, so it need
  // not fetch new ones.
  void Reuse() override {
    Id = 0;
    Vertex = Vector3();
    Edges->clear();
    Faces->clear();
  }
  int32_t CompareTo(const VertexEntry* other) const { return CompareIds(this, other); }
};

// An edge between two vertices, with the faces that border on it. Removals keep the relative order
// of vertices, so V0 remains the lower end although both indexes may change.
class MeshBuilder::EdgeEntry final : public Core::IReusable {
 public:
  std::unique_ptr<std::vector<FaceEntry*>> Faces;
  uint32_t Id = 0;
  VertexEntry* V0 = nullptr;  // the end with the lower index
  VertexEntry* V1 = nullptr;

  EdgeEntry();
  ~EdgeEntry() override;
  void Reuse() override {
    Id = 0;
    V0 = V1 = nullptr;
    Faces->clear();
  }
  int32_t CompareTo(const EdgeEntry* other) const { return CompareIds(this, other); }
};

class MeshBuilder::FaceEntry final : public Core::IReusable {
 public:
  std::unique_ptr<std::vector<EdgeEntry*>> Edges;  // in creation order
  std::unique_ptr<std::vector<VertexEntry*>> Vertices;  // ascending index
  std::unique_ptr<std::vector<VertexEntry*>> Boundary;  // the order the face was given in
  uint32_t Id = 0;

  FaceEntry();
  ~FaceEntry() override;
  void Reuse() override {
    Id = 0;
    Edges->clear();
    Vertices->clear();
    Boundary->clear();
  }
  int32_t CompareTo(const FaceEntry* other) const { return CompareIds(this, other); }
};

// Reached through a singleton, so builders share these pools. The entry constructors use them too,
// to fetch the lists they hold.
struct MeshBuilder::SharedPools {
  Pooling::ListPool<EdgeEntry*> EdgeListPool;
  Pooling::Pool<EdgeEntry> EdgePool;
  Pooling::ListPool<FaceEntry*> FaceListPool;
  Pooling::Pool<FaceEntry> FacePool;
  Pooling::ListPool<VertexEntry*> VertexListPool;
  Pooling::Pool<VertexEntry> VertexPool;
};

MeshBuilder::SharedPools& MeshBuilder::Pools() { return sys::Singleton<SharedPools>::I(); }

MeshBuilder::VertexEntry::VertexEntry() : Edges(Pools().EdgeListPool.Get()), Faces(Pools().FaceListPool.Get()) {}
MeshBuilder::VertexEntry::~VertexEntry() = default;
MeshBuilder::EdgeEntry::EdgeEntry() : Faces(Pools().FaceListPool.Get()) {}
MeshBuilder::EdgeEntry::~EdgeEntry() = default;
MeshBuilder::FaceEntry::FaceEntry()
    : Edges(Pools().EdgeListPool.Get()), Vertices(Pools().VertexListPool.Get()), Boundary(Pools().VertexListPool.Get()) {}
MeshBuilder::FaceEntry::~FaceEntry() = default;

namespace {
// The current index of an entry: lists are kept in ascending Id order.
template <class E>
int32_t IndexOf(const std::vector<std::unique_ptr<E>>& list, const E* entry) {
  // Finds the first Id not below the entry's; the pointer test then gives -1 for an entry that is
  // not in this list. With Ids 1, 3, 4 left after a removal, the entry with Id 4 has index 2.
  auto it = std::lower_bound(list.begin(), list.end(), entry,
                             [](const std::unique_ptr<E>& a, const E* b) { return a->CompareTo(b) < 0; });
  return it != list.end() && it->get() == entry ? static_cast<int32_t>(it - list.begin()) : -1;
}
template <class E>
uint32_t NextId(const std::vector<std::unique_ptr<E>>& list) {
  // One above the last Id keeps the list ascending, as IndexOf requires. Gaps are not filled:
  // after 2 is removed from 1, 2, 3 the next Id is 4. Once the last entry has gone, its Id is
  // given out again.
  return list.empty() ? 1u : list.back()->Id + 1u;
}
template <class E>
void CheckIndex(const std::vector<std::unique_ptr<E>>& list, int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= list.size())
    throw sys::ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the size of the collection.");
}
}  // namespace

MeshBuilder::MeshBuilder() : MeshBuilder(0.000001f) {}

// The sign of the tolerance is dropped, so -0.01 works as 0.01.
MeshBuilder::MeshBuilder(float maxDistanceForVertexEquality)
    : maxDistForVertEq_(std::fabs(maxDistanceForVertexEquality)),
      spatialTree_(std::make_unique<Collections::Spatial3DTree<VertexEntry*>>(false)) {}

// Links are not undone one by one, since all the builder's entries leave together.
MeshBuilder::~MeshBuilder() {
  auto& pools = Pools();
  for (auto& f : faces_) pools.FacePool.Put(std::move(f));
  for (auto& e : edges_) pools.EdgePool.Put(std::move(e));
  for (auto& v : vertices_) pools.VertexPool.Put(std::move(v));
}

MeshBuilder::VertexEntry* MeshBuilder::FindVertexEntry(Vector3 vertex) const {
  // Returns on the first hit without comparing distances, so when several vertices are in reach
  // the tree's order decides.
  for (VertexEntry* entry : spatialTree_->ShapeCast(Core::Sphere(vertex, maxDistForVertEq_))) return entry;
  return nullptr;
}

int32_t MeshBuilder::AddVertex(Vector3 vertex) {
  // A vertex already in reach is reused and keeps its position: with a tolerance of 0.01, adding a
  // point 0.005 away from vertex 0 returns 0 and stores nothing.
  if (VertexEntry* found = FindVertexEntry(vertex)) return IndexOf(vertices_, found);
  auto entry = Pools().VertexPool.Get();
  entry->Id = NextId(vertices_);
  entry->Vertex = vertex;
  spatialTree_->Add(entry.get(), vertex);  // refuses positions it cannot hold, before anything changed
  vertices_.push_back(std::move(entry));
  return VertexCount() - 1;
}

Vector3 MeshBuilder::GetVertex(int32_t index) const {
  CheckIndex(vertices_, index);
  return vertices_[static_cast<size_t>(index)]->Vertex;
}

int32_t MeshBuilder::GetVertexIndex(Vector3 vertex) const {
  VertexEntry* found = FindVertexEntry(vertex);
  return found ? IndexOf(vertices_, found) : -1;
}

// Needs ve0 to be the lower end, because only V1 is compared; with the ends swapped, an existing
// edge is missed. The list also holds edges in which ve0 is the upper end, but their V1 is ve0
// itself and cannot match another vertex.
MeshBuilder::EdgeEntry* MeshBuilder::FindEdgeEntry(const VertexEntry* ve0, const VertexEntry* ve1) {
  for (EdgeEntry* e : *ve0->Edges) {
    if (e->V1 == ve1) return e;
  }
  return nullptr;
}

// Returns the existing edge or appends a new one and links it from both ends. The caller has to
// pass the lower end first.
MeshBuilder::EdgeEntry* MeshBuilder::AddEdgeInternal(VertexEntry* ve0, VertexEntry* ve1) {
  if (EdgeEntry* found = FindEdgeEntry(ve0, ve1)) return found;
  auto entry = Pools().EdgePool.Get();
  entry->Id = NextId(edges_);
  entry->V0 = ve0;
  entry->V1 = ve1;
  EdgeEntry* edge = entry.get();
  edges_.push_back(std::move(entry));
  ve0->Edges->push_back(edge);
  ve1->Edges->push_back(edge);
  return edge;
}

int32_t MeshBuilder::AddEdge(int32_t v0, int32_t v1) {
  CheckIndex(vertices_, v0);
  CheckIndex(vertices_, v1);
  if (v0 == v1) throw sys::ArgumentException("An edge cannot join a vertex to itself.");
  Core::CommonUtil::Sort(v0, v1);
  EdgeEntry* edge = AddEdgeInternal(vertices_[static_cast<size_t>(v0)].get(), vertices_[static_cast<size_t>(v1)].get());
  // A new edge is the last one, so this test spares it the search; an edge that already existed
  // may be anywhere.
  return edge == edges_.back().get() ? EdgeCount() - 1 : IndexOf(edges_, edge);
}

std::pair<int32_t, int32_t> MeshBuilder::GetEdge(int32_t index) const {
  CheckIndex(edges_, index);
  const EdgeEntry& e = *edges_[static_cast<size_t>(index)];
  return {IndexOf(vertices_, e.V0), IndexOf(vertices_, e.V1)};
}

int32_t MeshBuilder::GetEdgeIndex(int32_t v0, int32_t v1) const {
  Core::CommonUtil::Sort(v0, v1);
  CheckIndex(vertices_, v0);
  CheckIndex(vertices_, v1);
  EdgeEntry* edge = FindEdgeEntry(vertices_[static_cast<size_t>(v0)].get(), vertices_[static_cast<size_t>(v1)].get());
  return edge ? IndexOf(edges_, edge) : -1;
}

// Compares neighbours only, so the input must be sorted: 1, 3, 1 would pass as free of duplicates.
bool MeshBuilder::HasDuplicates(std::span<const int32_t> sortedItems) {
  for (size_t i = 1; i < sortedItems.size(); ++i) {
    if (sortedItems[i] == sortedItems[i - 1]) return true;
  }
  return false;
}

// Sorts the caller's span in place, and FindFace relies on that order. It does not check how many
// vertices there are.
void MeshBuilder::CheckFaceVertices(std::span<int32_t> sorted) const {
  std::sort(sorted.begin(), sorted.end());
  if (HasDuplicates(sorted)) throw sys::ArgumentException("A face cannot have duplicate vertices.");
  for (int32_t v : sorted) CheckIndex(vertices_, v);
}

// Expects indexes that CheckFaceVertices has sorted and accepted. A matching face must be listed
// at its lowest vertex, so only that vertex's faces are searched. The order a face was given in
// does not count: 0, 1, 2 and 2, 1, 0 are the same face.
int32_t MeshBuilder::FindFace(std::span<const int32_t> sorted) const {
  const VertexEntry* first = vertices_[static_cast<size_t>(sorted[0])].get();
  for (FaceEntry* face : *first->Faces) {
    const auto& vs = *face->Vertices;
    if (vs.size() != sorted.size()) continue;
    bool same = true;
    // Starting at 1 is enough: the first vertex is known to be somewhere in this face, and if the
    // other places match the other vertices, only place 0 is left for it.
    for (size_t i = 1; i < sorted.size() && same; ++i) same = vs[i] == vertices_[static_cast<size_t>(sorted[i])].get();
    if (same) return IndexOf(faces_, face);
  }
  return -1;
}

// Works with two orders: the sorted copy serves the checks, the lookup and Vertices, while the
// given order becomes Boundary and decides which edges are made. An existing face is returned as
// it is, with its earlier boundary.
int32_t MeshBuilder::AddFaceInternal(std::span<const int32_t> order) {
  std::vector<int32_t> sorted(order.begin(), order.end());
  CheckFaceVertices(sorted);
  if (int32_t found = FindFace(sorted); found >= 0) return found;
  auto entry = Pools().FacePool.Get();
  entry->Id = NextId(faces_);
  FaceEntry* face = entry.get();
  for (int32_t v : sorted) {
    VertexEntry* ve = vertices_[static_cast<size_t>(v)].get();
    face->Vertices->push_back(ve);
    ve->Faces->push_back(face);
  }
  for (int32_t v : order) face->Boundary->push_back(vertices_[static_cast<size_t>(v)].get());
  // The edges along the boundary, the closing one last.
  const size_t n = order.size();
  for (size_t i = 1; i <= n; ++i) {
    // The remainder closes the loop at the last step. For the order 4, 7, 5 the edges are 4-7, 5-7
    // and 4-5.
    int32_t a = order[i - 1], b = order[i % n];
    Core::CommonUtil::Sort(a, b);
    EdgeEntry* edge = AddEdgeInternal(vertices_[static_cast<size_t>(a)].get(), vertices_[static_cast<size_t>(b)].get());
    face->Edges->push_back(edge);
    edge->Faces->push_back(face);
  }
  faces_.push_back(std::move(entry));
  return FaceCount() - 1;
}

int32_t MeshBuilder::AddFace(int32_t v0, int32_t v1, int32_t v2) {
  const int32_t order[] = {v0, v1, v2};
  return AddFaceInternal(order);
}

int32_t MeshBuilder::AddFace(int32_t v0, int32_t v1, int32_t v2, int32_t v3) {
  const int32_t order[] = {v0, v1, v2, v3};
  return AddFaceInternal(order);
}

// GetFaceIndex sorts the caller's vector, so the given order is copied first and the copy becomes
// the boundary. The caller gets the vector back sorted.
int32_t MeshBuilder::AddFace(std::vector<int32_t>& vertexIndices) {
  auto order = Pooling::GlobalListPool<int32_t>::Get(static_cast<int32_t>(vertexIndices.size()));
  order->assign(vertexIndices.begin(), vertexIndices.end());
  int32_t found;
  try {
    found = GetFaceIndex(vertexIndices);
    if (found < 0) found = AddFaceInternal(*order);
  } catch (...) {
    // The borrowed list goes back to its pool on failure too, before the exception travels on.
    Pooling::GlobalListPool<int32_t>::Put(std::move(order));
    throw;
  }
  Pooling::GlobalListPool<int32_t>::Put(std::move(order));
  return found;
}

// Returns the indexes in ascending order, not in the order the face was given.
std::vector<int32_t> MeshBuilder::GetFace(int32_t index) const {
  CheckIndex(faces_, index);
  std::vector<int32_t> result;
  for (const VertexEntry* v : *faces_[static_cast<size_t>(index)]->Vertices) result.push_back(IndexOf(vertices_, v));
  return result;
}

int32_t MeshBuilder::GetFaceIndex(int32_t v0, int32_t v1, int32_t v2) const {
  int32_t sorted[] = {v0, v1, v2};
  CheckFaceVertices(sorted);
  return FindFace(sorted);
}

int32_t MeshBuilder::GetFaceIndex(int32_t v0, int32_t v1, int32_t v2, int32_t v3) const {
  int32_t sorted[] = {v0, v1, v2, v3};
  CheckFaceVertices(sorted);
  return FindFace(sorted);
}

// Leaves the caller's vector sorted. The minimum of three also protects FindFace, which reads the
// first index unconditionally.
int32_t MeshBuilder::GetFaceIndex(std::vector<int32_t>& vertexIndices) const {
  if (vertexIndices.size() < 3) throw sys::ArgumentException("A face needs at least 3 vertices.");
  CheckFaceVertices(vertexIndices);
  return FindFace(vertexIndices);
}

// Counts the faces at each edge and looks at nothing else. A closed tetrahedron passes, a single
// triangle fails with one face per edge, and a mesh without edges passes.
bool MeshBuilder::IsTwoManifold() const {
  for (const auto& e : edges_) {
    if (e->Faces->size() != 2) return false;
  }
  return true;
}

// Only unlinks the face; its edges and vertices stay in the mesh even if no other face uses them.
void MeshBuilder::RemoveFaceInternal(FaceEntry* faceEntry) {
  for (VertexEntry* v : *faceEntry->Vertices) Erase(*v->Faces, faceEntry);
  for (EdgeEntry* e : *faceEntry->Edges) Erase(*e->Faces, faceEntry);
}

void MeshBuilder::RemoveFace(int32_t index) {
  CheckIndex(faces_, index);
  auto it = faces_.begin() + index;
  RemoveFaceInternal(it->get());
  // Ownership is taken out first, so erase destroys an empty pointer and the entry survives for
  // the pool.
  std::unique_ptr<FaceEntry> entry = std::move(*it);
  faces_.erase(it);
  Pools().FacePool.Put(std::move(entry));
}

void MeshBuilder::RemoveFace(int32_t v0, int32_t v1, int32_t v2) {
  int32_t index = GetFaceIndex(v0, v1, v2);
  if (index < 0) throw sys::ArgumentException("No faces between vertices v0, v1 and v2 exists.");
  RemoveFace(index);
}

void MeshBuilder::RemoveFace(int32_t v0, int32_t v1, int32_t v2, int32_t v3) {
  int32_t index = GetFaceIndex(v0, v1, v2, v3);
  if (index < 0) throw sys::ArgumentException("No faces between vertices v0, v1, v2 and v3 exists.");
  RemoveFace(index);
}

void MeshBuilder::RemoveFace(std::vector<int32_t>& vertexIndices) {
  int32_t index = GetFaceIndex(vertexIndices);
  if (index < 0) throw sys::ArgumentException("No faces between the given vertices exists.");
  RemoveFace(index);
}

// Detaches the edge from faces and vertices but leaves it in edges_; RemoveEdgeAt has to follow.
// Without cascade, a bordering face makes it throw before anything has changed.
void MeshBuilder::RemoveEdgeInternal(EdgeEntry* edgeEntry, bool cascade) {
  if (!edgeEntry->Faces->empty()) {
    if (!cascade) throw sys::InvalidOperationException("Some faces still depend on this edge.");
    // Removing a face changes the edge's list: walk a copy.
    auto faces = Pools().FaceListPool.Get(static_cast<int32_t>(edgeEntry->Faces->size()));
    faces->assign(edgeEntry->Faces->begin(), edgeEntry->Faces->end());
    // The index is looked up afresh each time, because every removal shifts the faces behind it.
    for (FaceEntry* f : *faces) RemoveFace(IndexOf(faces_, f));
    Pools().FaceListPool.Put(std::move(faces));
  }
  Erase(*edgeEntry->V0->Edges, edgeEntry);
  Erase(*edgeEntry->V1->Edges, edgeEntry);
}

void MeshBuilder::RemoveEdgeAt(int32_t index) {
  auto it = edges_.begin() + index;
  std::unique_ptr<EdgeEntry> entry = std::move(*it);
  edges_.erase(it);
  Pools().EdgePool.Put(std::move(entry));
}

void MeshBuilder::RemoveEdge(int32_t index, bool cascade) {
  CheckIndex(edges_, index);
  RemoveEdgeInternal(edges_[static_cast<size_t>(index)].get(), cascade);
  // The index still names the same edge, since cascading removes faces and no edges.
  RemoveEdgeAt(index);
}

void MeshBuilder::RemoveEdge(int32_t v0, int32_t v1, bool cascade) {
  int32_t index = GetEdgeIndex(v0, v1);
  if (index < 0) throw sys::ArgumentException("No edge between vertices v0 and v1 exists.");
  RemoveEdge(index, cascade);
}

// Prepares a vertex for RemoveVertexAt. Without cascade it only checks that nothing uses the
// vertex; with cascade it removes the faces and edges around it but leaves their other vertices in
// place.
void MeshBuilder::RemoveVertexInternal(VertexEntry* vertexEntry, bool cascade) {
  if (!cascade) {
    if (!vertexEntry->Edges->empty()) throw sys::InvalidOperationException("The vertex is still part of some edges.");
    if (!vertexEntry->Faces->empty()) throw sys::InvalidOperationException("The vertex is still part of some faces.");
    return;
  }
  // The faces go first, so that no face is left listing an edge that went back to its pool.
  auto faces = Pools().FaceListPool.Get(static_cast<int32_t>(vertexEntry->Faces->size()));
  faces->assign(vertexEntry->Faces->begin(), vertexEntry->Faces->end());
  for (FaceEntry* f : *faces) RemoveFace(IndexOf(faces_, f));
  Pools().FaceListPool.Put(std::move(faces));
  while (!vertexEntry->Edges->empty()) {
    EdgeEntry* e = vertexEntry->Edges->back();
    vertexEntry->Edges->pop_back();
    // The edge was just popped from this vertex's list, so only the other end still has to forget
    // it. Its face list is already empty, because any face on this edge also contained this
    // vertex.
    Erase(*(e->V0 == vertexEntry ? e->V1 : e->V0)->Edges, e);
    RemoveEdgeAt(IndexOf(edges_, e));
  }
}

void MeshBuilder::RemoveVertexAt(int32_t index) {
  auto it = vertices_.begin() + index;
  std::unique_ptr<VertexEntry> entry = std::move(*it);
  vertices_.erase(it);
  // The tree holds the raw pointer and is asked by position, so it must let go while the entry
  // still has its position and before the pool takes it.
  spatialTree_->Remove(entry.get(), entry->Vertex);
  Pools().VertexPool.Put(std::move(entry));
}

void MeshBuilder::RemoveVertex(int32_t index, bool cascade) {
  CheckIndex(vertices_, index);
  RemoveVertexInternal(vertices_[static_cast<size_t>(index)].get(), cascade);
  RemoveVertexAt(index);
}

// The position is matched within the tolerance, so the vertex removed may lie slightly off the
// given point.
void MeshBuilder::RemoveVertex(Vector3 vertex, bool cascade) {
  VertexEntry* found = FindVertexEntry(vertex);
  if (found == nullptr) throw sys::ArgumentException("The mesh doesn't have a vertex that is equal to the provided vertex.", "vertex");
  RemoveVertex(IndexOf(vertices_, found), cascade);
}

// Each triangle gets three output vertices of its own, even where neighbours meet. A quad cut into
// two triangles gives six vertices, with indexes 0 to 5.
std::unique_ptr<engine::Mesh> MeshBuilder::ToMesh() const {
  const int32_t n = VertexCount();
  auto facePositions = Pooling::GlobalListPool<Vector3>::Get(n);
  auto triangles = Pooling::GlobalListPool<int32_t>::Get(n);
  auto output = Pooling::GlobalListPool<Vector3>::Get(3 * n);
  // Moves all three lists back to their pools, so it may run only once: either on failure or at
  // the end.
  auto giveBack = [&] {
    Pooling::GlobalListPool<Vector3>::Put(std::move(facePositions));
    Pooling::GlobalListPool<int32_t>::Put(std::move(triangles));
    Pooling::GlobalListPool<Vector3>::Put(std::move(output));
  };
  try {
    for (const auto& face : faces_) {
      facePositions->clear();
      triangles->clear();
      for (const VertexEntry* v : *face->Boundary) facePositions->push_back(v->Vertex);
      Core::PolygonUtil::TriangulateWithCuttingEars(std::span<const Vector3>(*facePositions), *triangles);
      // The triangulation's indexes count within this face's positions, so they are resolved here,
      // before the next face overwrites the list.
      for (int32_t k : *triangles) output->push_back((*facePositions)[static_cast<size_t>(k)]);
    }
  } catch (...) {
    giveBack();
    throw;
  }
  auto mesh = std::make_unique<engine::Mesh>();
  mesh->SetVertices(std::vector<Vector3>(output->begin(), output->end()));
  // Vertices were written in triangle order, so the indexes just count up from 0.
  mesh->SetTriangles(Core::CollectionUtil::CreateArray<int32_t>(static_cast<int32_t>(output->size()), 0, [](int32_t i) { return i + 1; }));
  giveBack();
  return mesh;
}

}  // namespace Stagio_Tools::Experimental
