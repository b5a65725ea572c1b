#pragma once
// The clearing animations of a locked area: rubbish pieces bounce away (the action runs once,
// when the last piece of the last group started has gone), decorations pop in, and the cover's
// tile map, or a tile layer drawn as a sprite, fades from opaque white to clear in real time before
// its completion action (if any) runs.
#include <cstdint>
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"

namespace engine {
class ComponentFields;
class SpriteRenderer;
class Tilemap;
class Transform;
}

namespace Marovia {

class RubbishTween : public engine::MonoBehaviour {
 public:
  static constexpr float FadeDuration = 0.3f;
  static constexpr float PieceSeconds = 0.3f;
  static constexpr float DecorationStagger = 0.05f;

  ~RubbishTween() override;

  engine::Ref<engine::SpriteRenderer> tileLayer;

  void Play(std::function<void()> complete);

  int32_t endTweenCount = 0;  // groups finished
  int32_t animaCount = 0;     // groups started
  // Up to 1.1 times its scale, then to nothing; a group's last piece counts its group.
  void RubbishItemTween(engine::Transform* item, bool isOutCount, std::function<void()> action);
  // From 0.1 to full size, `index` × 0.05 s late.
  void ZhuangShiItemTween(engine::Transform* item, int32_t index, std::function<void()> action);
  // The cover shown opaque white, then faded out; without a cover the action runs at once.
  void MeshRenderColorTweenZero(engine::Tilemap* item, std::function<void()> action);
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& fields);

 private:
  engine::TweenerPtr _fade;
};

}  // namespace Marovia
