/*
 * Keeps an area id that ReadFields takes from the template and Clone carries over to the copy.
 */
#include "ui/building/LockAreaItem.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

LockAreaItem::~LockAreaItem() = default;

// A template without the field leaves the current id as it is.
void LockAreaItem::ReadFields(const engine::ComponentFields& f) { AreaID = f.GetInt("AreaID", AreaID); }

std::unique_ptr<engine::Component> LockAreaItem::Clone() const {
  auto c = std::make_unique<LockAreaItem>();
  c->AreaID = AreaID;
  return c;
}

ENGINE_TEMPLATE_COMPONENT(LockAreaItem, "LockAreaItem");

}  // namespace Marovia
