/*
 * Builds an endless scale sequence on enable and kills it on disable.
 */
#include "ui/hud/common/ZoomAnimation.h"

#include "engine/core/Transform.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"

namespace Marovia {

ZoomAnimation::~ZoomAnimation() = default;

void ZoomAnimation::OnEnable() {
  engine::Transform* t = transform();
  // The last run may have been stopped in mid-pulse, leaving an odd scale.
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  if (sequence) sequence->Kill();
  sequence = engine::Tweens::Sequence();
  // Each pulse takes 0.35 s, so two and the 2 s rest repeat every 2.7 s.
  for (int i = 0; i < 2; ++i) {
    sequence->Append(engine::TweenScale(t, 0.9f, 0.1f));
    sequence->Append(engine::TweenScale(t, 1.1f, 0.1f));
    sequence->Append(engine::TweenScale(t, 1.0f, 0.15f));
  }
  sequence->AppendInterval(2.0f);
  sequence->SetLoops(-1);
}

void ZoomAnimation::OnDisable() {
  // The loop has no end of its own, so it must be killed here.
  if (sequence) sequence->Kill();
  sequence.reset();
}

ENGINE_TEMPLATE_COMPONENT(ZoomAnimation, "ZoomAnimation");

}  // namespace Marovia
