#include "ui/deck/LockAreaItemBase.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

LockAreaItemBase::~LockAreaItemBase() = default;

void LockAreaItemBase::Init() { init_ = true; }

ENGINE_COMPONENT_FIELDS(LockAreaItemBase, "LockAreaItemBase", [](engine::FieldList<LockAreaItemBase>&) {});

}  // namespace Marovia
