#include "ui/building/BuildingOptionView.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

BuildingOptionView::~BuildingOptionView() = default;

void BuildingOptionView::Init() { ++initCount_; }

void BuildingOptionView::Refresh() { ++refreshCount_; }

void BuildingOptionView::Focus(std::function<void()> cb) {
  if (cb) cb();
}

void BuildingOptionView::ReadFields(const engine::ComponentFields& f) {
  BId = f.GetInt("BId", BId);
  BuildingPos = f.GetVector3("BuildingPos", BuildingPos);
  f.Reference("FocusPoint", FocusPoint);
}

std::unique_ptr<engine::Component> BuildingOptionView::Clone() const {
  auto c = std::make_unique<BuildingOptionView>();
  c->BId = BId;
  c->BuildingPos = BuildingPos;
  c->FocusPoint = FocusPoint;
  return c;
}

ENGINE_TEMPLATE_COMPONENT(BuildingOptionView, "BuildingOptionView");

}  // namespace Marovia
