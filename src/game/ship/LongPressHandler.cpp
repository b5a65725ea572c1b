#include "game/ship/LongPressHandler.h"

#include "engine/core/Time.h"
#include "engine/templates/ComponentFields.h"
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
  _pointerDownTimer += engine::Time::deltaTime();
  if (_pointerDownTimer >= longPressThreshold) {
    // Reset first: holding on does not repeat it.
    Reset();
    if (OnLongPress) OnLongPress();
  }
}

void LongPressHandler::ReadFields(const engine::ComponentFields& f) {
  longPressThreshold = f.GetFloat("longPressThreshold", 1.0f);
}

std::unique_ptr<engine::Component> LongPressHandler::Clone() const {
  auto c = std::make_unique<LongPressHandler>();
  c->longPressThreshold = longPressThreshold;
  return c;
}

ENGINE_TEMPLATE_COMPONENT(LongPressHandler, "LongPressHandler");

}  // namespace Marovia
