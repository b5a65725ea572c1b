#include "ui/building/EmployeeUnlockView.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

EmployeeUnlockView::~EmployeeUnlockView() = default;

std::unique_ptr<engine::Component> EmployeeUnlockView::Clone() const { return std::make_unique<EmployeeUnlockView>(); }

ENGINE_TEMPLATE_COMPONENT(EmployeeUnlockView, "EmployeeUnlockView");

}  // namespace Marovia
