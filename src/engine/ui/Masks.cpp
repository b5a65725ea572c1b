#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

std::unique_ptr<Component> Mask::Clone() const {
  auto c = std::make_unique<Mask>();
  c->showMaskGraphic_ = showMaskGraphic_;
  return c;
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera, padding_);
}

std::unique_ptr<Component> RectMask2D::Clone() const {
  auto c = std::make_unique<RectMask2D>();
  c->padding_ = padding_;
  c->softness_ = softness_;
  return c;
}

}  // namespace engine
