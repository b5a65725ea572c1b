/*
 * Edits a polygon's vertex ring, answers questions about its shape from caches, and joins polygons
 * that share a chain of vertices. Area, centre and normal are computed on first read and kept
 * until an edit drops them, so code that changes vertices_ must also reset whatever it makes
 * stale. Merging finds a first common vertex, works out which way the other ring runs, follows the
 * chain both ways and splices in the other's remaining vertices. PolygonizeTriangles repeats that
 * merge over a triangle list.
 */
#include "lib/math/polygons/Polygon.h"

#include <stdexcept>

#include "lib/collections/CollectionUtil.h"
#include "lib/math/Math3D.h"
#include "lib/math/polygons/PolygonUtil.h"
#include "runtime/core/Exceptions.h"

namespace Stagio_Tools::Core {

using engine::Vector3;

namespace {
// The second step is needed because % keeps the sign of a negative operand: for i = -1 and n = 5
// it gives -1, then 4. n must be above 0.
int32_t Wrap(int32_t i, int32_t n) { return ((i % n) + n) % n; }
// Compares squared lengths, so callers pass the tolerance already squared. A distance equal to the
// tolerance still matches.
bool Matches(Vector3 a, Vector3 b, float maxSqError) { return (a - b).sqrMagnitude() <= maxSqError; }
}  // namespace

Polygon::Polygon(Vector3 v0, Vector3 v1, Vector3 v2) : vertices_{v0, v1, v2} {}

Polygon::Polygon(std::span<const Vector3> vertices) : vertices_(vertices.begin(), vertices.end()) {}

Polygon::Polygon(const Polygon* other) {
  if (other == nullptr) throw sys::ArgumentNullException("other");
  vertices_ = other->vertices_;
}

Polygon::~Polygon() = default;

float Polygon::Area() const {
  if (!area_) area_ = Math3D::PlanarPolygonArea(vertices_);
  return *area_;
}

Vector3 Polygon::Center() const {
  if (!center_) {
    Vector3 sum;
    for (Vector3 v : vertices_) sum += v;
    // The mean of the vertices, not the centroid of the area: extra vertices along one edge pull
    // it towards that edge.
    center_ = sum / static_cast<float>(vertices_.size());
  }
  return *center_;
}

Vector3 Polygon::Normal() const {
  if (!normal_) normal_ = Math3D::PlanarPolygonNormal(vertices_, false);
  return *normal_;
}

Vector3 Polygon::operator[](int32_t index) const {
  if (index < 0 || index >= VertexCount()) throw sys::ArgumentOutOfRangeException("index");
  return vertices_[static_cast<size_t>(index)];
}

// Treats the vertices as a closed ring, so neighbours can be asked for as i - 1 and i + 1 without
// a bounds check. The polygon must not be empty.
Vector3 Polygon::At(int32_t index) const { return vertices_[static_cast<size_t>(Wrap(index, VertexCount()))]; }

void Polygon::Set(int32_t index, Vector3 vertex) {
  if (index < 0 || index >= VertexCount()) throw sys::ArgumentOutOfRangeException("index");
  vertices_[static_cast<size_t>(index)] = vertex;
  ClearCaches();
}

void Polygon::ClearCaches() {
  area_.reset();
  center_.reset();
  normal_.reset();
}

void Polygon::Triangulate(std::vector<int32_t>& triangles) const {
  PolygonUtil::TriangulateWithCuttingEars(vertices_, Normal(), triangles);
}

void Polygon::Flip() {
  size_t n = vertices_.size();
  // Swaps from both ends inwards; with 5 vertices 0 and 4, then 1 and 3 change places and 2 stays.
  for (size_t i = 0; i < n / 2; ++i) std::swap(vertices_[i], vertices_[n - 1 - i]);
  if (normal_) normal_ = -*normal_;
}

void Polygon::InsertVertex(int32_t index, Vector3 vertex) {
  // An index equal to the count is allowed and appends.
  if (index < 0 || index > VertexCount()) throw sys::ArgumentOutOfRangeException("index");
  vertices_.insert(vertices_.begin() + index, vertex);
  ClearCaches();
}

void Polygon::RemoveVertexAt(int32_t index) {
  // Tested before the index, so a triangle raises this whatever index is given.
  if (VertexCount() < 4)
    throw sys::InvalidOperationException("Can't remove vertex from polygon. A polygon needs at least 3 vertices.");
  if (index < 0 || index >= VertexCount()) throw sys::ArgumentOutOfRangeException("index");
  vertices_.erase(vertices_.begin() + index);
  ClearCaches();
}

void Polygon::SimplifyShape() {
  int32_t i = 0;
  bool removed = false;
  while (i < VertexCount() && VertexCount() > 3) {
    if (Math3D::IsLinearExtension(At(i - 1), At(i), At(i + 1), 1e-5f)) {
      vertices_.erase(vertices_.begin() + i);
      removed = true;
    } else {
      // Advances only when nothing was erased, because an erase moves the next vertex into slot i
      // and that one must be tested too.
      ++i;
    }
  }
  // The mean of fewer vertices moves; area and normal stay those of the same shape.
  if (removed) center_.reset();
}

void Polygon::Translate(Vector3 offset) {
  CollectionUtil::ForAll(vertices_, [&](Vector3 v) { return v + offset; });
  // Moving the whole shape leaves area and normal as they were, so just the centre is dropped.
  center_.reset();
}

std::pair<int32_t, int32_t> Polygon::FindFirstMatch(const Polygon& other, float maxSqError) const {
  // Returns the lowest matching i and, for it, the lowest j.
  for (int32_t i = 0; i < VertexCount(); ++i) {
    for (int32_t j = 0; j < other.VertexCount(); ++j) {
      if (Matches(At(i), other.At(j), maxSqError)) return {i, j};
    }
  }
  return {-1, -1};
}

// Tells how the other index moves when this one goes up by 1. Both neighbours of i are tried,
// since the chain may continue on either side; 0 means that no neighbouring vertex is shared.
int32_t Polygon::FindOtherConnectionDirection(const Polygon& other, int32_t i, int32_t j, float maxSqError) const {
  if (Matches(At(i + 1), other.At(j + 1), maxSqError)) return 1;
  if (Matches(At(i + 1), other.At(j - 1), maxSqError)) return -1;
  if (Matches(At(i - 1), other.At(j + 1), maxSqError)) return -1;
  if (Matches(At(i - 1), other.At(j - 1), maxSqError)) return 1;
  return 0;
}

int32_t Polygon::FindLastMatch(const Polygon& other, int32_t i, int32_t j, int32_t thisDirection, int32_t otherDirection,
                               float maxSqError) const {
  if (thisDirection != 1 && thisDirection != -1)
    throw sys::ArgumentException("The direction for this polygon needs to be 1 or -1.");
  if (otherDirection != 1 && otherDirection != -1)
    throw sys::ArgumentException("The direction for the other polygon needs to be 1 or -1.");
  // Step 0 compares the starting pair itself, so a pair that matches yields at least 0. The result
  // carries the direction's sign: two further matches going backwards return -2, ready to be added
  // to i.
  int32_t last = -1;
  for (int32_t t = 0; t < VertexCount() && t < other.VertexCount(); ++t) {
    if (!Matches(At(i + t * thisDirection), other.At(j + t * otherDirection), maxSqError)) break;
    last = t;
  }
  return thisDirection * last;
}

bool Polygon::TryMerge(const Polygon* other, float maxError) {
  if (other == nullptr) throw sys::ArgumentNullException("other");
  if (other == this) return false;
  float maxSqError = maxError * maxError;
  auto [i, j] = FindFirstMatch(*other, maxSqError);
  if (i < 0) return false;
  int32_t dir = FindOtherConnectionDirection(*other, i, j, maxSqError);
  if (dir == 0) return false;
  int32_t n = VertexCount(), m = other->VertexCount();
  int32_t a = FindLastMatch(*other, i, j, 1, dir, maxSqError);
  // A chain over the whole of `other` adds nothing to this polygon. One over the whole of this
  // polygon still merges: its ends are where the forward and backward runs stop.
  if (a + 1 == m) return true;
  // The first match may lie inside the chain when the chain passes index 0. For a chain over 4, 0,
  // 1 of five vertices i is 0, a is 1 and b is -1, so s = 4 and e = 1.
  int32_t b = FindLastMatch(*other, i, j, -1, -dir, maxSqError);
  int32_t s = Wrap(i + b, n), e = Wrap(i + a, n);
  // The vertices strictly between the chain's ends become interior and go; the ends stay. For s =
  // 4, e = 1 and n = 5 that is one vertex, index 0.
  int32_t removeCount = Wrap(e - s, n) - 1;
  int32_t sPos = s;
  for (int32_t r = 0; r < removeCount; ++r) {
    int32_t at = (sPos + 1) % VertexCount();
    vertices_.erase(vertices_.begin() + at);
    // Erasing in front of sPos shifts the start vertex down by one, so its index has to follow.
    if (at < sPos) --sPos;
  }
  int32_t os = Wrap(j + b * dir, m), oe = Wrap(j + a * dir, m);
  int32_t insertAt = sPos + 1;
  // Walks the other ring away from the chain, from one end to the other. Square A B C D merged
  // with B E F C has s = 1, os = 0, oe = 3 and dir = -1, so E and F go in after B, giving A B E F
  // C D.
  for (int32_t k = Wrap(os - dir, m); k != oe; k = Wrap(k - dir, m)) {
    vertices_.insert(vertices_.begin() + insertAt, other->At(k));
    ++insertAt;
  }
  ClearCaches();
  return true;
}

std::vector<Polygon> Polygon::PolygonizeTriangles(std::span<const Vector3> vertices, std::span<const int32_t> triangles) {
  std::vector<Polygon> polygons;
  for (size_t t = 0; t < triangles.size(); t += 3) {
    // A trailing incomplete triple throws: with 7 indices this happens at t = 6, and the polygons
    // built so far are lost.
    if (t + 2 >= triangles.size()) throw sys::ArgumentOutOfRangeException("index");
    auto vertex = [&](size_t k) { return vertices[static_cast<size_t>(triangles[k])]; };
    Polygon p(vertex(t), vertex(t + 1), vertex(t + 2));
    // Going backwards keeps the remaining positions valid when an absorbed polygon is erased. p
    // grows as it goes, so it may join several stored polygons in one pass.
    for (size_t q = polygons.size(); q-- > 0;) {
      if (p.TryMerge(&polygons[q], 1e-4f)) {
        polygons.erase(polygons.begin() + static_cast<std::ptrdiff_t>(q));
      } else if (polygons[q].TryMerge(&p, 1e-4f)) {
        throw std::runtime_error("This shouldn't happen... :(");
      }
    }
    polygons.push_back(std::move(p));
  }
  return polygons;
}

}  // namespace Stagio_Tools::Core
