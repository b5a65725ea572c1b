/*
 * Works out how the canvas groups on an object and on its ancestors combine, either into a yes or
 * no for interaction or into one alpha. Both walks start at the object itself, climb the parent
 * chain, count enabled groups only and end at a group that ignores its parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

CanvasGroup::CanvasGroup() = default;
CanvasGroup::~CanvasGroup() = default;

ENGINE_COMPONENT_FIELDS(CanvasGroup, "CanvasGroup", [](FieldList<CanvasGroup>& f) {
  f.Value("alpha", &CanvasGroup::alpha, &CanvasGroup::SetAlpha);
  f.Value("interactable", &CanvasGroup::interactable, &CanvasGroup::SetInteractable);
  f.Value("blocksRaycasts", &CanvasGroup::blocksRaycasts, &CanvasGroup::SetBlocksRaycasts);
  f.Value("ignoreParentGroups", &CanvasGroup::ignoreParentGroups, &CanvasGroup::SetIgnoreParentGroups);
});
ENGINE_LINK_ANCHOR(CanvasGroup);

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      // Refusal is tested before ignoreParentGroups, so a group that is not interactable refuses
      // even when it also cuts off the groups above.
      if (g->enabled() && !g->interactable_) return false;
      if (g->enabled() && g->ignoreParentGroups_) return true;
    }
  }
  return true;
}

float CanvasGroup::CombinedAlpha(const GameObject* go) {
  float a = 1.0f;
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // Multiplied before the stop test, so the stopping group's own alpha counts: 0.5 under a
      // parent's 0.5 gives 0.25, or 0.5 if the lower group ignores its parents.
      a *= g->alpha_;
      if (g->ignoreParentGroups_) return a;
    }
  }
  return a;
}


}  // namespace engine
