#pragma once
// The tap target of the views drawn in the scene (icons over slots, coin bubbles, work bars…):
// it shrinks while pressed, and a tap let through by the global click throttle vibrates, plays the
// click sound and calls its one action. Needs a 2D collider on its object to be tapped.
#include <cstdint>
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/input/EventInterfaces.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Tween.h"
#include "runtime/core/EnumNames.h"
#include "utility/button/ButtonPro.h"

namespace engine {
class ComponentFields;
}

namespace Marovia {

SYS_ENUM(ButtonVibration, int32_t, None = 0, Default = 1)
SYS_ENUM(ScaleButtonSound, int32_t, Click = 0, Close = 1, Toggle = 2)

class ScaleButton2D : public engine::MonoBehaviour,
                      public virtual engine::IPointerDownHandler,
                      public virtual engine::IPointerUpHandler,
                      public virtual engine::IPointerExitHandler,
                      public virtual engine::IPointerClickHandler {
 public:
  static constexpr float PressScale = 0.8f;
  static constexpr float ScaleSeconds = 0.1f;
  static constexpr int32_t VibrationMs = 10;

  ScaleButton2D();
  ~ScaleButton2D() override;

  Utility::ButtonType buttonType = Utility::ButtonType::doScale;
  ButtonVibration buttonVibration = ButtonVibration::Default;

  // Keeps the action and takes the current local scale as the resting one.
  void Init(std::function<void()> cb);

  engine::Vector3 oriScale() const { return oriScale_; }
  bool pressDowning() const { return pressDowning_; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerExit(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnDestroy() override;

  // Template fields "buttonType" (-1 normal, 0 doScale) and "buttonVibration" (0, 1).

 private:
  void KillTween();
  void ScaleTo(engine::Vector3 to, bool endsPress);

  engine::TweenPtr tween_;
  engine::Vector3 oriScale_ = engine::Vector3::one;
  bool pressDowning_ = false;
  std::function<void()> cb_;
};

}  // namespace Marovia
