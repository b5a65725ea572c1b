/*
 * Turns pointer events into scale tweens on the button's rectangle. A press tweens to
 * PressedScale, while lifting or leaving tweens to RestingScale and then runs the stored point-up
 * call. One tween is kept at a time: ScaleTo kills the previous one before starting the next, and
 * enabling or destroying the button kills it too.
 */
#include "utility/button/ButtonPro.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"

namespace Utility {

engine::RectTransform* ButtonPro::RectTransform() {
  if (!rectTransform_) rectTransform_ = rectTransform();
  return rectTransform_.Get();
}

void ButtonPro::SetPointUpCall(std::function<void()> action) { pointUpCompleted_ = std::move(action); }

void ButtonPro::KillTween() {
  if (tweener_) tweener_->Kill(false);
}

void ButtonPro::ScaleTo(float value, bool release) {
  // Two tweens would otherwise write the same scale, as when a quick release comes before the 0.1
  // s press tween has ended.
  KillTween();
  engine::RectTransform* rt = RectTransform();
  if (!rt) return;
  auto tween = engine::TweenScale(rt, engine::Vector3(value, value, value), BUTTON_SCALE_DURATION)
                   ->SetEase(BUTTON_SCALE_EASE);
  if (release) {
    // Read at completion, so the latest SetPointUpCall counts; the Ref keeps a late completion
    // from reaching a destroyed button.
    engine::Ref<ButtonPro> self(this);
    tween->OnComplete([self] {
      ButtonPro* b = self.Get();
      if (b && b->pointUpCompleted_) {
        auto call = b->pointUpCompleted_;  // the call may replace the stored one
        call();
      }
    });
  }
  // Kept so that the next press, OnEnable or OnDestroy can stop it.
  tweener_ = tween;
}

void ButtonPro::OnPointerDown(engine::PointerEventData& eventData) {
  Button::OnPointerDown(eventData);
  if (buttonType == ButtonType::doScale) ScaleTo(PressedScale(), false);
}

void ButtonPro::OnPointerUp(engine::PointerEventData& eventData) {
  Button::OnPointerUp(eventData);
  if (buttonType == ButtonType::doScale) ScaleTo(RestingScale(), true);
}

// Leaving counts as a release, so the point-up call follows it as well.
void ButtonPro::OnPointerExit(engine::PointerEventData& eventData) {
  Button::OnPointerExit(eventData);
  if (buttonType == ButtonType::doScale) ScaleTo(RestingScale(), true);
}

void ButtonPro::OnEnable() {
  Button::OnEnable();
  // A button hidden while pressed shows at full size again.
  KillTween();
  if (engine::RectTransform* rt = RectTransform()) rt->SetLocalScale(engine::Vector3::one);
}

void ButtonPro::OnDestroy() {
  Button::OnDestroy();
  // Stops the tween from working on the rectangle of a destroyed button.
  KillTween();
}

void ButtonPro::DeclareFields(engine::FieldList<ButtonPro>& f) {
  // Those of the engine's button, and the kind of press feedback.
  f.Base(&engine::Selectable::DeclareFields);
  // A missing field reads as 0, doScale. A stored -1 gives normal, and a stored 1 matches neither
  // value, so it logs the warning and gives doScale.
  f.Parsed("buttonType", &ButtonPro::buttonType, [](const engine::ComponentFields& fields, const std::string& name) {
    const int32_t type = fields.GetInt(name, static_cast<int32_t>(ButtonType::doScale));
    if (type == static_cast<int32_t>(ButtonType::normal) || type == static_cast<int32_t>(ButtonType::doScale)) {
      return static_cast<ButtonType>(type);
    }
    engine::Debug::LogWarning("ButtonPro '" + fields.objectPath() + "': unknown buttonType " + std::to_string(type) +
                              ", using doScale");
    return ButtonType::doScale;
  });
}

ENGINE_COMPONENT_FIELDS(ButtonPro, "ButtonPro", &ButtonPro::DeclareFields);

}  // namespace Utility
