#include "voyage/ports/PortBuildingItem.h"

#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(PortBuildingItem, "PortBuildingItem");

PortBuildingItem::~PortBuildingItem() = default;

std::unique_ptr<engine::Component> PortBuildingItem::Clone() const {
  auto c = std::make_unique<PortBuildingItem>();
  c->ItemIndex = ItemIndex;
  c->location = location;
  return c;
}

void PortBuildingItem::ReadFields(const engine::ComponentFields& f) {
  ItemIndex = f.GetInt("ItemIndex");
  location = f.GetVector3("location");
}

}  // namespace Marovia
