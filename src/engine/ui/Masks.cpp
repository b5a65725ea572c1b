/*
 * Decides whether a screen point may reach the graphics below a mask, and registers the fields of
 * both mask components. Both tests hand the component's own rectangle to RectTransformUtility;
 * RectMask2D also passes its padding.
 */
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/templates/LinkAnchor.h"

namespace engine {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  // A disabled mask must not block input, so it accepts every point.
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera);
}

Mask::~Mask() = default;

ENGINE_COMPONENT_FIELDS(Mask, "Mask", [](FieldList<Mask>& f) {
  f.Value("showMaskGraphic", &Mask::showMaskGraphic, &Mask::SetShowMaskGraphic);
});
ENGINE_LINK_ANCHOR(Mask);

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
  if (!isActiveAndEnabled()) return true;
  return RectTransformUtility::RectangleContainsScreenPoint(rectTransform(), screenPoint, eventCamera, padding_);
}

RectMask2D::~RectMask2D() = default;

// As a static member this can name the private fields directly, where Mask's table goes through
// accessors.
void RectMask2D::DeclareFields(FieldList<RectMask2D>& f) {
  f.Value("padding", &RectMask2D::padding_);
  f.Kept("softness", &RectMask2D::softness_);
}

ENGINE_COMPONENT_FIELDS(RectMask2D, "RectMask2D", &RectMask2D::DeclareFields);
ENGINE_LINK_ANCHOR(RectMask2D);

}  // namespace engine
