#pragma once
// Repeats an action while a finger stays down on the object: after longPressDuration seconds of
// game time, once every longPressCallTime seconds (each repeat needs one frame past the
// threshold), with `true`; on release, with `false` (also after a short tap).
#include <functional>

#include "engine/core/MonoBehaviour.h"
#include "engine/templates/ComponentFields.h"
#include "engine/input/EventInterfaces.h"

namespace Marovia {

class LongPressHandle : public engine::MonoBehaviour,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler {
 public:
  float longPressDuration = 0.38f;
  float longPressCallTime = 0.15f;
  bool isPressed = false;
  float pressTime = 0.0f;
  std::function<void(bool)> longPressAction;
  float callSec = 0.0f;

  void SetLongPressAction(std::function<void(bool)> action) { longPressAction = std::move(action); }

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
  void Update() override;
};

}  // namespace Marovia
