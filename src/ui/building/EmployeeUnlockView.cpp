#include "ui/building/EmployeeUnlockView.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

EmployeeUnlockView::~EmployeeUnlockView() = default;

ENGINE_COMPONENT_FIELDS(EmployeeUnlockView, "EmployeeUnlockView", [](engine::FieldList<EmployeeUnlockView>&) {});

}  // namespace Marovia
