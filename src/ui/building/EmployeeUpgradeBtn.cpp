#include "ui/building/EmployeeUpgradeBtn.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

EmployeeUpgradeBtn::~EmployeeUpgradeBtn() = default;

std::unique_ptr<engine::Component> EmployeeUpgradeBtn::Clone() const { return std::make_unique<EmployeeUpgradeBtn>(); }

ENGINE_TEMPLATE_COMPONENT(EmployeeUpgradeBtn, "EmployeeUpgradeBtn");

}  // namespace Marovia
