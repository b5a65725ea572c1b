#include "engine/skeleton/SkeletonAnimation.h"

#include "engine/core/Time.h"
#include "engine/templates/TemplateRegistry.h"

namespace engine::skeleton {

ENGINE_TEMPLATE_COMPONENT(SkeletonAnimation, "SkeletonAnimation");

void SkeletonAnimation::Awake() { Initialize(false); }

void SkeletonAnimation::Update() { Tick(unscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonAnimation::OnDestroy() {
  if (AnimationState()) AnimationState()->Abandon();
  ReleaseHeldData();
}

std::unique_ptr<Component> SkeletonAnimation::Clone() const {
  auto c = std::make_unique<SkeletonAnimation>();
  CopyPlayerTo(*c);
  return c;
}

void SkeletonAnimation::ReadFields(const ComponentFields& fields) { ReadPlayerFields(fields); }

}  // namespace engine::skeleton
