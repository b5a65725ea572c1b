#pragma once
// A 2D collider: a shape in the xy plane that 2D ray casts (Physics2D) can hit. Headless, it is only
// geometry; disabled colliders and colliders of inactive objects are never hit.
#include "engine/core/Behaviour.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector2.h"

namespace engine {

class ComponentFields;

class Collider2D : public Behaviour {
 public:
  // The world-space box of the shape (z is ignored by the casts).
  virtual Bounds bounds() const = 0;
  bool OverlapPoint(Vector2 point) const;
  // Where a ray from `origin` along the unit `direction` enters the shape: the distance along the
  // ray, 0 when it starts inside. False when the ray misses or enters beyond `maxDistance`.
  bool IntersectRay(Vector2 origin, Vector2 direction, float maxDistance, float& distance) const;
};

// A box collider: `size` around `offset`, in the object's local space; the world shape is the
// axis-aligned box enclosing the transformed box.
class BoxCollider2D : public Collider2D {
 public:
  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 v) { offset_ = v; }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 v) { size_ = v; }

  Bounds bounds() const override;
  ~BoxCollider2D() override;

 private:
  Vector2 offset_{0.0f, 0.0f};
  Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
