#pragma once
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, in the object's local space.
class BoxCollider final : public Collider {
 public:
  ~BoxCollider() override;
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 v) { center_ = v; }
  Vector3 size() const { return size_; }
  void SetSize(Vector3 v) { size_ = v; }

 private:
  Vector3 center_{0, 0, 0};
  Vector3 size_{1, 1, 1};
};

}  // namespace engine
