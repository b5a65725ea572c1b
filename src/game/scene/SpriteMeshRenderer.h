#pragma once
// Draws one sprite as a mesh with the ship's building material: the mesh is the sprite's outline
// geometry, the material the renderer's own copy of the shared building material with the
// sprite's texture as "_BaseMap". Nothing is built before the component starts; it then builds
// with the latest sprite, and an absent sprite leaves an empty mesh.
#include <memory>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class Material;
class Mesh;
class MeshFilter;
class MeshRenderer;
class Sprite;
}  // namespace engine

namespace Marovia {

class SpriteMeshRenderer : public engine::MonoBehaviour {
 public:
  static constexpr const char* SharedMaterialAddress = "MaroviaCore/Materials/MaroviaBuildMaterials.mat";

  ~SpriteMeshRenderer() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Rebuilds when the sprite differs from the current one.
  void SetTexture(std::shared_ptr<engine::Sprite> sprite);
  const std::shared_ptr<engine::Sprite>& Sprite() const { return sprite_; }
  const std::shared_ptr<engine::Mesh>& CacheMesh() const { return _cacheMesh; }

  // The shared building material, loaded once (null, with a warning, when the store lacks it).
  static engine::Material* SharedMaterial();
  // Shader property id of "_BaseMap".
  static int32_t BaseMap();

 private:
  void BuildMesh();

  std::shared_ptr<engine::Sprite> sprite_;
  engine::Ref<engine::MeshFilter> _filter;
  engine::Ref<engine::MeshRenderer> _renderer;
  std::shared_ptr<engine::Mesh> _cacheMesh;
  bool _started = false;
};

}  // namespace Marovia
