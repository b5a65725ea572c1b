/*
 * Answers 2D ray and point queries by testing each active collider's world-space box. RaycastAll
 * walks the scene's components, asks each collider for a point overlap or a ray entry, and sorts
 * what was hit; RaycastNonAlloc copies the front of that list. Both tests rest on the virtual
 * bounds(), so a new collider shape only has to supply its box.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

// Edges count as inside, so a box of zero size still contains its own point.
bool Collider2D::OverlapPoint(Vector2 point) const {
  Bounds b = bounds();
  Vector3 mn = b.min(), mx = b.max();
  return point.x >= mn.x && point.x <= mx.x && point.y >= mn.y && point.y <= mx.y;
}

bool Collider2D::IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const {
  if (OverlapPoint(origin)) {
    distance = 0.0f;
    return true;
  }
  Bounds b = bounds();
  Vector3 mn = b.min(), mx = b.max();
  // Slabs, in double so that the entry distance does not depend on the order of the axes.
  double enter = 0.0, leave = std::numeric_limits<double>::infinity();
  const double o[2] = {origin.x, origin.y}, d[2] = {direction.x, direction.y};
  const double lo[2] = {mn.x, mn.y}, hi[2] = {mx.x, mx.y};
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this axis never crosses its slab: it misses if it starts outside,
    // otherwise the axis sets no limit. This also avoids dividing by zero.
    if (d[axis] == 0.0) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
      continue;
    }
    double t1 = (lo[axis] - o[axis]) / d[axis], t2 = (hi[axis] - o[axis]) / d[axis];
    // A negative direction meets the high side first, so the two crossings are put in order.
    if (t1 > t2) std::swap(t1, t2);
    // The ray is inside the box only while it is inside both slabs. From (0, 0) along (1, 0), a
    // box with x from 2 to 4 and y from -1 to 1 gives enter 2 and leave 4.
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return false;
  }
  if (enter > static_cast<double>(maxDistance)) return false;
  distance = static_cast<float>(enter);
  return true;
}

Bounds BoxCollider2D::bounds() const {
  Transform* t = transform();
  const Vector2 half = size_ * 0.5f;
  // Without a transform the local box is used as the world box.
  if (!t) return Bounds(Vector3(offset_.x, offset_.y, 0.0f), Vector3(size_.x, size_.y, 0.0f));
  Vector3 lo(Mathf::Infinity, Mathf::Infinity, 0.0f), hi(-Mathf::Infinity, -Mathf::Infinity, 0.0f);
  // Bit 0 of i picks the x side and bit 1 the y side, giving all four corners. A rotated box needs
  // them all: a unit square turned by 45 degrees yields a box about 1.41 wide.
  for (int i = 0; i < 4; ++i) {
    const Vector3 corner(offset_.x + ((i & 1) ? half.x : -half.x), offset_.y + ((i & 2) ? half.y : -half.y), 0.0f);
    const Vector3 w = t->TransformPoint(corner);
    lo = Vector3(std::min(lo.x, w.x), std::min(lo.y, w.y), 0.0f);
    hi = Vector3(std::max(hi.x, w.x), std::max(hi.y, w.y), 0.0f);
  }
  Bounds b;
  b.SetMinMax(lo, hi);
  return b;
}

BoxCollider2D::~BoxCollider2D() = default;

ENGINE_COMPONENT_FIELDS(BoxCollider2D, "BoxCollider2D", [](FieldList<BoxCollider2D>& f) {
  f.Value("offset", &BoxCollider2D::offset, &BoxCollider2D::SetOffset);
  f.Value("size", &BoxCollider2D::size, &BoxCollider2D::SetSize);
});
ENGINE_LINK_ANCHOR(BoxCollider2D);

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance) {
  const bool atPoint = direction.x == 0.0f && direction.y == 0.0f;
  // IntersectRay reports distance in units of its direction's length, so the direction must be of
  // unit length; a zero one is kept for the point test.
  const Vector2 dir = atPoint ? direction : direction.normalized();
  std::vector<RaycastHit2D> hits;
  // Written as a negation so that a NaN distance gives no hits, as a negative one does.
  if (!(distance >= 0.0f)) return hits;
  Scene::ForEachComponent(false, [&](Component* c) {
    auto* collider = dynamic_cast<Collider2D*>(c);
    if (!collider || !collider->isActiveAndEnabled()) return true;
    float at = 0.0f;
    if (atPoint ? !collider->OverlapPoint(origin) : !collider->IntersectRay(origin, dir, distance, at)) return true;
    RaycastHit2D hit;
    hit.collider = collider;
    hit.point = origin + dir * at;
    hit.distance = at;
    // Guards against dividing by zero or infinity; a hit at 3 in a cast of length 12 gets 0.25.
    hit.fraction = std::isinf(distance) || distance == 0.0f ? 0.0f : at / distance;
    hits.push_back(hit);
    return true;
  });
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return hits;
}

int32_t Physics2D::RaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results,
                                   float distance) {
  auto hits = RaycastAll(origin, direction, distance);
  // The vector's size is the capacity: it is not resized, and entries from n on keep their old
  // contents.
  const size_t n = std::min(hits.size(), results.size());
  for (size_t i = 0; i < n; ++i) results[i] = hits[i];
  return static_cast<int32_t>(n);
}

}  // namespace engine
