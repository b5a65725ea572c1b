#include "ui/deck/ServeManualView.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ServeManualView::~ServeManualView() = default;

ENGINE_COMPONENT_FIELDS(ServeManualView, "ServeManualView", [](engine::FieldList<ServeManualView>&) {});

}  // namespace Marovia
