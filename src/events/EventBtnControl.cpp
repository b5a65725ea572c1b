#include "events/EventBtnControl.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

EventBtnControl::~EventBtnControl() = default;

void EventBtnControl::ShowMaroviaEventUI(int32_t eventType, bool show, bool first) {
  lastShown_ = {eventType, show, first};
  ++showCalls_;
}

ENGINE_TEMPLATE_COMPONENT(EventBtnControl, "EventBtnControl");

}  // namespace Marovia
