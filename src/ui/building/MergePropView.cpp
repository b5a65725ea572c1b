/*
 * Ties the view to one building through a handle; a clone starts without a building and needs its
 * own Init.
 */
#include "ui/building/MergePropView.h"

#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/Building.h"

namespace Marovia {

MergePropView::~MergePropView() = default;

void MergePropView::Init(Building* b) { building = engine::Ref<Building>(b); }

std::unique_ptr<engine::Component> MergePropView::Clone() const { return std::make_unique<MergePropView>(); }

ENGINE_TEMPLATE_COMPONENT(MergePropView, "MergePropView");

}  // namespace Marovia
