#pragma once
#include <memory>

#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"

namespace engine {

// A collider shaped by a mesh; `convex` asks for its convex hull.
class MeshCollider final : public Collider {
 public:
  ~MeshCollider() override;
  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }
  bool convex() const { return convex_; }
  void SetConvex(bool value) { convex_ = value; }

 private:
  std::shared_ptr<Mesh> sharedMesh_;
  bool convex_ = false;
};

}  // namespace engine
