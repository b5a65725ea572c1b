/*
 * Registers a template component that notes its Init in a flag; Clone makes a fresh object and
 * copies no state into it.
 */
#include "ui/building/LockAreaItemBase.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

LockAreaItemBase::~LockAreaItemBase() = default;

void LockAreaItemBase::Init() { init_ = true; }

std::unique_ptr<engine::Component> LockAreaItemBase::Clone() const { return std::make_unique<LockAreaItemBase>(); }

ENGINE_TEMPLATE_COMPONENT(LockAreaItemBase, "LockAreaItemBase");

}  // namespace Marovia
