#pragma once
// The resident button of a guest room in the building panel's upgrade mode: add a resident, or
// the current one's head with a border by its level, a mark when a better one waits, and a
// replace tap. Both taps ask the building panel to open the resident choice.
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace Marovia {

class ScaleButton2D;
class SpriteMeshRenderer;

class ResidentView : public Vosk::MonoBase {
 public:
  ~ResidentView() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<ScaleButton2D> addBtn, replaceBtn;
  engine::Ref<engine::GameObject> betterIcon;
  engine::Ref<SpriteMeshRenderer> headIconRenderer, BorderRenderer;
  std::shared_ptr<engine::Sprite> residentSet1, residentSet2, residentSet3, residentSet4;

  void Init(int32_t bId);
  void Refresh();
  // The border of a role level: 4, 3 and 2 have their own, any other level the first.
  std::shared_ptr<engine::Sprite> BorderOf(int32_t level) const;

  int32_t BId = 0;
  int32_t refreshCount = 0;

 private:
  void OnClick();
};

}  // namespace Marovia
