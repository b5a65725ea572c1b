#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
  for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
    for (CanvasGroup* g : t->gameObject()->GetComponents<CanvasGroup>()) {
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
      a *= g->alpha_;
      if (g->ignoreParentGroups_) return a;
    }
  }
  return a;
}

std::unique_ptr<Component> CanvasGroup::Clone() const {
  auto c = std::make_unique<CanvasGroup>();
  c->alpha_ = alpha_;
  c->interactable_ = interactable_;
  c->blocksRaycasts_ = blocksRaycasts_;
  c->ignoreParentGroups_ = ignoreParentGroups_;
  return c;
}

}  // namespace engine
