/*
 * Passes input on to an optional helper. The drag handlers let the base scroll rect act first, so
 * the helper sees the list after the drag has been applied; click, up and down have no base step
 * and go straight to the helper. Without a helper, dragging still scrolls and the other three do
 * nothing.
 */
#include "utility/ui/ScrollRectPro.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Utility {

void ScrollRectPro::OnBeginDrag(engine::PointerEventData& e) {
  ScrollRect::OnBeginDrag(e);
  if (auto* h = eventHelper.Get()) h->OnBeginDrag(e);
}

void ScrollRectPro::OnDrag(engine::PointerEventData& e) {
  AutoVelocityScrollRect::OnDrag(e);
  if (auto* h = eventHelper.Get()) h->OnDrag(e);
}

void ScrollRectPro::OnEndDrag(engine::PointerEventData& e) {
  AutoVelocityScrollRect::OnEndDrag(e);
  if (auto* h = eventHelper.Get()) h->OnEndDrag(e);
}

void ScrollRectPro::OnPointerClick(engine::PointerEventData& e) {
  if (auto* h = eventHelper.Get()) h->OnPointerClick(e);
}

void ScrollRectPro::OnPointerUp(engine::PointerEventData& e) {
  if (auto* h = eventHelper.Get()) h->OnPointerUp(e);
}

void ScrollRectPro::OnPointerDown(engine::PointerEventData& e) {
  if (auto* h = eventHelper.Get()) h->OnPointerDown(e);
}

// Panels lay their lists out in templates: the scroll rect's own fields.
ENGINE_COMPONENT_FIELDS(ScrollRectPro, "ScrollRectPro", [](engine::FieldList<ScrollRectPro>& f) {
  // Fields go through the scroll rect's getters and setters instead of its members. The helper is
  // not declared here; it is set through Init.
  f.Link("content", &engine::ScrollRect::content, &engine::ScrollRect::SetContent);
  f.Link("viewport", &engine::ScrollRect::viewport, &engine::ScrollRect::SetViewport);
  f.Value("horizontal", &engine::ScrollRect::horizontal, &engine::ScrollRect::SetHorizontal);
  f.Value("vertical", &engine::ScrollRect::vertical, &engine::ScrollRect::SetVertical);
  f.Value("movementType", &engine::ScrollRect::movementType, &engine::ScrollRect::SetMovementType);
  f.Value("inertia", &engine::ScrollRect::inertia, &engine::ScrollRect::SetInertia);
});

}  // namespace Utility
