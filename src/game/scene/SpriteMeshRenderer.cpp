/*
 * Keeps a mesh and a material in step with one sprite. Awake secures the renderer and filter on
 * the same object and gives the renderer its material copy, while Start and later sprite changes
 * both end in BuildMesh, which refills the filter's mesh and sets the texture. The loaded material
 * is one static reference for all instances, so each works on a copy and never writes to the
 * shared one.
 */
#include "game/scene/SpriteMeshRenderer.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshFilter.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Sprite.h"

namespace Marovia {

namespace {
// A Ref: the material goes with the asset store when the world is reset, and is loaded again.
engine::Ref<engine::Material> sharedMaterial;
}  // namespace

SpriteMeshRenderer::~SpriteMeshRenderer() = default;

// The sprite is handed by code; a copy builds its own mesh and material once it starts.
ENGINE_COMPONENT_FIELDS(SpriteMeshRenderer, "SpriteMeshRenderer", [](engine::FieldList<SpriteMeshRenderer>& f) {
  f.Kept("sprite", &SpriteMeshRenderer::Sprite, &SpriteMeshRenderer::SetTexture);
});

int32_t SpriteMeshRenderer::BaseMap() {
  static const int32_t id = engine::Shader::PropertyToID("_BaseMap");
  return id;
}

// Loading blocks until the asset is there. A missing key stores nothing, so the next call looks
// again and warns again.
engine::Material* SpriteMeshRenderer::SharedMaterial() {
  if (sharedMaterial) return sharedMaterial.Get();
  if (!engine::Addressables::HasKey<engine::Material>(SharedMaterialAddress)) {
    engine::Debug::LogWarning(std::string("No building material at ") + SharedMaterialAddress);
    return nullptr;
  }
  sharedMaterial = engine::Addressables::LoadAssetAsync<engine::Material>(SharedMaterialAddress).WaitForCompletion();
  return sharedMaterial.Get();
}

void SpriteMeshRenderer::Awake() {
  engine::GameObject* go = gameObject();
  auto* renderer = go->GetComponent<engine::MeshRenderer>();
  if (!renderer) renderer = go->AddComponent<engine::MeshRenderer>();
  auto* filter = go->GetComponent<engine::MeshFilter>();
  if (!filter) filter = go->AddComponent<engine::MeshFilter>();
  // Cleared first, so without a shared material the renderer holds none and BuildMesh tries once
  // more.
  renderer->SetSharedMaterial(nullptr);
  if (engine::Material* shared = SharedMaterial()) renderer->SetMaterial(engine::Material::Copy(*shared));
  renderer->shadowCastingMode = engine::ShadowCastingMode::Off;
  renderer->lightProbeUsage = engine::LightProbeUsage::Off;
  _renderer = engine::Ref<engine::MeshRenderer>(renderer);
  _filter = engine::Ref<engine::MeshFilter>(filter);
}

void SpriteMeshRenderer::Start() {
  _started = true;
  BuildMesh();
}

void SpriteMeshRenderer::SetTexture(std::shared_ptr<engine::Sprite> sprite) {
  // Compares pointers, not contents: setting the same sprite object again costs no rebuild.
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  BuildMesh();
}

void SpriteMeshRenderer::BuildMesh() {
  if (!_started || !_filter) return;
  std::shared_ptr<engine::Mesh> mesh = _filter->sharedMesh();
  if (!mesh) {
    mesh = std::make_shared<engine::Mesh>();
    _filter->SetSharedMesh(mesh);
  }
  _cacheMesh = mesh;
  // The mesh is reused, so old geometry goes first; otherwise a smaller sprite could leave
  // triangles that index past its vertices.
  mesh->Clear();
  if (!sprite_) return;
  std::vector<engine::Vector3> vertices;
  for (const engine::Vector2& v : sprite_->Vertices()) vertices.emplace_back(v.x, v.y, 0.0f);
  std::vector<int32_t> triangles;
  for (uint16_t i : sprite_->Triangles()) triangles.push_back(i);
  mesh->SetVertices(std::move(vertices));
  mesh->SetTriangles(std::move(triangles), 0);
  mesh->SetUVs(sprite_->Uv());
  if (!_renderer) return;
  engine::Material* material = _renderer->material();
  // Reached with no material when the shared one could not be loaded in Awake; if it still cannot,
  // the mesh stays built but untextured.
  if (!material) {
    engine::Material* shared = SharedMaterial();
    if (!shared) return;
    material = _renderer->SetMaterial(engine::Material::Copy(*shared));
  }
  material->SetTexture(BaseMap(), sprite_->textureName);
}

void SpriteMeshRenderer::OnDestroy() {
  // Detaches the mesh only if the filter still holds the one built here, leaving a mesh set by
  // other code alone.
  if (_cacheMesh && _filter && _filter->sharedMesh() == _cacheMesh) _filter->SetSharedMesh(nullptr);
  _cacheMesh.reset();
}

}  // namespace Marovia
