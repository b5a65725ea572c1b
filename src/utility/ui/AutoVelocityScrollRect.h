#pragma once
// A scroll rect whose fling after a fast vertical drag is measured since the drag last changed
// direction (twice the mean speed of that stretch), whose deceleration is always 0.135, and whose
// content goes back to the origin if its vertical position ever stops being a number.
#include <cstdint>

#include "engine/math/Vector3.h"
#include "engine/ui/ScrollRect.h"

namespace Utility {

class AutoVelocityScrollRect : public engine::ScrollRect {
 public:
  static constexpr float dragLimit = 10.0f;

  void Awake() override;
  void Update() override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  bool isDrag = false;
  float _lastTime = 0.0f;
  engine::Vector3 _lastPos;
  // -1 none, 1 upwards, 0 downwards.
  int32_t _lastForward = -1;
};

}  // namespace Utility
