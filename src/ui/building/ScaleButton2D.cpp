#include "ui/building/ScaleButton2D.h"

#include <string>

#include "common/audio/AudioCommon.h"
#include "common/audio/AudioManager.h"
#include "data/profile/UserManager.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "utility/button/GlobalClickedUtils.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(ScaleButton2D, "ScaleButton2D");

ScaleButton2D::~ScaleButton2D() = default;

void ScaleButton2D::Init(std::function<void()> cb) {
  cb_ = std::move(cb);
  oriScale_ = transform()->localScale();
}

void ScaleButton2D::KillTween() {
  if (tween_) tween_->Kill(false);
  tween_.reset();
}

void ScaleButton2D::ScaleTo(engine::Vector3 to, bool endsPress) {
  KillTween();
  auto tween = engine::TweenScale(transform(), to, ScaleSeconds);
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
  if (!Utility::GlobalClickedUtils::AllowClicked()) return;
  if (buttonVibration != ButtonVibration::None) UserManager::TapVibration(VibrationMs);
  if (buttonType == Utility::ButtonType::doScale) {
    KillTween();
    pressDowning_ = false;
    tween_ = engine::TweenScale(transform(), oriScale_, ScaleSeconds);
  }
  AudioManager::PlayOnce(AudioCommon::Button_Click);
  if (cb_) {
    auto cb = cb_;  // the action may Init the button again
    cb();
  }
}

void ScaleButton2D::OnDestroy() { KillTween(); }

void ScaleButton2D::ReadFields(const engine::ComponentFields& f) {
  const int32_t type = f.GetInt("buttonType", static_cast<int32_t>(Utility::ButtonType::doScale));
  if (type == static_cast<int32_t>(Utility::ButtonType::normal)) {
    buttonType = Utility::ButtonType::normal;
  } else {
    if (type != static_cast<int32_t>(Utility::ButtonType::doScale)) {
      engine::Debug::LogWarning("ScaleButton2D '" + f.objectPath() + "': unknown buttonType " + std::to_string(type) +
                                ", using doScale");
    }
    buttonType = Utility::ButtonType::doScale;
  }
  buttonVibration = f.GetInt("buttonVibration", 1) == 0 ? ButtonVibration::None : ButtonVibration::Default;
}

std::unique_ptr<engine::Component> ScaleButton2D::Clone() const {
  auto c = std::make_unique<ScaleButton2D>();
  c->buttonType = buttonType;
  c->buttonVibration = buttonVibration;
  return c;
}

}  // namespace Marovia
