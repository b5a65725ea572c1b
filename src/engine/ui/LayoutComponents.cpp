/*
 * Connects two layout components to the field registration and to the rebuild queue. The setters
 * named in the tables are the ones a field write goes through, so a written LayoutElement field
 * marks the layout dirty as a call from code does. A LayoutElement only reports sizes, while a
 * ContentSizeFitter reads the resolved sizes back and resizes its own rectangle during the
 * rebuild.
 */
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

ENGINE_COMPONENT_FIELDS(LayoutElement, "LayoutElement", [](FieldList<LayoutElement>& f) {
  f.Value("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout);
  f.Value("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth);
  f.Value("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight);
  f.Value("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth);
  f.Value("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight);
  f.Value("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth);
  f.Value("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight);
  f.Value("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);
});
ENGINE_LINK_ANCHOR(LayoutElement);

ENGINE_COMPONENT_FIELDS(ContentSizeFitter, "ContentSizeFitter", [](FieldList<ContentSizeFitter>& f) {
  f.Value("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit);
  f.Value("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);
});
ENGINE_LINK_ANCHOR(ContentSizeFitter);

// Setters can run before the component sits on an object or while it is inactive. Nothing is
// marked then, and OnEnable marks the layout later.
void LayoutElement::SetDirty() {
  if (gameObject() && IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Skips IsActive, since the layout must be redone precisely because this element stops counting.
// The registry check keeps a teardown from marking anything once the runtime is gone.
void LayoutElement::OnDisable() {
  if (UiRuntime::IfExists()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::SetDirty() {
  if (gameObject() && IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnEnable() { SetDirty(); }

void ContentSizeFitter::OnDisable() {
  if (UiRuntime::IfExists()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Axis 0 is horizontal and 1 is vertical, for fit_ as well as for LayoutUtility. An unconstrained
// axis keeps the size it has.
void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  FitMode mode = fit_[axis];
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = rectTransform();
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
