#pragma once
// A button with press feedback: while a finger is down it shrinks to 0.8 of its size in 0.1 s,
// and grows back when the finger lifts or leaves it, with an optional call once it is back at
// full size. Buttons of the game derive from it to add sounds and vibration; it plays none and
// does not ask the global click throttle.
#include <cstdint>
#include <functional>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "runtime/core/EnumNames.h"

namespace engine {
class ComponentFields;
template <class T>
class FieldList;
}

namespace Utility {

// Whether a ButtonPro runs its press feedback; an unset configuration reads as doScale.
SYS_ENUM(ButtonType, int32_t, normal = -1, doScale = 0)

class ButtonPro : public engine::Button {
 public:
  static constexpr float BUTTON_SCALE_VALUE = 0.8f;
  static constexpr float BUTTON_SCALE_RECOVER = 1.0f;
  static constexpr float BUTTON_SCALE_DURATION = 0.1f;
  static constexpr engine::Ease BUTTON_SCALE_EASE = engine::Ease::Flash;

  ButtonType buttonType = ButtonType::doScale;

  // The button's rectangle, looked up once.
  engine::RectTransform* RectTransform();
  // Called each time a release tween completes; replaces the earlier one, empty clears it.
  void SetPointUpCall(std::function<void()> action);
  // The running press or release tween (null when none ran yet).
  const engine::TweenPtr& tweener() const { return tweener_; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDestroy() override;

  // The fields derived buttons share (those of Selectable and buttonType).
  static void DeclareFields(engine::FieldList<ButtonPro>& f);

 protected:
  // The scales a press goes to and a release comes back to; a derived button may rest at another size.
  virtual float PressedScale() const { return BUTTON_SCALE_VALUE; }
  virtual float RestingScale() const { return BUTTON_SCALE_RECOVER; }
  void KillTween();
  // Tweens to `value`; a release tween runs the point-up call when it completes.
  void ScaleTo(float value, bool release);
  // A scale tween a derived button started itself, killed by the next press like its own.
  void SetRunningTween(engine::TweenPtr tween) { tweener_ = std::move(tween); }

 private:

  engine::TweenPtr tweener_;
  engine::Ref<engine::RectTransform> rectTransform_;
  std::function<void()> pointUpCompleted_;
};

}  // namespace Utility
