/*
 * Joins the UI graphic's life with the skeleton player's. Graphic::Awake runs before the skeleton
 * is built, and Graphic::OnDestroy runs after the state is abandoned and the data hold given back;
 * Update feeds Tick from the chosen clock.
 */
#include "engine/skeleton/SkeletonGraphic.h"

#include "engine/core/Time.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/templates/LinkAnchor.h"

namespace engine::skeleton {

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

SkeletonGraphic::~SkeletonGraphic() = default;

ENGINE_COMPONENT_FIELDS(SkeletonGraphic, "SkeletonGraphic", [](FieldList<SkeletonGraphic>& f) {
  f.Base(&Graphic::DeclareFields);
  f.Base(&SkeletonPlayer::DeclareFields);
});
ENGINE_LINK_ANCHOR(SkeletonGraphic);

}  // namespace engine::skeleton
