/*
 * Resolves the competing sizes on one object into a single number. Each public getter picks a
 * property by axis (0 width, 1 height) and lets GetLayoutProperty scan the components. Nothing is
 * cached, so the answer reflects what the elements report at that moment; in a rebuild they must
 * have been calculated first.
 */
#include "engine/ui/LayoutUtility.h"

#include <limits>

#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

// If priority 0 reports 80 and priority 1 reports 50, the result is 50; if priority 1 reports -1,
// it is 80. A null rectangle gives 0, whatever the default.
float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
  if (!rect) return 0.0f;
  float value = defaultValue;
  int32_t maxPriority = std::numeric_limits<int32_t>::min();
  for (Component* c : rect->gameObject()->GetAllComponents()) {
    auto* e = ComponentCast<ILayoutElement>(c);
    if (!e || !LayoutRebuilder::IsUsable(c)) continue;
    int32_t priority = e->layoutPriority();
    if (priority < maxPriority) continue;
    float prop = property(*e);
    // This test comes before maxPriority is raised, so an element without an opinion does not shut
    // out those of lower priority.
    if (prop < 0.0f) continue;
    if (priority > maxPriority) {
      value = prop;
      maxPriority = priority;
    } else if (prop > value) {
      value = prop;
    }
  }
  return value;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f);
}

// The two properties are resolved separately and may come from different elements: min 120 and
// preferred 100 give 120.
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  if (axis == 0) {
    return Mathf::Max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f),
                      GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f));
  }
  return Mathf::Max(GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f),
                    GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f);
}

}  // namespace engine
