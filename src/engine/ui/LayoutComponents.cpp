#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRuntime.h"

namespace engine {

void LayoutElement::SetDirty() {
  if (gameObject() && IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutElement::OnDisable() {
  if (UiRuntime::IfExists()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

std::unique_ptr<Component> LayoutElement::Clone() const {
  auto c = std::make_unique<LayoutElement>();
  c->ignoreLayout_ = ignoreLayout_;
  for (int i = 0; i < 2; ++i) {
    c->min_[i] = min_[i];
    c->preferred_[i] = preferred_[i];
    c->flexible_[i] = flexible_[i];
  }
  c->priority_ = priority_;
  return c;
}

void ContentSizeFitter::SetDirty() {
  if (gameObject() && IsActive()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::OnEnable() { SetDirty(); }

void ContentSizeFitter::OnDisable() {
  if (UiRuntime::IfExists()) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
  FitMode mode = fit_[axis];
  if (mode == FitMode::Unconstrained) return;
  RectTransform* rt = rectTransform();
  float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

std::unique_ptr<Component> ContentSizeFitter::Clone() const {
  auto c = std::make_unique<ContentSizeFitter>();
  c->fit_[0] = fit_[0];
  c->fit_[1] = fit_[1];
  return c;
}

}  // namespace engine
