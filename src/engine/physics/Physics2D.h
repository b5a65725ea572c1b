#pragma once
// 2D ray casts against the enabled colliders of active objects.
//
//   std::vector<engine::RaycastHit2D> hits(15);
//   int n = engine::Physics2D::RaycastNonAlloc(point, engine::Vector2::zero, hits);
//
// A zero direction casts at the point itself: every collider containing it is hit, at distance
// and fraction 0. Otherwise hits are ordered by distance along the ray (ties in the colliders'
// creation order); a ray that starts inside a collider hits it at distance 0. `fraction` is the
// distance divided by the cast's length (0 for an unlimited cast).
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct RaycastHit2D {
  Ref<Collider2D> collider;
  Vector2 point;
  float distance = 0.0f;
  float fraction = 0.0f;

  explicit operator bool() const { return static_cast<bool>(collider); }
};

class Physics2D {
 public:
  // Fills `results` from its start with at most results.size() hits; returns how many.
  static int32_t RaycastNonAlloc(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& results,
                                 float distance = Mathf::Infinity);
  // Every hit, in order.
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = Mathf::Infinity);
};

}  // namespace engine
