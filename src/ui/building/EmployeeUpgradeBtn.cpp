/*
 * Draws the upgrade button for a hired member of staff and sends the upgrade request when tapped.
 * Init keeps a shared pointer to the save record, so later calls to ShowTagTip read the level as
 * it stands then. That level picks between the level-up picture, with its red mark, and a
 * top-level picture in the player's language.
 */
#include "ui/building/EmployeeUpgradeBtn.h"

#include <stdexcept>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/Send.h"
#include "game/scene/SpriteMeshRenderer.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/IMissions.h"
#include "runtime/core/Args.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/building/ScaleButton2D.h"

namespace Marovia {

EmployeeUpgradeBtn::~EmployeeUpgradeBtn() = default;

std::type_index EmployeeUpgradeBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void EmployeeUpgradeBtn::Init(std::shared_ptr<EmployeeSaveData> data) {
  employeeSaveData = std::move(data);
  if (ScaleButton2D* b = btn.Get()) {
    engine::Ref<EmployeeUpgradeBtn> self(this);
    b->Init([self] {
      if (EmployeeUpgradeBtn* v = self.Get()) v->UpgradeEmployee();
    });
  }
  if (engine::GameObject* tip = TagTip.Get()) tip->SetActive(false);
  // Has to be set before ShowTagTip, which picks the manager or ordinary picture by it.
  isManager = employeeSaveData && employeeSaveData->EmployeeType == EmployeeType::Manager;
  ShowTagTip();
}

// Redraws the picture and the mark from the record's current level; without a record nothing
// changes.
void EmployeeUpgradeBtn::ShowTagTip() {
  if (!employeeSaveData) return;
  auto* assets = ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
  const EmployeeUpgradeConfig* row = nullptr;
  try {
    if (assets) row = &assets->GetEmployeeUpgradeConfig(employeeSaveData->EId);
  } catch (const std::out_of_range&) {
    row = nullptr;  // no staff row: drawn as at the top level, nothing to buy
  }
  const int32_t lv = employeeSaveData->Lv;
  bool tip = false;
  std::shared_ptr<engine::Sprite> sprite;
  // The level doubles as the index of the next upgrade: at level 2 with a top level of 5 the cost
  // comes from Upgrades[2], while level 5 falls through to the top-level picture. The range test
  // also keeps a negative level from being used as an index.
  if (row && lv >= 0 && lv < row->MaxLv()) {
    sprite = isManager ? managerLvUpSp : normalLvUpSp;
    auto* missions = ThisScope() ? IMissions::In(ThisScope(), false) : nullptr;
    tip = missions && missions->CanShowRedTips() &&
          BuildingManager::I().IsEmployeeUpgradeResEnough(row->Upgrades[static_cast<size_t>(lv)].Consumption).first;
  } else {
    // Only the top-level pictures differ by language; the level-up ones are shared.
    const bool cn = Utils::IsChinese();
    sprite = isManager ? (cn ? managerMaxCnSp : managerMaxEnSp) : (cn ? normalMaxCnSp : normalMaxEnSp);
  }
  if (SpriteMeshRenderer* r = icon.Get()) r->SetTexture(std::move(sprite));
  if (engine::GameObject* t = TagTip.Get()) t->SetActive(tip);
}

// Sends only the employee id; checking and paying for the upgrade are not done here.
void EmployeeUpgradeBtn::UpgradeEmployee() {
  auto* diy = ThisScope() ? ThisScope()->Get<DiyUIExecutor>(false) : nullptr;
  if (diy && employeeSaveData)
    Send(diy, DiyUIMsg::UpgradeEmployee, employeeSaveData->EId);
}

ENGINE_COMPONENT_FIELDS(EmployeeUpgradeBtn, "EmployeeUpgradeBtn", [](engine::FieldList<EmployeeUpgradeBtn>& f) {
  f.Link("btn", &EmployeeUpgradeBtn::btn);
  f.Link("TagTip", &EmployeeUpgradeBtn::TagTip);
  f.Link("icon", &EmployeeUpgradeBtn::icon);
  f.Value("normalLvUpSp", &EmployeeUpgradeBtn::normalLvUpSp);
  f.Value("normalMaxCnSp", &EmployeeUpgradeBtn::normalMaxCnSp);
  f.Value("normalMaxEnSp", &EmployeeUpgradeBtn::normalMaxEnSp);
  f.Value("managerLvUpSp", &EmployeeUpgradeBtn::managerLvUpSp);
  f.Value("managerMaxCnSp", &EmployeeUpgradeBtn::managerMaxCnSp);
  f.Value("managerMaxEnSp", &EmployeeUpgradeBtn::managerMaxEnSp);
});

}  // namespace Marovia
