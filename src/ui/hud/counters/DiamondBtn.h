#pragma once
// The diamond counter: the save model's diamonds, redrawn on the diamond relay, counting to a new
// total when the change is animated; a tap opens the shop on the diamond page.
#include <functional>
#include <typeindex>

#include "common/enums/GameEnums.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tweener.h"
#include "framework/scope/MonoBase.h"

namespace engine {
class Button;
class ComponentFields;
class RectTransform;
class Text;
}  // namespace engine

namespace Marovia {

class MaroviaSaveModel;

class DiamondBtn : public Vosk::MonoBase {
  SYS_TYPE(DiamondBtn, "Marovia.DiamondBtn", Vosk::MonoBase)
 public:
  static constexpr float CountDua = 0.4f;
  static constexpr float CountDelay = 0.5f;

  ~DiamondBtn() override;
  std::type_index LifeScopeType() const override;

  engine::Ref<engine::Text> diamondText;
  engine::Ref<engine::Button> diamondBtn;
  engine::Ref<engine::RectTransform> GasIconTween;
  // The value last written.
  int32_t InitDiamondNum = 0;

  // Subscribes once however often it is called, and draws the value at once.
  void Init(std::function<void()> action, bool isClick);
  void RefreshUI(MaroviaCommon::PropertyChange change, bool anim);
  void DiamondConAnimation();
  engine::RectTransform* GetGasIconTween() const { return GasIconTween.Get(); }

  void OnDisable() override;
  void OnDestroy() override;
  void ReadFields(const engine::ComponentFields& f);

 private:
  void Write(int32_t value);
  MaroviaSaveModel* _saveModel = nullptr;
  std::function<void()> action_;
  bool isClick_ = false;
  engine::TweenerPtr countTween_;
};

}  // namespace Marovia
