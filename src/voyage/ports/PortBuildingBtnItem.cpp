/*
 * Exposes the button's fields to templates and routes a tap to the stored action. The listener is
 * attached once and calls OnClick, which looks up the action at the moment of the tap.
 */
#include "voyage/ports/PortBuildingBtnItem.h"

#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "ui/building/ScaleButton2D.h"

namespace Marovia {

ENGINE_COMPONENT_FIELDS(PortBuildingBtnItem, "PortBuildingBtnItem", [](engine::FieldList<PortBuildingBtnItem>& f) {
  f.Value("Id", &PortBuildingBtnItem::Id);
  f.Link("tip", &PortBuildingBtnItem::tip);
  f.Link("buildBtn", &PortBuildingBtnItem::buildBtn);
});

PortBuildingBtnItem::~PortBuildingBtnItem() = default;

void PortBuildingBtnItem::Init(std::function<void()> action) {
  // The action is replaced before the bound check, so a repeated Init changes what a tap does
  // without adding a second listener.
  action_ = std::move(action);
  if (buttonBound_) return;
  engine::Ref<PortBuildingBtnItem> self(this);
  // The slot sits in the scene: its tap comes through the world button when the template gives one.
  ScaleButton2D* world = buildBtn.Get() ? buildBtn.Get() : gameObject()->GetComponent<ScaleButton2D>();
  if (world) {
    world->Init([self] {
      if (self) self->OnClick();
    });
    buttonBound_ = true;
    return;
  }
  if (auto* button = gameObject()->GetComponent<engine::Button>()) {
    button->onClick().AddListener([self] {
      if (self) self->OnClick();
    });
    // When neither kind of button is found the flag stays false, and the next Init searches again.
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
