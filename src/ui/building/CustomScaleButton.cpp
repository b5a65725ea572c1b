/*
 * Gives a button its own resting scale and keeps the pressed scale SmallDown below it. ButtonPro
 * reads the two through RestingScale and PressedScale; SetNomalScaleValue changes them with a
 * tween, while OnEnable applies the resting one at once.
 */
#include "ui/building/CustomScaleButton.h"

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"

namespace Marovia {

void CustomScaleButton::SetNomalScaleValue(float tempScale, std::function<void()> cb) {
  callback_ = std::move(cb);
  nomalScaleValue = tempScale;
  // With SmallDown at 0.2, a resting size of 1.2 gives a pressed size of 1.0.
  pointDownScaleValue = tempScale - SmallDown;
  KillTween();
  engine::RectTransform* rt = RectTransform();
  if (!rt) return;
  auto tween = engine::TweenScale(rt, nomalScaleValue, BUTTON_SCALE_DURATION)->SetEase(BUTTON_SCALE_EASE);
  engine::Ref<CustomScaleButton> self(this);
  tween->OnComplete([self] {
    CustomScaleButton* b = self.Get();
    if (b && b->callback_) {
      // Runs a copy, since the callback may call SetNomalScaleValue and replace callback_ while
      // running.
      auto call = b->callback_;
      call();
    }
  });
  // Kept as the running tween, so a press kills it like any other.
  SetRunningTween(tween);
}

void CustomScaleButton::OnPointerClick(engine::PointerEventData& eventData) {
  ButtonPro::OnPointerClick(eventData);
  if (playSound) AudioManager::PlayOnce(AudioCommon::Button_Click);
}

void CustomScaleButton::OnEnable() {
  ButtonPro::OnEnable();
  if (engine::RectTransform* rt = RectTransform()) rt->SetLocalScale(engine::Vector3(nomalScaleValue, nomalScaleValue, nomalScaleValue));
  // Derived again because templates can set the other two values but not this one.
  pointDownScaleValue = nomalScaleValue - SmallDown;
}

void CustomScaleButton::DeclareFields(engine::FieldList<CustomScaleButton>& f) {
  f.Base(&Utility::ButtonPro::DeclareFields);
  f.Value("playSound", &CustomScaleButton::playSound);
  f.Value("nomalScaleValue", &CustomScaleButton::nomalScaleValue);
  f.Value("SmallDown", &CustomScaleButton::SmallDown);
}

ENGINE_COMPONENT_FIELDS(CustomScaleButton, "CustomScaleButton", &CustomScaleButton::DeclareFields);

}  // namespace Marovia
