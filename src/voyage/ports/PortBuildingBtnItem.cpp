#include "voyage/ports/PortBuildingBtnItem.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/ui/Button.h"

namespace Marovia {

ENGINE_TEMPLATE_COMPONENT(PortBuildingBtnItem, "PortBuildingBtnItem");

PortBuildingBtnItem::~PortBuildingBtnItem() = default;

std::unique_ptr<engine::Component> PortBuildingBtnItem::Clone() const {
  auto c = std::make_unique<PortBuildingBtnItem>();
  c->Id = Id;
  c->tip = tip;
  return c;
}

void PortBuildingBtnItem::Init(std::function<void()> action) {
  action_ = std::move(action);
  if (buttonBound_) return;
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    engine::Ref<PortBuildingBtnItem> self(this);
    button->onClick().AddListener([self] {
      if (self) self->OnClick();
    });
    buttonBound_ = true;
  }
}

void PortBuildingBtnItem::OnClick() {
  if (action_) action_();
}

void PortBuildingBtnItem::ShowTip(bool isShow) {
  tipShown_ = isShow;
  if (tip) tip->SetActive(isShow);
}

void PortBuildingBtnItem::ReadFields(const engine::ComponentFields& f) {
  Id = f.GetInt("Id");
  f.Reference("tip", tip);
}

}  // namespace Marovia
