#include "ui/building/EmployeeUpgradeBtn.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

EmployeeUpgradeBtn::~EmployeeUpgradeBtn() = default;

ENGINE_COMPONENT_FIELDS(EmployeeUpgradeBtn, "EmployeeUpgradeBtn", [](engine::FieldList<EmployeeUpgradeBtn>&) {});

}  // namespace Marovia
