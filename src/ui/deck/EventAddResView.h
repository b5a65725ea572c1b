#pragma once
// A floating "+amount" over the deck: it rises 2 units while fading for 3 s, then parks itself in
// the game manager's pool of spare texts.
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"

namespace engine {
class MeshRenderer;
class Text;
class Transform;
class WorldText;
}  // namespace engine

namespace Marovia {

class EventAddResView : public engine::MonoBehaviour {
 public:
  static constexpr float Duration = 3.0f;
  static constexpr float Rise = 2.0f;

  ~EventAddResView() override;

  engine::Ref<engine::Text> resNumText;
  engine::Ref<engine::WorldText> resNumTextMeshPro;
  engine::Ref<engine::MeshRenderer> iconRenderer;

  void Play(int32_t value, engine::Transform* parent, engine::Vector3 locPos);
  bool Playing() const { return seq_ != nullptr; }

 private:
  void ApplyColor();

  engine::Color tmpColor = engine::Color(1, 1, 1, 1);
  engine::TweenPtr seq_;
};

}  // namespace Marovia
