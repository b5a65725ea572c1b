#include "events/Event_Helicopter.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

Event_Helicopter::~Event_Helicopter() = default;

void Event_Helicopter::Init(SailingEventType type) {
  EventType = type;
  ++starts;
}

std::unique_ptr<engine::Component> Event_Helicopter::Clone() const { return std::make_unique<Event_Helicopter>(); }

ENGINE_TEMPLATE_COMPONENT(Event_Helicopter, "Event_Helicopter");

}  // namespace Marovia
