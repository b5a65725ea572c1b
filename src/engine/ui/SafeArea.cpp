/*
 * Anchors a rectangle to the screen's safe area, redoing the work only when that area or the
 * screen size differs from the last one applied.
 */
#include "engine/ui/SafeArea.h"

#include "engine/app/Screen.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/RectTransform.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

SafeArea::~SafeArea() = default;

// Nothing to keep: the anchors follow the screen.
ENGINE_COMPONENT_FIELDS(SafeArea, "SafeArea", [](FieldList<SafeArea>&) {});
ENGINE_LINK_ANCHOR(SafeArea);

void SafeArea::AnchorsFor(const Rect& area, float width, float height, Vector2& anchorMin, Vector2& anchorMax) {
  if (width <= 0.0f || height <= 0.0f) {
    anchorMin = Vector2::zero;
    anchorMax = Vector2::one;
    return;
  }
  // On a 1000 x 2000 screen, an area at y = 100 that is 1800 high gives y anchors 0.05 and 0.95.
  anchorMin = {area.x / width, area.y / height};
  anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}

void SafeArea::Apply() {
  Rect area = Screen::safeArea();
  Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  // last_ starts with -1 in each field, so the first call gets through for an ordinary area.
  if (area == last_ && screen.Equals(lastScreen_)) return;
  last_ = area;
  lastScreen_ = screen;
  Vector2 mn, mx;
  AnchorsFor(area, screen.x, screen.y, mn, mx);
  RectTransform* rt = rectTransform();
  rt->SetAnchors(mn, mx);
  rt->SetOffsetMin(Vector2::zero);
  rt->SetOffsetMax(Vector2::zero);
}

}  // namespace engine
