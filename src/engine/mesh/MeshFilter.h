#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/mesh/Mesh.h"

namespace engine {

// Holds the mesh an object shows; meshes are shared between objects (a copy shares its mesh).
// Template type "MeshFilter" (no template fields: meshes are built by code).
class MeshFilter final : public Component {
 public:
  ~MeshFilter() override;
  const std::shared_ptr<Mesh>& sharedMesh() const { return sharedMesh_; }
  void SetSharedMesh(std::shared_ptr<Mesh> mesh) { sharedMesh_ = std::move(mesh); }

 private:
  std::shared_ptr<Mesh> sharedMesh_;
};

}  // namespace engine
