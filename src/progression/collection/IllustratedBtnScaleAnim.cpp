/*
 * Runs a grow-and-shrink scale tween on the object's own rectangle: DoAnim builds the sequence,
 * StopAnim kills it, and the component's enable, disable and destroy hooks call the two.
 */
#include "progression/collection/IllustratedBtnScaleAnim.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Marovia {

IllustratedBtnScaleAnim::~IllustratedBtnScaleAnim() = default;

ENGINE_COMPONENT_FIELDS(IllustratedBtnScaleAnim, "IllustratedBtnScaleAnim", [](engine::FieldList<IllustratedBtnScaleAnim>& f) {
  f.Value("biggerScale", &IllustratedBtnScaleAnim::biggerScale);
  f.Value("scaleDur", &IllustratedBtnScaleAnim::scaleDur);
  f.Value("interTime", &IllustratedBtnScaleAnim::interTime);
  f.Value("loopTime", &IllustratedBtnScaleAnim::loopTime);
});

void IllustratedBtnScaleAnim::DoAnim() {
  // Killing the old sequence first keeps two tweens from driving the same scale.
  StopAnim();
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!rect) return;
  scaleAnimScaleSmall = rect->localScale();
  // The growth is added, not multiplied: with biggerScale 0.2 a scale of 1 swells to 1.2, and a
  // scale of 2 to 2.2.
  scaleAnimScaleBig = scaleAnimScaleSmall + engine::Vector3::one * biggerScale;
  _anim = engine::Tweens::Sequence();
  _anim->Append(engine::TweenScale(rect, scaleAnimScaleBig, scaleDur));
  _anim->Append(engine::TweenScale(rect, scaleAnimScaleSmall, scaleDur));
  _anim->AppendInterval(interTime);
  _anim->SetLoops(loopTime);
}

void IllustratedBtnScaleAnim::StopAnim() {
  if (_anim) _anim->Kill();
  _anim.reset();
}

}  // namespace Marovia
