#pragma once
// The clearing of a locked area's rubbish: its tile layer fades from opaque white to clear, then
// the completion action (if any) runs.
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"

namespace engine {
class ComponentFields;
class SpriteRenderer;
}

namespace Marovia {

class RubbishTween : public engine::MonoBehaviour {
 public:
  static constexpr float FadeDuration = 0.3f;

  ~RubbishTween() override;

  engine::Ref<engine::SpriteRenderer> tileLayer;

  void Play(std::function<void()> complete);
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& fields);

 private:
  engine::TweenerPtr _fade;
};

}  // namespace Marovia
