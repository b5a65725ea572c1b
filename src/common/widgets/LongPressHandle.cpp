#include "common/widgets/LongPressHandle.h"

#include "engine/templates/TemplateRegistry.h"
#include "engine/core/Time.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(LongPressHandle, "LongPressHandle");

void LongPressHandle::OnPointerDown(engine::PointerEventData& /*eventData*/) {
  callSec = 0.0f;
  isPressed = true;
  pressTime = engine::Time::time();
}

void LongPressHandle::OnPointerUp(engine::PointerEventData& /*eventData*/) {
  callSec = 0.0f;
  isPressed = false;
  if (longPressAction) longPressAction(false);
}

void LongPressHandle::Update() {
  if (!longPressAction || !isPressed) return;
  if (engine::Time::time() - pressTime > longPressDuration) {
    callSec += engine::Time::deltaTime();
    if (callSec > longPressCallTime) {
      callSec = 0.0f;
      longPressAction(true);
    }
  }
}

std::unique_ptr<engine::Component> LongPressHandle::Clone() const {
  auto c = std::make_unique<LongPressHandle>();
  c->longPressDuration = longPressDuration;
  c->longPressCallTime = longPressCallTime;
  return c;
}

void LongPressHandle::ReadFields(const engine::ComponentFields& fields) {
  longPressDuration = fields.GetFloat("longPressDuration", longPressDuration);
  longPressCallTime = fields.GetFloat("longPressCallTime", longPressCallTime);
}

}  // namespace Marovia
