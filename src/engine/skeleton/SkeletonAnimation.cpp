/*
 * Ties a scene skeleton to its component's life: Awake builds it unless it is already built,
 * Update chooses the clock and hands the frame's delta to Tick, and OnDestroy abandons the state
 * before giving back the data hold.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Time.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/LinkAnchor.h"

namespace engine::skeleton {

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Update() { Tick(unscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonAnimation::OnDestroy() {
  if (AnimationState()) AnimationState()->Abandon();
  ReleaseHeldData();
}

SkeletonAnimation::~SkeletonAnimation() = default;

ENGINE_COMPONENT_FIELDS(SkeletonAnimation, "SkeletonAnimation", [](FieldList<SkeletonAnimation>& f) {
  f.Base(&SkeletonPlayer::DeclareFields);
});
ENGINE_LINK_ANCHOR(SkeletonAnimation);

}  // namespace engine::skeleton
