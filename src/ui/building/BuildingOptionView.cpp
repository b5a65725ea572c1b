#include "ui/building/BuildingOptionView.h"

#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

BuildingOptionView::~BuildingOptionView() = default;

void BuildingOptionView::Init() { ++initCount_; }

void BuildingOptionView::Refresh() { ++refreshCount_; }

void BuildingOptionView::Focus(std::function<void()> cb) {
  if (cb) cb();
}

ENGINE_COMPONENT_FIELDS(BuildingOptionView, "BuildingOptionView", [](engine::FieldList<BuildingOptionView>& f) {
  f.Value("BId", &BuildingOptionView::BId);
  f.Value("BuildingPos", &BuildingOptionView::BuildingPos);
  f.Link("FocusPoint", &BuildingOptionView::FocusPoint);
});

}  // namespace Marovia
