/*
 * Splits planar polygons into triangles and builds meshes from them. Up to four vertices are
 * handled directly; larger polygons become a linked ring from which one ear at a time is cut until
 * three corners are left. The overloads differ in whether the normal is given or derived, and in
 * whether they append to the caller's list or return a new one. ToMesh collects the triangles of
 * several polygons into a single mesh.
 */
#include "lib/math/polygons/PolygonUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/Mesh.h"
#include "lib/collections/pooling/GlobalListPool.h"
#include "lib/math/Math3D.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

using engine::Vector3;

namespace {
// The ring of corners still to cut: a doubly linked list over the input order.
struct Ring {
  // All four lists are indexed by input vertex. Cutting relinks corners and erases nothing, so an
  // index keeps its meaning and can be written out as a triangle index.
  std::vector<Vector3> position;
  std::vector<float> angle;
  std::vector<int32_t> prev, next;
  int32_t first = 0;
  int32_t count = 0;

  void Remove(int32_t e) {
    next[static_cast<size_t>(prev[static_cast<size_t>(e)])] = next[static_cast<size_t>(e)];
    prev[static_cast<size_t>(next[static_cast<size_t>(e)])] = prev[static_cast<size_t>(e)];
    // first must name a corner still in the ring, since searches and the final triangle start
    // there.
    if (e == first) first = next[static_cast<size_t>(e)];
    --count;
  }
};

// Straight corners and spikes (within 0.001 degrees) are never cut.
bool PassedOver(float angle) { return std::fabs(std::fmod(angle - 0.001f, 180.0f)) <= 0.001f; }

bool IsEar(const Ring& ring, int32_t e) {
  int32_t p = ring.prev[static_cast<size_t>(e)], n = ring.next[static_cast<size_t>(e)];
  Vector3 pp = ring.position[static_cast<size_t>(p)], ep = ring.position[static_cast<size_t>(e)],
          np = ring.position[static_cast<size_t>(n)];
  // Visits each ring corner other than the three of the candidate triangle. A single one inside it
  // rules the ear out.
  for (int32_t q = ring.next[static_cast<size_t>(n)]; q != p; q = ring.next[static_cast<size_t>(q)]) {
    Vector3 b = Math3D::PointToBarycentric(pp, ep, np, ring.position[static_cast<size_t>(q)]);
    if (b.x >= 0.0f && b.y >= 0.0f && b.x + b.y < 1.0f) return false;
  }
  return true;
}

// The first ear in ring order among the corners `wanted` admits, or -1.
template <class Wanted>
int32_t FindEar(const Ring& ring, Wanted wanted) {
  // The ring has no end marker, so the search is limited to count steps, one full lap.
  int32_t e = ring.first;
  for (int32_t k = 0; k < ring.count; ++k, e = ring.next[static_cast<size_t>(e)]) {
    float angle = ring.angle[static_cast<size_t>(e)];
    if (PassedOver(angle) || !wanted(angle)) continue;
    if (IsEar(ring, e)) return e;
  }
  return -1;
}
}  // namespace

void PolygonUtil::TriangulateWithCuttingEars(std::span<const Vector3> v, Vector3 normal, std::vector<int32_t>& triangles) {
  int32_t n = static_cast<int32_t>(v.size());
  if (n < 3) return;
  if (n == 3) {
    triangles.insert(triangles.end(), {0, 1, 2});
    return;
  }
  if (n == 4) {
    // Cuts along the shorter diagonal: 1-3 if 0-2 is longer, otherwise 0-2, which also wins a tie.
    if ((v[0] - v[2]).sqrMagnitude() > (v[1] - v[3]).sqrMagnitude()) {
      triangles.insert(triangles.end(), {0, 1, 3, 1, 2, 3});
    } else {
      triangles.insert(triangles.end(), {0, 1, 2, 0, 2, 3});
    }
    return;
  }
  Ring ring;
  ring.count = n;
  ring.position.assign(v.begin(), v.end());
  ring.angle.resize(static_cast<size_t>(n));
  ring.prev.resize(static_cast<size_t>(n));
  ring.next.resize(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    size_t s = static_cast<size_t>(i);
    ring.prev[s] = (i + n - 1) % n;
    ring.next[s] = (i + 1) % n;
    ring.angle[s] = Math3D::InnerAngle(v[static_cast<size_t>(ring.prev[s])], v[s], v[static_cast<size_t>(ring.next[s])], normal);
  }
  auto angleAt = [&](int32_t e) {
    size_t s = static_cast<size_t>(e);
    return Math3D::InnerAngle(ring.position[static_cast<size_t>(ring.prev[s])], ring.position[s],
                              ring.position[static_cast<size_t>(ring.next[s])], normal);
  };
  // Each pass cuts one triangle: 5 corners take two passes plus the final triangle, 9 indices in
  // all.
  while (ring.count > 3) {
    // The mean inner angle of the current ring, plus a little for rounding: 108 degrees for 5
    // corners, 120 for 6. It falls as corners go, so it is computed anew each time.
    float threshold = 180.0f - 360.0f / static_cast<float>(ring.count) + 1e-5f;
    int32_t ear = FindEar(ring, [&](float angle) { return angle <= threshold; });
    // Every simple polygon has an ear: when none lies under the mean angle, any convex corner may
    // be one.
    if (ear < 0) ear = FindEar(ring, [&](float angle) { return angle > threshold && angle < 180.0f; });
    // Triangles cut before this point have already been appended and stay in the caller's list.
    if (ear < 0) throw sys::ArgumentException("This polygon cannot be triangulated.");
    int32_t p = ring.prev[static_cast<size_t>(ear)], nx = ring.next[static_cast<size_t>(ear)];
    ring.Remove(ear);
    triangles.insert(triangles.end(), {p, ear, nx});
    // Just these two corners have a new neighbour, so the other angles remain valid. This has to
    // follow Remove, as angleAt reads the updated links.
    ring.angle[static_cast<size_t>(p)] = angleAt(p);
    ring.angle[static_cast<size_t>(nx)] = angleAt(nx);
  }
  // Follows the ring order, so the last triangle keeps the order of the input vertices.
  int32_t a = ring.first, b = ring.next[static_cast<size_t>(a)], c = ring.next[static_cast<size_t>(b)];
  triangles.insert(triangles.end(), {a, b, c});
}

void PolygonUtil::TriangulateWithCuttingEars(std::span<const Vector3> vertices, std::vector<int32_t>& triangles) {
  TriangulateWithCuttingEars(vertices, Math3D::PlanarPolygonNormal(vertices, false), triangles);
}

std::vector<int32_t> PolygonUtil::TriangulateWithCuttingEars(std::span<const Vector3> vertices, Vector3 normal) {
  using Pool = Pooling::GlobalListPool<int32_t>;
  // Asks for more than the 3 * (n - 2) indices needed: 13 against 9 for 5 vertices. For an empty
  // polygon the formula gives -2, which is raised to 0.
  auto scratch = Pool::Get(std::max<int32_t>(3 * static_cast<int32_t>(vertices.size()) - 2, 0));
  std::vector<int32_t> result;
  try {
    TriangulateWithCuttingEars(vertices, normal, *scratch);
    // Copied out because the scratch list goes back to the pool, on success and on failure alike.
    result.assign(scratch->begin(), scratch->end());
  } catch (...) {
    Pool::Put(std::move(scratch));
    throw;
  }
  Pool::Put(std::move(scratch));
  return result;
}

std::vector<int32_t> PolygonUtil::TriangulateWithCuttingEars(std::span<const Vector3> vertices) {
  return TriangulateWithCuttingEars(vertices, Math3D::PlanarPolygonNormal(vertices, false));
}

std::unique_ptr<engine::Mesh> PolygonUtil::ToMesh(std::span<const IPolygon<Vector3>* const> polygons) {
  if (polygons.empty()) throw sys::ArgumentException("At least one polygon is required to build a mesh.", "polygons");
  std::vector<Vector3> vertices;
  std::vector<int32_t> indices, scratch;
  for (const IPolygon<Vector3>* polygon : polygons) {
    // Triangulate appends, so without this the previous polygon's indices would be read again.
    scratch.clear();
    polygon->Triangulate(scratch);
    for (int32_t index : scratch) {
      // Each triangle corner gets a vertex of its own, even where triangles meet: a four-sided
      // polygon adds 6 vertices. The index is therefore always that of the vertex just added.
      vertices.push_back((*polygon)[index]);
      indices.push_back(static_cast<int32_t>(vertices.size()) - 1);
    }
  }
  auto mesh = std::make_unique<engine::Mesh>();
  mesh->name = "Generated polygon mesh";
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(indices), 0);
  return mesh;
}

}  // namespace Stagio_Tools::Core
