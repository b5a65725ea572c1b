#include "ui/deck/ResidentView.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ResidentView::~ResidentView() = default;

ENGINE_COMPONENT_FIELDS(ResidentView, "ResidentView", [](engine::FieldList<ResidentView>&) {});

}  // namespace Marovia
