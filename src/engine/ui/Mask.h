#pragma once
// Clips the graphics below it to its rectangle (with the shape of its own graphic, which here is
// the rectangle). Raycasts outside the rectangle do not reach the children.
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Mask : public UIBehaviour, public ICanvasRaycastFilter {
 public:
  bool showMaskGraphic() const { return showMaskGraphic_; }
  void SetShowMaskGraphic(bool v) { showMaskGraphic_ = v; }
  bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
  ~Mask() override;

 private:
  bool showMaskGraphic_ = true;
};

}  // namespace engine
