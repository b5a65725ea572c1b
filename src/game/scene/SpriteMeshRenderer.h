#pragma once
// A scene component that draws one sprite on a mesh.
#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace engine {
class Sprite;
}

namespace Marovia {

class SpriteMeshRenderer : public engine::MonoBehaviour {
 public:
  ~SpriteMeshRenderer() override;
  void SetTexture(std::shared_ptr<engine::Sprite> sprite) { _sprite = std::move(sprite); }
  const std::shared_ptr<engine::Sprite>& Sprite() const { return _sprite; }

 private:
  std::shared_ptr<engine::Sprite> _sprite;
};

}  // namespace Marovia
