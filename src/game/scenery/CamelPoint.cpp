/*
 * Registers the waypoint's direction as a component field; CamelCtrl reads it to turn a camel
 * along its route.
 */
#include "game/scenery/CamelPoint.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

CamelPoint::~CamelPoint() = default;

ENGINE_COMPONENT_FIELDS(CamelPoint, "CamelPoint", [](engine::FieldList<CamelPoint>& f) {
  f.Value("camelDir", &CamelPoint::camelDir);
});

}  // namespace Marovia
