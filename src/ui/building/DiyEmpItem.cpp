/*
 * Fills one staff card from two sources: the building's staff save data tells whether the employee
 * is hired and at what level, and the upgrade configuration supplies the name, the head picture
 * and the last level. Init does all the drawing in one pass and then binds the tap, which sends
 * UpgradeEmployee with the stored id. The tap is bound for hired and vacant seats alike.
 */
#include "ui/building/DiyEmpItem.h"

#include <string>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

DiyEmpItem::~DiyEmpItem() = default;

std::type_index DiyEmpItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void DiyEmpItem::DeclareFields(engine::FieldList<DiyEmpItem>& f) {
  f.Link("empBg", &DiyEmpItem::empBg);
  f.Link("empIcon", &DiyEmpItem::empIcon);
  f.Link("empName", &DiyEmpItem::empName);
  f.Link("empLv", &DiyEmpItem::empLv);
  f.Link("itemBtn", &DiyEmpItem::itemBtn);
}

ENGINE_COMPONENT_FIELDS(DiyEmpItem, "DiyEmpItem", &DiyEmpItem::DeclareFields);

void DiyEmpItem::Init(const EmployeeInfo& employeeInfo, Building* building) {
  _eId = employeeInfo.EId;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  const auto* staff = building ? building->BuildingEmployeeSaveData.get() : nullptr;
  // No record means the seat is vacant; a missing building or missing staff data gives the same
  // result.
  const auto record = staff ? staff->GetEmployeeData(_eId) : nullptr;
  const bool hired = record != nullptr;
  const EmployeeUpgradeConfig* upgrade = assets ? &assets->GetEmployeeUpgradeConfig(_eId) : nullptr;
  if (engine::Text* t = empName.Get()) t->SetText(upgrade ? HudText::Get(upgrade->NameKey) : std::string());
  // Set in both directions, so a card reused for a vacant seat doesn't keep the previous head.
  if (engine::Image* head = empIcon.Get()) head->gameObject()->SetActive(hired);
  if (hired) {
    if (engine::Image* bg = empBg.Get(); bg && assets) bg->SetSprite(assets->GetCommonSprite(HiredBg));
    const EmployeeUpgradeInfo* row = nullptr;
    if (upgrade) {
      for (const EmployeeUpgradeInfo& info : upgrade->Upgrades) {
        // The search doesn't stop at a match, so if two rows carried the same level the later one
        // would be used. With no match the head sprite is left unchanged.
        if (info.Lv == record->Lv) row = &info;
      }
    }
    if (engine::Image* head = empIcon.Get(); head && assets && row) head->SetSprite(assets->GetEmployeeHeadSprite(row->Head));
    // Comparing addresses asks whether the matched row is the final one. A non-null row also
    // proves the list isn't empty, which back() requires. With rows for levels 1 to 3, level 3
    // shows Max and level 2 shows Lv2.
    const bool last = upgrade && row && row == &upgrade->Upgrades.back();
    if (engine::Text* t = empLv.Get()) {
      t->SetText(last ? "<color=#BC3400>Max</color>" : "<color=#13A814>Lv" + std::to_string(record->Lv) + "</color>");
    }
  } else {
    // The empty seat is a picture of the decoration UI atlas, not of the building kind's own.
    if (engine::Image* bg = empBg.Get(); bg && assets) bg->SetSprite(assets->LoadDIYUIAtlas(EmptyBg));
    if (engine::Text* t = empLv.Get()) t->SetText("<color=#523C23>" + HudText::Get("Passenger_des_vacant") + "</color>");
  }
  engine::Ref<DiyEmpItem> self(this);
  Utils::OnClick(itemBtn.Get(), [self] {
    DiyEmpItem* item = self.Get();
    auto* diy = item && item->ThisScope() ? item->ThisScope()->Get<DiyUIExecutor>(false) : nullptr;
    Send(diy, DiyUIMsg::UpgradeEmployee, item->_eId);
  });
}

}  // namespace Marovia
