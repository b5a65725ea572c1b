/*
 * Checks a builder that collects vertices, edges and faces by index and turns them into a triangle
 * mesh. Vertices close to an existing one merge with it, edges are shared between faces, and faces
 * are recognised by their set of vertices, whatever the order. Removals shift later indexes down,
 * and they either refuse to break what depends on the removed part or, when told to cascade, take
 * it along. Tests build small shapes, mostly from AddSquare, and compare counts, indexes and the
 * mesh's summed normals.
 */
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/mesh/Mesh.h"
#include "lib/experimental/MeshBuilder.h"
#include "runtime/core/Exceptions.h"
#include "support/WorldTest.h"

namespace {

using engine::Vector3;
using Stagio_Tools::Experimental::MeshBuilder;

class MeshBuilderTest : public testsupport::WorldTest {};

// The four corners of the unit square in z = 0, counter-clockwise seen from +z.
void AddSquare(MeshBuilder& b) {
  // The order fixes the indexes 0 to 3 that the tests use, so the corners are neighbours when
  // their numbers are, with 3 next to 0.
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 1, 0)}) b.AddVertex(p);
}

// The summed normals (cross products) of the mesh's triangles: their direction is the winding,
// their length twice the area covered.
Vector3 SummedNormal(const engine::Mesh& mesh) {
  Vector3 sum;
  const auto& v = mesh.vertices();
  auto t = mesh.triangles();
  // Adding to i rather than subtracting from the size keeps the unsigned comparison right for an
  // empty list.
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    Vector3 a = v[static_cast<size_t>(t[i])], b = v[static_cast<size_t>(t[i + 1])], c = v[static_cast<size_t>(t[i + 2])];
    // For (0,0,0), (1,0,0), (1,1,0) this adds (0,0,1): length 1 for an area of one half. Triangles
    // wound the opposite way cancel out.
    sum += Vector3::Cross(b - a, c - a);
  }
  return sum;
}

TEST_F(MeshBuilderTest, VerticesMergeWithinTheTolerance) {
  MeshBuilder b;
  EXPECT_EQ(b.AddVertex({0, 0, 0}), 0);
  EXPECT_EQ(b.AddVertex({0.0000005f, 0, 0}), 0);
  // The default tolerance lies between the two offsets tried: 0.0000005 merges and 0.00001 does
  // not.
  EXPECT_EQ(b.AddVertex({0.00001f, 0, 0}), 1);
  EXPECT_TRUE(b.GetVertex(0).Equals({0, 0, 0})) << "a merged vertex keeps its first position";
  // The point is 0.0000005 from vertex 1 but about 0.00001 from vertex 0, so only vertex 1 is in
  // reach.
  EXPECT_EQ(b.GetVertexIndex({0.00001f, 0.0000005f, 0}), 1);
  EXPECT_EQ(b.GetVertexIndex({1, 0, 0}), -1);

  // A negative tolerance is taken by its size.
  MeshBuilder wide(-0.5f);
  EXPECT_EQ(wide.MaxDistanceForVertexEquality(), 0.5f);
  EXPECT_EQ(wide.AddVertex({0, 0, 0}), 0);
  // A distance exactly equal to the tolerance still merges; 0.51 is just beyond it.
  EXPECT_EQ(wide.AddVertex({0, 0.5f, 0}), 0);
  EXPECT_EQ(wide.AddVertex({0, 0.51f, 0}), 1);
}

// Seeded positions on a coarse lattice plus jitter, so that many land within the tolerance of
// earlier ones: each answer must be what a scan over all vertices allows.
TEST_F(MeshBuilderTest, VertexMergingAgreesWithABruteForceSearch) {
  const float tolerance = 0.05f;
  MeshBuilder b(tolerance);
  std::vector<Vector3> kept;
  // A fixed seed makes a failure repeatable with the same toolchain. The checks do not depend on
  // the particular points drawn.
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> cell(-6, 6);
  std::uniform_real_distribution<float> jitter(-0.04f, 0.04f);
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(step);
    // In x and y the cells are 0.06 apart with up to 0.04 of jitter, so points from neighbouring
    // cells can also merge. In z the layers stay at least 0.42 apart, far beyond the tolerance.
    Vector3 p(cell(rng) * 0.06f + jitter(rng), cell(rng) * 0.06f + jitter(rng), cell(rng) * 0.5f + jitter(rng));
    bool near = false;
    for (Vector3 q : kept) near = near || (q - p).sqrMagnitude() <= tolerance * tolerance;
    // Must come before AddVertex, which would otherwise let the lookup find the point just added.
    int32_t found = b.GetVertexIndex(p);
    int32_t index = b.AddVertex(p);
    // When several vertices are in reach any of them will do, but the lookup and the addition must
    // pick the same one.
    ASSERT_EQ(found, near ? index : -1);
    if (near) {
      ASSERT_LT(index, static_cast<int32_t>(kept.size()));
      ASSERT_LE((kept[static_cast<size_t>(index)] - p).sqrMagnitude(), tolerance * tolerance);
    } else {
      ASSERT_EQ(index, static_cast<int32_t>(kept.size()));
      kept.push_back(p);
    }
    // Runs at steps 3, 10, 17 and so on, mixing removals into the growth. The check for an empty
    // list also protects the modulo below.
    if (step % 7 == 3 && !kept.empty()) {
      // Removing shifts the later vertices down by one; the merge search forgets the removed one.
      size_t gone = static_cast<size_t>(rng() % kept.size());
      // No edges exist in this test, so the removal needs no cascade.
      b.RemoveVertex(static_cast<int32_t>(gone), false);
      kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(gone));
    }
  }
  ASSERT_EQ(b.VertexCount(), static_cast<int32_t>(kept.size()));
  for (size_t i = 0; i < kept.size(); ++i) ASSERT_TRUE(b.GetVertex(static_cast<int32_t>(i)).Equals(kept[i]));
}

TEST_F(MeshBuilderTest, FacesAreKnownByTheirVertexSet) {
  MeshBuilder b;
  AddSquare(b);
  b.AddVertex({2, 0, 0});
  int32_t t = b.AddFace(0, 1, 2);
  // The same three vertices in another order give the existing face and add nothing.
  EXPECT_EQ(b.AddFace(2, 0, 1), t);
  EXPECT_EQ(b.FaceCount(), 1);
  EXPECT_EQ(b.GetFace(t), (std::vector<int32_t>{0, 1, 2}));
  int32_t q = b.AddFace(3, 0, 1, 2);
  EXPECT_NE(q, t) << "a quad over the triangle's vertices is another face";
  EXPECT_EQ(b.GetFaceIndex(2, 1, 0, 3), q);
  // Vertex 4 exists, so this is a valid question with no matching face, not an index error.
  EXPECT_EQ(b.GetFaceIndex(0, 1, 4), -1);

  std::vector<int32_t> caller = {2, 0, 1};
  // Passing an array has a side effect: it is put into ascending order in place, so a caller who
  // needs the original order must keep a copy.
  EXPECT_EQ(b.GetFaceIndex(caller), t);
  EXPECT_EQ(caller, (std::vector<int32_t>{0, 1, 2})) << "the caller's array is sorted";
  std::vector<int32_t> polygon = {4, 2, 1, 0, 3};
  int32_t p = b.AddFace(polygon);
  EXPECT_EQ(polygon, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(b.GetFace(p), (std::vector<int32_t>{0, 1, 2, 3, 4}));
  std::vector<int32_t> again = {3, 4, 0, 1, 2};
  EXPECT_EQ(b.AddFace(again), p);
  // One triangle, one quad and one polygon; the repeated calls added none.
  EXPECT_EQ(b.FaceCount(), 3);
}

TEST_F(MeshBuilderTest, EdgesAreSharedBetweenFaces) {
  MeshBuilder b;
  AddSquare(b);
  b.AddFace(0, 1, 2);
  b.AddFace(1, 2, 3);
  // Two triangles have six sides, and the side 1-2 counts once.
  EXPECT_EQ(b.EdgeCount(), 5);
  int32_t shared = b.GetEdgeIndex(2, 1);
  ASSERT_GE(shared, 0);
  EXPECT_EQ(b.GetEdgeIndex(1, 2), shared);
  // The ends are stored in ascending order, whichever way round they were given.
  EXPECT_EQ(b.GetEdge(shared), std::make_pair(1, 2));
  EXPECT_EQ(b.AddEdge(2, 1), shared);
  EXPECT_EQ(b.GetEdgeIndex(0, 3), -1);
  EXPECT_EQ(b.AddEdge(3, 0), 5) << "a new edge comes last";

  // The shared edge lists both faces: it stays bound until both are gone.
  EXPECT_THROW(b.RemoveEdge(1, 2, false), sys::InvalidOperationException);
  b.RemoveFace(0, 2, 1);
  EXPECT_THROW(b.RemoveEdge(1, 2, false), sys::InvalidOperationException);
  // The second triangle has moved down to index 0 after the first was removed.
  b.RemoveFace(0);
  // The five sides plus the edge 0-3 added by hand.
  EXPECT_EQ(b.EdgeCount(), 6) << "removing faces keeps their edges";
  b.RemoveEdge(1, 2, false);
  EXPECT_EQ(b.GetEdgeIndex(1, 2), -1);
  EXPECT_EQ(b.EdgeCount(), 5);
}

TEST_F(MeshBuilderTest, TwoManifold) {
  MeshBuilder b;
  // With no edges there is nothing to violate the condition.
  EXPECT_TRUE(b.IsTwoManifold()) << "no edges";
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1)}) b.AddVertex(p);
  b.AddFace(0, 1, 2);
  EXPECT_FALSE(b.IsTwoManifold()) << "one triangle";
  b.AddFace(0, 1, 3);
  b.AddFace(0, 2, 3);
  // The edges at vertex 0 now have two faces each, but 1-2, 1-3 and 2-3 still have one. The fourth
  // face closes them.
  EXPECT_FALSE(b.IsTwoManifold());
  b.AddFace(1, 2, 3);
  EXPECT_TRUE(b.IsTwoManifold()) << "a tetrahedron";
  b.AddEdge(0, 1);
  EXPECT_TRUE(b.IsTwoManifold()) << "an existing edge is not added again";
}

// Each refused call names its fault and leaves the builder as it was.
TEST_F(MeshBuilderTest, RefusedCallsChangeNothing) {
  struct Case {
    const char* name;
    std::function<void(MeshBuilder&)> call;
    std::string message;  // empty: an index error
    // Tells which exception type must carry the message: an invalid operation when set, otherwise
    // an argument error.
    bool invalidOperation = false;
  };
  // Shared by several cases through references. The builder may sort an array it is given, so
  // these are already ascending and look the same to each case.
  std::vector<int32_t> pair = {0, 1}, repeated = {0, 1, 1}, missing = {0, 1, 3};
  // All cases act on the square with the single triangle 0, 1, 2. Vertex 3 is therefore valid but
  // unconnected, and the first invalid indexes are 4 for vertices, 3 for edges and 1 for faces.
  const std::vector<Case> cases = {
      {"duplicate triangle vertex", [](MeshBuilder& b) { b.AddFace(0, 0, 1); }, "A face cannot have duplicate vertices."},
      {"duplicate quad vertex", [](MeshBuilder& b) { b.AddFace(3, 1, 2, 1); }, "A face cannot have duplicate vertices."},
      {"duplicate in an array", [&](MeshBuilder& b) { b.AddFace(repeated); }, "A face cannot have duplicate vertices."},
      {"two vertices", [&](MeshBuilder& b) { b.AddFace(pair); }, "A face needs at least 3 vertices."},
      {"lookup of two vertices", [&](MeshBuilder& b) { b.GetFaceIndex(pair); }, "A face needs at least 3 vertices."},
      {"missing triangle", [](MeshBuilder& b) { b.RemoveFace(0, 1, 3); }, "No faces between vertices v0, v1 and v2 exists."},
      {"missing quad", [](MeshBuilder& b) { b.RemoveFace(0, 1, 2, 3); }, "No faces between vertices v0, v1, v2 and v3 exists."},
      {"missing polygon", [&](MeshBuilder& b) { b.RemoveFace(missing); }, "No faces between the given vertices exists."},
      {"missing edge", [](MeshBuilder& b) { b.RemoveEdge(0, 3, false); }, "No edge between vertices v0 and v1 exists."},
      {"edge to itself", [](MeshBuilder& b) { b.AddEdge(2, 2); }, "An edge cannot join a vertex to itself."},
      {"missing vertex", [](MeshBuilder& b) { b.RemoveVertex(Vector3(5, 5, 5), true); },
       "The mesh doesn't have a vertex that is equal to the provided vertex."},
      {"edge with a face", [](MeshBuilder& b) { b.RemoveEdge(0, 1, false); }, "Some faces still depend on this edge.", true},
      {"vertex with edges", [](MeshBuilder& b) { b.RemoveVertex(0, false); }, "The vertex is still part of some edges.", true},
      {"vertex index", [](MeshBuilder& b) { b.GetVertex(4); }, ""},
      {"negative vertex index", [](MeshBuilder& b) { b.RemoveVertex(-1, true); }, ""},
      {"face vertex index", [](MeshBuilder& b) { b.AddFace(0, 1, 9); }, ""},
      {"edge end index", [](MeshBuilder& b) { b.AddEdge(0, 4); }, ""},
      {"edge index", [](MeshBuilder& b) { b.RemoveEdge(3, true); }, ""},
      {"face index", [](MeshBuilder& b) { b.GetFace(1); }, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MeshBuilder b;
    AddSquare(b);
    b.AddFace(0, 1, 2);
    try {
      c.call(b);
      // Records the failure without leaving the test, so the state below is still checked.
      ADD_FAILURE() << "no error";
    } catch (const sys::ArgumentOutOfRangeException& e) {
      // This handler stands before the one for ArgumentException, which would otherwise catch
      // index errors too.
      EXPECT_TRUE(c.message.empty()) << e.what();
      EXPECT_EQ(e.ParamName(), "index");
    } catch (const sys::ArgumentException& e) {
      EXPECT_EQ(e.BaseMessage(), c.message);
      EXPECT_FALSE(c.invalidOperation);
    } catch (const sys::InvalidOperationException& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
      EXPECT_TRUE(c.invalidOperation);
    }
    EXPECT_EQ(b.VertexCount(), 4);
    EXPECT_EQ(b.EdgeCount(), 3);
    EXPECT_EQ(b.FaceCount(), 1);
    // Matching counts could hide a damaged lookup, so the triangle is also searched for by its
    // vertices.
    EXPECT_EQ(b.GetFaceIndex(2, 1, 0), 0);
  }
}

TEST_F(MeshBuilderTest, CascadesAndIndexShifts) {
  {
    MeshBuilder b;
    AddSquare(b);
    b.AddFace(0, 1, 2);
    b.AddFace(0, 2, 3);
    // Passing true lets the edge take its dependent face along; with false the same call would be
    // refused.
    b.RemoveEdge(0, 1, true);
    EXPECT_EQ(b.FaceCount(), 1);
    // The surviving triangle moves from index 1 to 0.
    EXPECT_EQ(b.GetFaceIndex(0, 2, 3), 0);
    EXPECT_EQ(b.EdgeCount(), 4) << "the triangle's other edges stay";
    EXPECT_GE(b.GetEdgeIndex(1, 2), 0);
  }
  {
    MeshBuilder b;
    AddSquare(b);
    b.AddFace(0, 1, 2);
    b.RemoveVertex(0, true);
    EXPECT_EQ(b.FaceCount(), 0);
    // Edges 0-1 and 0-2 go with the vertex, leaving only 1-2, which is renumbered to 0-1.
    EXPECT_EQ(b.EdgeCount(), 1);
    EXPECT_EQ(b.VertexCount(), 3);
    EXPECT_EQ(b.GetEdge(0), std::make_pair(0, 1)) << "former vertices 1 and 2";
    EXPECT_TRUE(b.GetVertex(0).Equals({1, 0, 0}));
    EXPECT_EQ(b.GetVertexIndex({0, 0, 0}), -1);
    EXPECT_EQ(b.AddVertex({0, 0, 0}), 3) << "a removed vertex no longer merges";
    // Finds the vertex by position within the tolerance. It was just added and has no edges, so
    // false is enough.
    b.RemoveVertex(Vector3(0.0000001f, 0, 0), false);
    EXPECT_EQ(b.VertexCount(), 3);
  }
  {
    // A vertex shared by two faces: both go, with the vertex's edges; the rest stays usable.
    MeshBuilder b;
    AddSquare(b);
    b.AddVertex({2, 0, 0});
    b.AddFace(0, 1, 2);
    b.AddFace(1, 4, 2);
    b.AddFace(0, 2, 3);
    // Later vertices shift down: 2, 3 and 4 become 1, 2 and 3. Of the seven edges, the three that
    // touch vertex 1 disappear.
    b.RemoveVertex(1, true);
    EXPECT_EQ(b.FaceCount(), 1);
    EXPECT_EQ(b.GetFace(0), (std::vector<int32_t>{0, 1, 2})) << "the face (0, 2, 3) after the shift";
    EXPECT_EQ(b.EdgeCount(), 4);
    EXPECT_GE(b.GetEdgeIndex(3, 1), 0) << "the edge between former vertices 4 and 2";
    // Reuses the edges 1-3 and 0-1 and adds only 0-3, which shows that the edge lookup follows the
    // new numbering.
    EXPECT_EQ(b.AddFace(1, 3, 0), 1);
    EXPECT_EQ(b.EdgeCount(), 5);
  }
}

TEST_F(MeshBuilderTest, MeshOfTriangulatedFaces) {
  {
    MeshBuilder b;
    AddSquare(b);
    b.AddFace(0, 1, 2, 3);
    auto mesh = b.ToMesh();
    // The quad becomes two triangles that share no mesh vertices, hence six for four corners.
    EXPECT_EQ(mesh->vertices().size(), 6u);
    EXPECT_EQ(mesh->triangles(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(SummedNormal(*mesh).Equals({0, 0, 2})) << "the square covered once, counter-clockwise";
  }
  {
    // Corners given around the boundary in an order that is not ascending: the edges follow it
    // (no diagonal), the lookups stay sorted, and the mesh covers the square.
    MeshBuilder b;
    // Compared with AddSquare, corners 1 and 2 are swapped, so the boundary runs 0, 2, 1, 3 and
    // the diagonals are 0-1 and 2-3.
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(1, 1, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)}) b.AddVertex(p);
    int32_t q = b.AddFace(0, 2, 1, 3);
    EXPECT_EQ(b.GetFace(q), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(b.GetEdgeIndex(0, 1), -1);
    EXPECT_EQ(b.GetEdgeIndex(2, 3), -1);
    EXPECT_GE(b.GetEdgeIndex(0, 2), 0);
    EXPECT_GE(b.GetEdgeIndex(3, 0), 0);
    EXPECT_TRUE(SummedNormal(*b.ToMesh()).Equals({0, 0, 2}));
  }
  {
    // Triangles keep the winding they were given in.
    MeshBuilder b;
    AddSquare(b);
    b.AddFace(0, 1, 2);
    b.AddFace(3, 2, 0);
    auto mesh = b.ToMesh();
    EXPECT_EQ(mesh->vertices().size(), 6u);
    // The first triangle gives (0,0,1). The second, 3, 2, 0, runs clockwise and gives (0,0,-1).
    EXPECT_TRUE(SummedNormal(*mesh).Equals({0, 0, 0})) << "one triangle each way";
  }
  // A builder without faces still returns a mesh, one with no vertices.
  EXPECT_EQ(MeshBuilder().ToMesh()->vertices().size(), 0u);
}

}  // namespace
