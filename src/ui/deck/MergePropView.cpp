#include "ui/deck/MergePropView.h"

#include "engine/templates/FieldList.h"
#include "facilities/core/Building.h"

namespace Marovia {

MergePropView::~MergePropView() = default;

void MergePropView::Init(Building* b) { building = engine::Ref<Building>(b); }

ENGINE_COMPONENT_FIELDS(MergePropView, "MergePropView", [](engine::FieldList<MergePropView>&) {});

}  // namespace Marovia
