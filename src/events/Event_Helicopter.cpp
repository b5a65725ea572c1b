/*
 * Keeps the latest kind given to Init and counts the calls; the component registers with an empty
 * field list.
 */
#include "events/Event_Helicopter.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

Event_Helicopter::~Event_Helicopter() = default;

void Event_Helicopter::Init(SailingEventType type) {
  EventType = type;
  ++starts;
}

ENGINE_COMPONENT_FIELDS(Event_Helicopter, "Event_Helicopter", [](engine::FieldList<Event_Helicopter>&) {});

}  // namespace Marovia
