/*
 * Answers questions about a graphic by climbing from its own object to the root: which canvas it
 * belongs to, whether a canvas above is disabled, and whether a filter refuses a point. Raycast
 * covers just the filters; GraphicRaycaster tests the rectangle, the raycast target flag and the
 * canvases before calling it. Enabling or disabling a graphic marks its layout for a rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() = default;
Graphic::~Graphic() = default;

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent()) {
    // Inactive or disabled canvases are passed over, so the result can be one further up than the
    // closest.
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>())
      if (c->isActiveAndEnabled()) return c;
  }
  return nullptr;
}

bool Graphic::IsUnderEnabledCanvas() const {
  // Stays false when the walk meets no canvas, so a graphic outside any canvas counts as not
  // drawn.
  bool any = false;
  for (Transform* t = transform(); t; t = t->parent()) {
    for (Canvas* c : t->gameObject()->GetComponents<Canvas>()) {
      // One disabled canvas is enough to refuse, even when a nearer one is enabled.
      if (!c->enabled()) return false;
      any = true;
    }
  }
  return any;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return false;
  // Once set, canvas groups met later in the walk are no longer asked, but other filters, such as
  // masks, still are.
  bool ignoreParentGroups = false;
  for (Transform* t = transform(); t; t = t->parent()) {
    bool continueUp = true;
    for (Component* c : t->gameObject()->GetAllComponents()) {
      // Only notes that the walk must end. The remaining components on this same object are still
      // asked before the break below.
      if (auto* cv = ComponentCast<Canvas>(c); cv && cv->overrideSorting()) continueUp = false;
      auto* filter = ComponentCast<ICanvasRaycastFilter>(c);
      if (!filter) continue;
      bool valid = true;
      if (auto* group = ComponentCast<CanvasGroup>(c)) {
        if (!group->enabled()) continue;
        if (!ignoreParentGroups && group->ignoreParentGroups()) {
          ignoreParentGroups = true;
          // The group that cuts off its parents still has its own say.
          valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
        } else if (!ignoreParentGroups) {
          valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
        }
      } else {
        valid = filter->IsRaycastLocationValid(screenPoint, eventCamera);
      }
      if (!valid) return false;
    }
    if (!continueUp) break;
  }
  return true;
}

void Graphic::SetLayoutDirty() {
  if (gameObject()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnEnable() { SetAllDirty(); }
void Graphic::OnDisable() { SetLayoutDirty(); }

void Graphic::DeclareFields(FieldList<Graphic>& f) {
  f.Value("color", &Graphic::color_);
  f.Value("raycastTarget", &Graphic::raycastTarget_);
  f.Kept("raycastPadding", &Graphic::raycastPadding_);
}

}  // namespace engine
