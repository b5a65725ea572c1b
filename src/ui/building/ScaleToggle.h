#pragma once
// A panel toggle with the game's press feedback: it shrinks while pressed and grows back on
// release (then runs its point-up call), and a tap flips it, vibrates briefly and plays the toggle
// or click sound.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "ui/building/ScaleButton2D.h"
#include "utility/button/ButtonPro.h"

namespace Marovia {

class ScaleToggle : public engine::Toggle {
 public:
  Utility::ButtonType buttonType = Utility::ButtonType::doScale;
  bool playSound = true;
  ScaleButtonSound soundType = ScaleButtonSound::Click;

  // Runs each time the release animation ends; replaces the earlier call.
  void SetPointUpCall(std::function<void()> call) { pointUpCompleted_ = std::move(call); }
  const engine::TweenPtr& tweener() const { return tween_; }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void OnPointerClick(engine::PointerEventData& eventData) override;
  void OnEnable() override;
  void OnDestroy() override;

  // Template fields: those of Toggle, "buttonType", "playSound" and "soundType".
  static void DeclareFields(engine::FieldList<ScaleToggle>& f);

 private:
  engine::RectTransform* Rect();
  void KillTween();

  engine::TweenPtr tween_;
  engine::Ref<engine::RectTransform> rect_;
  std::function<void()> pointUpCompleted_;
};

}  // namespace Marovia
