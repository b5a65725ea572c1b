/*
 * Runs the shared pop-in, stay and shrink sequence of the completion banners. A replay kills the
 * earlier sequence and starts again from zero scale, and the object switches itself off at the
 * end.
 */
#include "ui/deck/BuildCompleteView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "ui/deck/PopUpProgressCurve.h"

namespace Marovia {

BuildCompleteView::~BuildCompleteView() = default;

// The callback isn't run here, so a caller that waits for it needs an overriding kind.
void BuildCompleteView::Play(Building*, int32_t, std::function<void()>) {}

void BuildCompleteView::PlaySequence(std::function<void()> cb, std::function<void()> afterStay) {
  gameObject()->SetActive(true);
  if (Seq) Seq->Kill();
  transform()->SetLocalScale(engine::Vector3::zero);
  const engine::AnimationCurve& curve = PopUpProgressCurve::Shared().Curve;
  engine::Ref<engine::GameObject> go(gameObject());
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenScale(transform(), 1.0f, GrowSeconds)->SetEase(curve));
  // Placed at a fixed time, not appended: growth ends at 0.4 s, so the callback comes 0.2 s later,
  // during the stay.
  seq->InsertCallback(CallbackAt, [cb] {
    if (cb) cb();
  });
  seq->AppendInterval(StaySeconds);
  seq->AppendCallback([afterStay] {
    if (afterStay) afterStay();
  });
  seq->Append(engine::TweenScale(transform(), 0.0f, GrowSeconds)->SetEase(curve));
  seq->AppendCallback([go] {
    if (engine::GameObject* g = go.Get()) g->SetActive(false);
  });
  Seq = seq;
}

void BuildCompleteView::OnDestroy() {
  if (Seq) Seq->Kill();
  Seq.reset();
}

ENGINE_COMPONENT_FIELDS(BuildCompleteView, "BuildCompleteView", [](engine::FieldList<BuildCompleteView>&) {});

}  // namespace Marovia
