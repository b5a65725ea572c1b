#pragma once
// The event system's raycaster for scene objects: put on a camera, it turns the pointer's screen
// point into a world point and reports the 2D colliders there whose object's layer is in
// `eventMask` (nearest to the camera first). An event mask of 0 lets nothing be tapped.
#include <vector>

#include "engine/input/BaseRaycaster.h"

namespace engine {

class Physics2DRaycaster : public BaseRaycaster {
 public:
  ~Physics2DRaycaster() override;

  int32_t eventMask() const { return eventMask_; }
  void SetEventMask(int32_t mask) { eventMask_ = mask; }

  void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
  Camera* eventCamera() const override;


 private:
  int32_t eventMask_ = -1;
};

}  // namespace engine
