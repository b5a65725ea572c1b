#pragma once
// A source of raycast hits for the event system (the UI's GraphicRaycaster; a 2D scene raycaster
// can join the same way). Enabled raycasters take part in EventSystem::RaycastAll.
#include <climits>
#include <vector>

#include "engine/input/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

class BaseRaycaster : public UIBehaviour {
 public:
  virtual void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) = 0;
  // Camera that turns screen points into rays for this raycaster (null: screen space overlay).
  virtual Camera* eventCamera() const = 0;
  // Orders hits of different raycasters: higher first.
  virtual int32_t sortOrderPriority() const { return INT_MIN; }
  virtual int32_t renderOrderPriority() const { return INT_MIN; }
  // Hits of raycasters with the same root compare by depth.
  virtual const BaseRaycaster* rootRaycaster() const { return this; }

  void OnEnable() override;
};

}  // namespace engine
