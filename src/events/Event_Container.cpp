/*
 * Keeps the latest kind given to Init and counts the calls; the component registers with an empty
 * field list.
 */
#include "events/Event_Container.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

Event_Container::~Event_Container() = default;

void Event_Container::Init(SailingEventType type) {
  EventType = type;
  ++starts;
}

ENGINE_COMPONENT_FIELDS(Event_Container, "Event_Container", [](engine::FieldList<Event_Container>&) {});

}  // namespace Marovia
