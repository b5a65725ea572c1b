/*
 * Shows one staff member as a card and turns a tap into messages to other panels. Init stores the
 * data, wires the tap and starts SetUp, a task that sets the background, label and button at once,
 * then waits for the skeleton data and starts the idle loop. A tap hides the automation pop-up,
 * requests the upgrade view and switches the staff panel's auto-open flag on. PlayAnimation
 * switches that flag off and disables the button.
 */
#include "ui/staff/EmployeeItem.h"

#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "common/utils/Utils.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/staff/EmployeeAutomationPanel.h"
#include "ui/staff/EmployeeAutomationExecutor.h"
#include "ui/staff/EmployeeAutomationPanelMsg.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/staff/EmployeeInfoPanel.h"
#include "ui/staff/EmployeeInfoPanelMsg.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

using StaffUi::Service;

EmployeeItem::~EmployeeItem() = default;

std::type_index EmployeeItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(EmployeeItem, "EmployeeItem", [](engine::FieldList<EmployeeItem>& f) {
  f.Link("employeeBtn", &EmployeeItem::employeeBtn);
  f.Link("skeletonDataAsset", &EmployeeItem::skeletonDataAsset);
  f.Link("addBtn", &EmployeeItem::addBtn);
  f.Link("automation", &EmployeeItem::automation);
  f.Link("Lv", &EmployeeItem::Lv);
  f.Link("ItemAnimaBg", &EmployeeItem::ItemAnimaBg);
});

bool EmployeeItem::Tappable() const { return employeeBtn && employeeBtn->interactable(); }

// The info is copied, but the building is kept as a plain pointer that the card does not own. A
// null building is accepted and shows the card as not hired.
void EmployeeItem::Init(const EmployeeInfo& info, Building* building) {
  info_ = info;
  building_ = building;
  engine::Ref<EmployeeItem> self(this);
  Utils::OnClick(employeeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->OnEmployeeBtnClick();
  });
  (void)tasks_.Run(SetUp());
}

namespace {
// A plain function, not a lambda in the task: a task's frame must not hold a local type once
// sources compile in batches.
std::shared_ptr<engine::Sprite> AutomationSprite(AssetsManager* assets, const std::string& name) {
  return assets ? assets->GetAutomationUI(name) : nullptr;
}
}  // namespace

// The record is null when the staff member is not hired, when there is no building or when the
// building has no save data; these look the same on the card. Each early return also skips the
// idle loop at the end.
engine::Task<void> EmployeeItem::SetUp() {
  auto* assets = Service<AssetsManager>(thisScope_);
  const EmployeeUpgradeConfig* cfg = StaffUi::UpgradeConfig(assets, info_.EId);
  if (!cfg || cfg->Upgrades.empty()) co_return;
  auto record = building_ && building_->BuildingEmployeeSaveData ? building_->BuildingEmployeeSaveData->GetEmployeeData(info_.EId)
                                                                  : nullptr;
  engine::Ref<engine::skeleton::SkeletonGraphic> sk = skeletonDataAsset;
  if (record) {
    // The row is found by its Lv value instead of computed from the level. If no row carries the
    // saved level, the card is left as it was.
    int32_t index = -1;
    for (size_t i = 0; i < cfg->Upgrades.size(); ++i) {
      if (cfg->Upgrades[i].Lv == record->Lv) {
        index = static_cast<int32_t>(i);
        break;
      }
    }
    if (index < 0) co_return;
    // The last row gives the yellow background, the "Max" label and a button that cannot be
    // tapped. With 10 rows that is index 9.
    const bool last = index == cfg->MaxLv() - 1;
    // Set before the wait, so the card reads right while its appearance loads.
    bgSpName_ = last ? "bg_popup_built_automatic_card_yellow" : "bg_popup_built_automatic_card_blue";
    if (engine::Image* bg = ItemAnimaBg.Get()) bg->SetSprite(AutomationSprite(assets, bgSpName_));
    SetActive(addBtn, false);
    SetActive(automation, true);
    if (engine::Text* t = Lv.Get()) t->SetText(last ? "Max" : "Lv" + std::to_string(record->Lv));
    if (engine::Button* b = employeeBtn.Get()) b->SetInteractable(!last);
    if (assets && sk) {
      auto data = co_await assets->GetEmployeeSkData(cfg->EType, cfg->Upgrades[static_cast<size_t>(index)].SkName);
      // The graphic can disappear during the wait, so the Ref is tested again before use. If the
      // data came back null, the old skeleton stays but the colour and loop are still set.
      if (!sk) co_return;
      if (data) sk->SetSkeletonDataAsset(data);
      // White removes the UnhiredTint that an earlier set-up may have left before the hire.
      sk->SetColor(engine::Color::white);
    }
  } else {
    if (engine::Button* b = employeeBtn.Get()) b->SetInteractable(true);
    bgSpName_ = "bg_popup_built_automatic_card_gray";
    if (engine::Image* bg = ItemAnimaBg.Get()) bg->SetSprite(AutomationSprite(assets, bgSpName_));
    SetActive(addBtn, true);
    SetActive(automation, false);
    if (assets && sk) {
      // A staff member not yet hired is shown with the first row's appearance, darkened by the
      // tint below.
      auto data = co_await assets->GetEmployeeSkData(cfg->EType, cfg->Upgrades.front().SkName);
      if (!sk) co_return;
      if (data) sk->SetSkeletonDataAsset(data);
      sk->SetColor({UnhiredTint[0], UnhiredTint[1], UnhiredTint[2], UnhiredTint[3]});
    }
  }
  PlayLoop(StaffUi::IdleAnimName(cfg->EType));
}

// Does nothing until skeleton data is set, so SetUp calls it after the load. The graphic is
// initialised again before its animation state is read, so the loop starts on the data now
// assigned; the state is still tested for null.
void EmployeeItem::PlayLoop(const std::string& anim) {
  engine::skeleton::SkeletonGraphic* sk = skeletonDataAsset.Get();
  if (!sk || !sk->skeletonDataAsset()) return;
  sk->Initialize(true);
  if (sk->AnimationState()) sk->AnimationState()->SetAnimation(0, anim, true);
}

void EmployeeItem::PlayAnimation() {
  if (auto* staff = Service<EmployeeInfoExecutor>(thisScope_)) {
    Send(staff, EmployeeInfoPanelMsg::AutoEmployeeOpen, false);
  }
  // The button stays disabled until SetUp runs again for a card below the last level or not hired.
  if (engine::Button* b = employeeBtn.Get()) b->SetInteractable(false);
  PlayLoop("front_handsup");
}

// The pop-up is told to hide before the upgrade view is requested. The flag sent last ends up in
// EmployeeInfoPanel's autoOpen, and PlayAnimation sends the opposite value.
void EmployeeItem::OnEmployeeBtnClick() {
  Send(Service<EmployeeAutomationExecutor>(thisScope_), EmployeeAutomationPanelMsg::InvokeHidePanel);
  if (auto* diy = Service<DiyUIExecutor>(thisScope_)) {
    Send(diy, DiyUIMsg::UpgradeEmployee, info_.EId);
  }
  if (auto* staff = Service<EmployeeInfoExecutor>(thisScope_)) {
    Send(staff, EmployeeInfoPanelMsg::AutoEmployeeOpen, true);
  }
}

}  // namespace Marovia
