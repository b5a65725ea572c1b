/*
 * Exposes AreaID as a template value, which LockAreaItemBase::Init reads to register the item
 * under its area.
 */
#include "ui/deck/LockAreaItem.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

LockAreaItem::~LockAreaItem() = default;

ENGINE_COMPONENT_FIELDS(LockAreaItem, "LockAreaItem", [](engine::FieldList<LockAreaItem>& f) {
  f.Value("AreaID", &LockAreaItem::AreaID);
});

}  // namespace Marovia
