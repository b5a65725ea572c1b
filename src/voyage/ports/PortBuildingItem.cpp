/*
 * Registers the index and the local place as template fields, so a template can set both by name.
 */
#include "voyage/ports/PortBuildingItem.h"

#include "engine/templates/FieldList.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(PortBuildingItem, "PortBuildingItem", [](engine::FieldList<PortBuildingItem>& f) {
  f.Value("ItemIndex", &PortBuildingItem::ItemIndex);
  f.Value("location", &PortBuildingItem::location);
});

PortBuildingItem::~PortBuildingItem() = default;

}  // namespace Marovia
