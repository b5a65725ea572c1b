#pragma once
// Fits a collider to each object's mesh: a box for a cuboid, else a mesh collider (convex when
// the mesh is); a mesh with several sub-meshes gets a plain mesh collider untested. The object's
// old colliders go at the end of the frame.
#include <cstdint>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "lib/collections/pipeline/PipelineItemWorker.h"
#include "lib/collections/pipeline/specialized/SceneObject.h"
#include "lib/math/MeshUtil.h"
#include "utility/provider/StagioObjectUtil.h"

namespace Stagio_Tools::Pipeline::Specialized {

class AddCollider : public PipelineItemWorker<SceneObject> {
 protected:
  void WorkOnItem(SceneObject item) override {
    if (!item) return;
    engine::GameObject* go = item.Get();
    for (engine::Collider* old : go->GetComponents<engine::Collider>()) Core::StagioObjectUtil::Remove(old);
    auto* filter = go->GetComponent<engine::MeshFilter>();
    if (!filter) {
      engine::Debug::LogWarning("Item has no mesh filter, can't generate a collider without mesh.");
      return;
    }
    const std::shared_ptr<engine::Mesh>& mesh = filter->sharedMesh();
    if (!mesh) {
      engine::Debug::LogWarning("There is no mesh defined in the item, can't generate a collider without mesh.");
      return;
    }
    if (mesh->subMeshCount() > 1) {
      go->AddComponent<engine::MeshCollider>()->SetSharedMesh(mesh);
      return;
    }
    verticeCache_.assign(mesh->vertices().begin(), mesh->vertices().end());
    trianglesCache_.clear();
    if (mesh->subMeshCount() == 1) {
      const std::vector<int32_t>& triangles = mesh->GetTriangles(0);
      trianglesCache_.assign(triangles.begin(), triangles.end());
    }
    if (Core::MeshUtil::IsCuboid(verticeCache_, trianglesCache_, 0.01f)) {
      auto* box = go->AddComponent<engine::BoxCollider>();
      box->SetCenter(mesh->bounds().center);
      box->SetSize(mesh->bounds().extents * 2.0f);
      return;
    }
    auto* collider = go->AddComponent<engine::MeshCollider>();
    collider->SetSharedMesh(mesh);
    collider->SetConvex(Core::MeshUtil::IsConvex(verticeCache_, trianglesCache_));
  }

 private:
  std::vector<int32_t> trianglesCache_;
  std::vector<engine::Vector3> verticeCache_;
};

}  // namespace Stagio_Tools::Pipeline::Specialized
