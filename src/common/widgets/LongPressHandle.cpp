/*
 * A press records its start time, Update counts frame time once the press has lasted long enough,
 * and a release clears the state before reporting it.
 */
#include "common/widgets/LongPressHandle.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/core/Time.h"

namespace Marovia {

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
      // Restarts from zero, dropping the overshoot: with 0.06 s frames and a 0.15 s interval, the
      // call comes on every third frame, 0.18 s apart.
      callSec = 0.0f;
      longPressAction(true);
    }
  }
}

ENGINE_COMPONENT_FIELDS(LongPressHandle, "LongPressHandle", [](engine::FieldList<LongPressHandle>& f) {
  f.Value("longPressDuration", &LongPressHandle::longPressDuration);
  f.Value("longPressCallTime", &LongPressHandle::longPressCallTime);
});

}  // namespace Marovia
