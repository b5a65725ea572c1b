#include "voyage/ports/PortBuildingBtnItem.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(PortBuildingBtnItem, "PortBuildingBtnItem", [](engine::FieldList<PortBuildingBtnItem>& f) {
  f.Value("Id", &PortBuildingBtnItem::Id);
  f.Link("tip", &PortBuildingBtnItem::tip);
});

PortBuildingBtnItem::~PortBuildingBtnItem() = default;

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

}  // namespace Marovia
