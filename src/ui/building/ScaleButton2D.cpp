/*
 * Turns pointer events into a scale animation and a single action. A press shrinks the object from
 * the resting scale that Init recorded, and a release, an exit or a click brings it back. All
 * scaling shares one tween slot, so each new tween first kills the running one. The click also
 * gives the vibration and sound, and runs the action last.
 */
#include "ui/building/ScaleButton2D.h"

#include <string>

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "data/profile/UserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia {


ScaleButton2D::ScaleButton2D() = default;
ScaleButton2D::~ScaleButton2D() = default;

void ScaleButton2D::Init(std::function<void()> cb) {
  cb_ = std::move(cb);
  oriScale_ = transform()->localScale();
}

// Stops the running tween and empties the slot; with no tween there is nothing to do.
void ScaleButton2D::KillTween() {
  if (tween_) tween_->Kill(false);
  tween_.reset();
}

void ScaleButton2D::ScaleTo(engine::Vector3 to, bool endsPress) {
  KillTween();
  auto tween = engine::TweenScale(transform(), to, ScaleSeconds);
  // pressDowning_ is cleared when the shrink has run its full 0.1 seconds. The handle keeps the
  // callback harmless if the button is gone by then.
  if (endsPress) {
    engine::Ref<ScaleButton2D> self(this);
    tween->OnComplete([self] {
      if (ScaleButton2D* b = self.Get()) b->pressDowning_ = false;
    });
  }
  tween_ = tween;
}

void ScaleButton2D::OnPointerDown(engine::PointerEventData&) {
  if (buttonType != Utility::ButtonType::doScale) return;
  KillTween();
  pressDowning_ = true;
  // The target is worked out from the resting scale and not the current one, so quick repeated
  // presses do not shrink it further: a resting scale of 1 always goes to 0.8.
  ScaleTo(oriScale_ * PressScale, true);
}

void ScaleButton2D::OnPointerUp(engine::PointerEventData&) {
  if (buttonType != Utility::ButtonType::doScale) return;
  ScaleTo(oriScale_, false);
}

void ScaleButton2D::OnPointerExit(engine::PointerEventData&) {
  // A finger sliding off during the press keeps it pressed until the release.
  if (buttonType != Utility::ButtonType::doScale || pressDowning_) return;
  ScaleTo(oriScale_, false);
}

void ScaleButton2D::OnPointerClick(engine::PointerEventData&) {
  // A tap the throttle refuses ends here, with no feedback and no action.
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
  if (buttonVibration != ButtonVibration::None) UserManager::TapVibration(VibrationMs);
  if (buttonType == Utility::ButtonType::doScale) {
    KillTween();
    // A quick tap can kill the shrink before its completion callback runs, so the flag has to be
    // cleared here too.
    pressDowning_ = false;
    tween_ = engine::TweenScale(transform(), oriScale_, ScaleSeconds);
  }
  AudioManager::PlayOnce(AudioCommon::Button_Click);
  if (cb_) {
    auto cb = cb_;  // the action may Init the button again
    cb();
  }
}

// Keeps the tween from running on after the button's transform is gone.
void ScaleButton2D::OnDestroy() { KillTween(); }

ENGINE_COMPONENT_FIELDS(ScaleButton2D, "ScaleButton2D", [](engine::FieldList<ScaleButton2D>& f) {
  f.Parsed("buttonType", &ScaleButton2D::buttonType, [](const engine::ComponentFields& fields, const std::string& name) {
    const int32_t type = fields.GetInt(name, static_cast<int32_t>(Utility::ButtonType::doScale));
    // Only the two known values are cast. A type of 5, for example, logs a warning and gives
    // doScale, which is also the result when the field is absent.
    if (type == static_cast<int32_t>(Utility::ButtonType::normal) || type == static_cast<int32_t>(Utility::ButtonType::doScale)) {
      return static_cast<Utility::ButtonType>(type);
    }
    engine::Debug::LogWarning("ScaleButton2D '" + fields.objectPath() + "': unknown buttonType " + std::to_string(type) +
                              ", using doScale");
    return Utility::ButtonType::doScale;
  });
  f.Parsed("buttonVibration", &ScaleButton2D::buttonVibration, [](const engine::ComponentFields& fields, const std::string& name) {
    // Only 0 turns vibration off; an absent field or another number, such as 2, gives Default.
    return fields.GetInt(name, 1) == 0 ? ButtonVibration::None : ButtonVibration::Default;
  });
});

}  // namespace Marovia
