/*
 * Adds a scale tween to a toggle's press and release, and vibration and sound to its click. The
 * pointer handlers share one tween slot, which is emptied before a new tween goes in, so a quick
 * press and release don't leave two stored tweens. The stored point-up call runs from the release
 * tween's completion, not from the pointer event. Each lifecycle and pointer override runs its
 * Toggle handler first.
 */
#include "ui/building/ScaleToggle.h"

#include "common/audio/AudioManager.h"
#include "data/profile/UserManager.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "ui/building/ScaleButton.h"

namespace Marovia {

using Utility::ButtonPro;

engine::RectTransform* ScaleToggle::Rect() {
  if (!rect_) rect_ = rectTransform();
  return rect_.Get();
}

void ScaleToggle::KillTween() {
  if (tween_) tween_->Kill(false);
  tween_.reset();
}

void ScaleToggle::OnPointerDown(engine::PointerEventData& eventData) {
  Toggle::OnPointerDown(eventData);
  if (buttonType != Utility::ButtonType::doScale) return;
  KillTween();
  if (engine::RectTransform* rt = Rect()) {
    tween_ = engine::TweenScale(rt, ButtonPro::BUTTON_SCALE_VALUE, ButtonPro::BUTTON_SCALE_DURATION)
                 ->SetEase(ButtonPro::BUTTON_SCALE_EASE);
  }
}

void ScaleToggle::OnPointerUp(engine::PointerEventData& eventData) {
  Toggle::OnPointerUp(eventData);
  // For other button types no release tween starts, so the point-up call doesn't run either.
  if (buttonType != Utility::ButtonType::doScale) return;
  KillTween();
  engine::RectTransform* rt = Rect();
  if (!rt) return;
  auto tween = engine::TweenScale(rt, ButtonPro::BUTTON_SCALE_RECOVER, ButtonPro::BUTTON_SCALE_DURATION)
                   ->SetEase(ButtonPro::BUTTON_SCALE_EASE);
  // The tween can outlive the toggle, so the callback holds a Ref and checks it before use.
  engine::Ref<ScaleToggle> self(this);
  tween->OnComplete([self] {
    ScaleToggle* t = self.Get();
    if (t && t->pointUpCompleted_) {
      auto call = t->pointUpCompleted_;  // the call may replace the stored one
      call();
    }
  });
  tween_ = tween;
}

void ScaleToggle::OnPointerClick(engine::PointerEventData& eventData) {
  Toggle::OnPointerClick(eventData);
  UserManager::TapVibration(ScaleButton2D::VibrationMs);
  if (playSound) AudioManager::PlayOnce(ScaleButtonClip(soundType));
}

void ScaleToggle::OnEnable() {
  Toggle::OnEnable();
  // A toggle disabled in mid-press would come back partly scaled, so enabling drops the tween and
  // restores full size.
  KillTween();
  if (engine::RectTransform* rt = Rect()) rt->SetLocalScale(engine::Vector3::one);
}

void ScaleToggle::OnDestroy() {
  Toggle::OnDestroy();
  KillTween();
}

void ScaleToggle::DeclareFields(engine::FieldList<ScaleToggle>& f) {
  f.Base(&engine::Toggle::DeclareFields);
  f.Value("buttonType", &ScaleToggle::buttonType);
  f.Value("playSound", &ScaleToggle::playSound);
  f.Value("soundType", &ScaleToggle::soundType);
}

ENGINE_COMPONENT_FIELDS(ScaleToggle, "ScaleToggle", &ScaleToggle::DeclareFields);

}  // namespace Marovia
