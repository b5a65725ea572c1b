/*
 * Registers a component under its own class name; a clone is a newly built instance, with nothing
 * copied over.
 */
#include "ui/building/ServeManualView.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ServeManualView::~ServeManualView() = default;

std::unique_ptr<engine::Component> ServeManualView::Clone() const { return std::make_unique<ServeManualView>(); }

ENGINE_TEMPLATE_COMPONENT(ServeManualView, "ServeManualView");

}  // namespace Marovia
