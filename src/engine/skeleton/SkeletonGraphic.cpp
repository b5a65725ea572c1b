#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/Time.h"
#include "engine/templates/TemplateRegistry.h"

namespace engine::skeleton {

ENGINE_TEMPLATE_COMPONENT(SkeletonGraphic, "SkeletonGraphic");

void SkeletonGraphic::Awake() {
  Graphic::Awake();
  Initialize(false);
}

void SkeletonGraphic::Update() { Tick(unscaledTime() ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void SkeletonGraphic::OnDestroy() {
  if (AnimationState()) AnimationState()->Abandon();
  ReleaseHeldData();
  Graphic::OnDestroy();
}

std::unique_ptr<Component> SkeletonGraphic::Clone() const {
  auto c = std::make_unique<SkeletonGraphic>();
  CopyGraphicTo(*c);
  CopyPlayerTo(*c);
  return c;
}

void SkeletonGraphic::ReadFields(const ComponentFields& fields) {
  SetColor(fields.GetColor("color", color()));
  SetRaycastTarget(fields.GetBool("raycastTarget", raycastTarget()));
  ReadPlayerFields(fields);
}

}  // namespace engine::skeleton
