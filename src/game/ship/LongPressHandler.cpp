/*
 * Times a press frame by frame: pointer down starts the count, Update adds to it, and a release,
 * Reset or the threshold ends it.
 */
#include "game/ship/LongPressHandler.h"

#include "engine/core/Time.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

LongPressHandler::~LongPressHandler() = default;

void LongPressHandler::OnPointerDown(engine::PointerEventData&) {
  _isPointerDown = true;
  _pointerDownTimer = 0.0f;
}

void LongPressHandler::OnPointerUp(engine::PointerEventData&) { Reset(); }

void LongPressHandler::Reset() {
  _isPointerDown = false;
  _pointerDownTimer = 0.0f;
}

void LongPressHandler::Update() {
  if (!_isPointerDown) return;
  // The report comes in the first frame at or past the threshold: with 1 s and frames of 0.3 s it
  // comes at 1.2 s.
  _pointerDownTimer += engine::Time::deltaTime();
  if (_pointerDownTimer >= longPressThreshold) {
    // Reset first: holding on does not repeat it.
    Reset();
    if (OnLongPress) OnLongPress();
  }
}

ENGINE_COMPONENT_FIELDS(LongPressHandler, "LongPressHandler", [](engine::FieldList<LongPressHandler>& f) {
  f.Value("longPressThreshold", &LongPressHandler::longPressThreshold);
});

}  // namespace Marovia
