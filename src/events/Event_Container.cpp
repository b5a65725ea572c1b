#include "events/Event_Container.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

Event_Container::~Event_Container() = default;

void Event_Container::Init(SailingEventType type) {
  EventType = type;
  ++starts;
}

std::unique_ptr<engine::Component> Event_Container::Clone() const { return std::make_unique<Event_Container>(); }

ENGINE_TEMPLATE_COMPONENT(Event_Container, "Event_Container");

}  // namespace Marovia
