/*
 * Draws one staff member of a facility cell and routes a tap on its buttons. Init stores the
 * facility and staff records and sets up either the hired look, with level and upgrade button, or
 * the unhired look, with the hire button. Both buttons share OnEmployeeBtnClick, which hides the
 * overview and then chooses by facility kind: service counters open a lobby-manager pop-up, other
 * facilities open the staff page of the DIY panel. The life scope must be set before Init, since
 * sprites are fetched through it.
 */
#include "ui/staff/EmployeeManagementItem.h"

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/StaffOverviewRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/ServiceCenterBase.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "data/services/ITutorialGuide.h"
#include "ui/UiShown.h"
#include "ui/building/BuildingAttributes.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/staff/BuyLobbyMgrUIExecutor.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/staff/EmployeeManagementPanel.h"
#include "ui/staff/EmployeeManagementPanelMsg.h"
#include "ui/staff/EmployeeManagementUIExecutor.h"
#include "ui/staff/LobbyMgrUpgradeUIExecutor.h"
#include "ui/staff/StaffUi.h"
#include "voyage/lobby/LobbyManager.h"

namespace Marovia {

using StaffUi::Service;

namespace {

// Accepts a null text, so callers can pass an unlinked field straight in.
void SetTextColor(engine::Text* t, const char* hex) {
  if (t) t->SetColor(Utils::GetColor(hex));
}
}  // namespace

EmployeeManagementItem::~EmployeeManagementItem() = default;

std::type_index EmployeeManagementItem::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(EmployeeManagementItem, "EmployeeManagementItem", [](engine::FieldList<EmployeeManagementItem>& f) {
  f.Link("lockCon", &EmployeeManagementItem::lockCon);
  f.Link("unlockCon", &EmployeeManagementItem::unlockCon);
  f.Link("unlockBtnTips", &EmployeeManagementItem::unlockBtnTips);
  f.Link("pointNormal", &EmployeeManagementItem::pointNormal);
  f.Link("pointLight", &EmployeeManagementItem::pointLight);
  f.Link("nameText", &EmployeeManagementItem::nameText);
  f.Link("lvText", &EmployeeManagementItem::lvText);
  f.Link("upgradeBtnText", &EmployeeManagementItem::upgradeBtnText);
  f.Link("unlockBtn", &EmployeeManagementItem::unlockBtn);
  f.Link("upgradeBtn", &EmployeeManagementItem::upgradeBtn);
  f.Link("headImg", &EmployeeManagementItem::headImg);
  f.Link("upgradeBtnBg", &EmployeeManagementItem::upgradeBtnBg);
  f.Link("unlockBtnShiny", &EmployeeManagementItem::unlockBtnShiny);
  f.Link("upgradeBtnShiny", &EmployeeManagementItem::upgradeBtnShiny);
  f.Link("lineRect", &EmployeeManagementItem::lineRect);
});

void EmployeeManagementItem::Init(std::shared_ptr<EmployeeManagementBuildingDetail> building,
                                  std::shared_ptr<EmployeeManagementEmployeeDetail> employee, int32_t index) {
  building_ = std::move(building);
  employee_ = std::move(employee);
  // The records are already replaced at this point, so after a null employee the looks stay as
  // they were and OnEmployeeBtnClick returns early.
  if (!employee_) return;
  const EmployeeManagementEmployeeDetail& e = *employee_;
  auto* assets = Service<AssetsManager>(thisScope_);
  SetActive(unlockCon, e.IsRecruited);
  SetActive(lockCon, !e.IsRecruited);
  if (engine::Text* t = nameText.Get()) t->SetText(e.Name);
  // Items are reused from a pool, so the name from the previous staff member is cleared. It stays
  // empty for unhired staff and for staff at maximum level, where no upgrade background is chosen.
  upgradeBgSpName_.clear();
  if (e.IsRecruited) {
    if (engine::Image* head = headImg.Get(); head && assets) head->SetSprite(assets->GetEmployeeHeadSprite(e.HeadSpName));
    // At maximum level there is nothing to upgrade: the level text becomes a fixed label in red,
    // the shine is off and the button offers a check instead.
    if (e.IsMaxLv) {
      if (engine::Text* t = lvText.Get()) t->SetText(StaffUi::Localised("Diy_des_max"));
      SetTextColor(lvText.Get(), LvTextRedColor);
      SetActive(upgradeBtnShiny, false);
      if (engine::Text* t = upgradeBtnText.Get()) t->SetText(StaffUi::Localised("Staff_button_check"));
    } else {
      if (engine::Text* t = lvText.Get()) t->SetText(StaffUi::LocalisedFormat("Map_des_grade", sys::MakeArgs(e.Lv)));
      SetTextColor(lvText.Get(), LvTextGreenColor);
      // EnoughUpdate decides three things together: when true the button is yellow, reads as
      // upgrade and shines; when false it is green, reads as check and does not shine.
      upgradeBgSpName_ = e.EnoughUpdate ? "btn_yellow" : "btn_green";
      if (engine::Image* bg = upgradeBtnBg.Get(); bg && assets) bg->SetSprite(assets->GetCommonSprite(upgradeBgSpName_));
      if (engine::Text* t = upgradeBtnText.Get()) t->SetText(StaffUi::Localised(e.EnoughUpdate ? "Diy_des_upgrade" : "Staff_button_check"));
      SetActive(upgradeBtnShiny, e.EnoughUpdate);
    }
    SetTextColor(nameText.Get(), NameTextUnlockColor);
  } else {
    SetActive(unlockBtnTips, e.RedDot);
    SetActive(unlockBtnShiny, e.RedDot);
    if (engine::Text* t = lvText.Get()) t->SetText(StaffUi::Localised("Staff_des_unemployed"));
    SetTextColor(lvText.Get(), LvTextBlueColor);
    SetTextColor(nameText.Get(), NameTextLockColor);
  }
  if (!e.IsManager) {
    if (engine::RectTransform* line = lineRect.Get()) line->SetSizeDelta({line->sizeDelta().x, index == 1 ? 97.0f : 168.0f});
    SetActive(pointLight, e.IsRecruited);
    SetActive(pointNormal, !e.IsRecruited);
  }
  engine::Ref<EmployeeManagementItem> self(this);
  // One handler serves both buttons, since the tap reads IsRecruited from the record at that
  // moment to tell hiring from upgrading.
  for (engine::Button* b : {unlockBtn.Get(), upgradeBtn.Get()}) {
    Utils::OnClick(b, [self] {
      if (auto* p = self.Get()) p->OnEmployeeBtnClick();
    });
  }
}

void EmployeeManagementItem::OnEmployeeBtnClick() {
  if (!building_ || !employee_) return;
  Vosk::ILifeScope* scope = thisScope_;
  // The item holds no reference to the panel, so the hide request goes to the executor found in
  // the scope. It is sent before the next panel is opened.
  Send(Service<EmployeeManagementUIExecutor>(scope), EmployeeManagementPanelMsg::InvokeHidePanel);
  const BuildingConfig* config = BuildingManager::I().GetBuildingInfo(building_->BId);
  Building* facility = building_->Building.Get();
  // A facility without a config record is not treated as a service counter and takes the staff
  // page route below.
  if (config && config->Tag == BuildingTag::ServiceCounter) {
    // The cast gives null when the facility object does not exist or is of another kind. The save
    // record is null as well without a LobbyManager, and the pop-up is shown with whatever was
    // found.
    auto* center = dynamic_cast<ServiceCenterBase*>(facility);
    auto* lobby = Service<LobbyManager>(scope);
    LobbyMgrSaveData* record = lobby ? lobby->GetLobbyMgrSaveData(building_->FloorId) : nullptr;
    if (auto* view = MaroviaManager::I().GetBuildingOptionView(building_->BId)) view->Focus(nullptr);
    const sys::Args args = sys::MakeArgs(center, record);
    // Both pop-ups receive the same two arguments; a manager already hired goes to the upgrade,
    // one not yet hired to the purchase.
    if (employee_->IsRecruited) {
      if (auto* upgrade = Service<LobbyMgrUpgradeUIExecutor>(scope)) upgrade->Show(args);
    } else {
      if (auto* buy = Service<BuyLobbyMgrUIExecutor>(scope)) buy->Show(args);
    }
    return;
  }
  auto* diy = Service<DiyUIExecutor>(scope);
  if (diy) {
    // The DIY panel is shown first and then told, in turn, which facility to enter, which staff
    // member is meant and which page to open.
    diy->Show({});
    Send(diy, DiyUIMsg::EnterUpgrade, building_->BId);
    Send(diy, DiyUIMsg::UnlockEmployee, employee_->EId);
    Send(diy, DiyUIMsg::ShowBuildingAttributesView, BuildingAttributes::EmployeeAttributes);
  }
  // Only this route reports the tutorial step, as the service counter branch has already returned.
  // It is reported even if no DIY executor was found.
  if (auto* tutorial = ITutorialGuide::In(scope)) tutorial->RecruitEmployeeStep5();
}

}  // namespace Marovia
