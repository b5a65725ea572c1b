/*
 * Registers a template component; Clone returns a newly built object and copies nothing from this
 * one.
 */
#include "ui/building/ResidentView.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

ResidentView::~ResidentView() = default;

std::unique_ptr<engine::Component> ResidentView::Clone() const { return std::make_unique<ResidentView>(); }

ENGINE_TEMPLATE_COMPONENT(ResidentView, "ResidentView");

}  // namespace Marovia
