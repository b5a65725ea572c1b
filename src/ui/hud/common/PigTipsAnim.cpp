/*
 * Runs a repeating wiggle and pulse on a tip, started by OnEnable and ended by OnDisable. DoAnim
 * applies the small model's settings, stops any earlier loop and has Build assemble a new one.
 */
#include "ui/hud/common/PigTipsAnim.h"

#include "engine/core/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

PigTipsAnim::~PigTipsAnim() = default;

void PigTipsAnim::OnEnable() { DoAnim(); }
void PigTipsAnim::OnDisable() { StopAnim(); }
// Unlike StopAnim, this leaves the transform's position alone.
void PigTipsAnim::OnDestroy() {
  if (_anim) _anim->Kill();
  _anim.reset();
}

void PigTipsAnim::DoAnim() {
  if (isShowSmallModel) {
    scaleNum = 2.0f / 3.0f;
    // Has to be saved before StopAnim runs below, because StopAnim writes this position back to
    // the transform.
    initPostion = transform()->localPosition();
    if (engine::RectTransform* tip = tipsTrans.Get()) {
      tip->SetPivot(SmallModelPivot());
      tip->SetLocalPosition({-30.0f, -40.0f, 0.0f});
    }
  }
  StopAnim();
  Build();
}

void PigTipsAnim::Build() {
  engine::RectTransform* tip = tipsTrans.Get();
  if (!tip) return;
  tip->SetLocalScale({scaleNum, scaleNum, scaleNum});
  _anim = engine::Tweens::Sequence();
  // With the default values one round takes 2 * 0.3 + 0.6 + 1.0 = 2.2 seconds. The pulse is
  // relative to scaleNum, so the small model peaks at 1.2 * 2/3 = 0.8.
  for (int32_t i = 0; i < shakeCount; ++i) {
    _anim->Append(engine::TweenLocalRotate(tip, {0.0f, 0.0f, shakeAngle}, shakeDur));
    _anim->Append(engine::TweenLocalRotate(tip, {0.0f, 0.0f, 0.0f}, shakeDur));
  }
  _anim->Append(engine::TweenScale(tip, animScale * scaleNum, scaleDur));
  _anim->Append(engine::TweenScale(tip, scaleNum, scaleDur));
  _anim->AppendInterval(interTime);
  _anim->SetLoops(loopTime);
}

void PigTipsAnim::StopAnim() {
  if (_anim) _anim->Kill();
  _anim.reset();
  if (isShowSmallModel) transform()->SetLocalPosition(initPostion);
}

void PigTipsAnim::ReadFields(const engine::ComponentFields& f) {
  f.Reference("tipsTrans", tipsTrans);
  isShowSmallModel = f.GetBool("isShowSmallModel", isShowSmallModel);
}

ENGINE_TEMPLATE_COMPONENT(PigTipsAnim, "PigTipsAnim");

}  // namespace Marovia
