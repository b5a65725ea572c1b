/*
 * Binds the staff panel's fields to its template, cleans up when the panel hides or is destroyed,
 * and sets up the executor that opens it. OnHide stops the running tweens, drops the
 * staff-property subscription, opens the automation pop-up if that was requested, and releases the
 * skeleton data still on the panel's list, before handing over to the base class. The back key
 * reaches the panel as a message sent by the executor.
 */
#include "ui/staff/EmployeeInfoPanel.h"
#include "framework/scope/Send.h"
#include "ui/staff/EmployeeInfoPanelMsg.h"
#include "ui/staff/EmployeeInfoPanelParts.h"
#include <algorithm>
#include <cmath>

#include "common/managers/PropertyAnimaManager.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/AttributesInfoItem.h"
#include "ui/staff/EmployeeAutomationExecutor.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/staff/EmployeeInfoExecutor.h"
#include "ui/staff/EmployeeUpgradeCostView.h"
#include "ui/staff/StaffUi.h"
#include "ui/hud/UICommon.h"

namespace Marovia {

EmployeeInfoPanel::~EmployeeInfoPanel() = default;

ENGINE_COMPONENT_FIELDS(EmployeeInfoPanel, "EmployeeInfoPanel", [](engine::FieldList<EmployeeInfoPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("bgMask", &EmployeeInfoPanel::bgMask);
  f.Link("nameText", &EmployeeInfoPanel::nameText);
  f.Link("lvText", &EmployeeInfoPanel::lvText);
  f.Link("skillDesText", &EmployeeInfoPanel::skillDesText);
  f.Link("salesmanDesText", &EmployeeInfoPanel::salesmanDesText);
  f.Link("attributeDes", &EmployeeInfoPanel::attributeDes);
  f.Link("attributeLine", &EmployeeInfoPanel::attributeLine);
  f.Link("attributeIconText", &EmployeeInfoPanel::attributeIconText);
  f.Link("attributeNameText", &EmployeeInfoPanel::attributeNameText);
  f.Link("curValueText", &EmployeeInfoPanel::curValueText);
  f.Link("arrowImg", &EmployeeInfoPanel::arrowImg);
  f.Link("nextValueText", &EmployeeInfoPanel::nextValueText);
  f.Link("attributesInfoItem", &EmployeeInfoPanel::attributesInfoItem);
  f.Link("priceLayout", &EmployeeInfoPanel::priceLayout);
  f.Link("priceCon", &EmployeeInfoPanel::priceCon);
  f.Link("maxLvMark", &EmployeeInfoPanel::maxLvMark);
  f.Link("actionBtn", &EmployeeInfoPanel::actionBtn);
  f.Link("actionBtnBg", &EmployeeInfoPanel::actionBtnBg);
  f.Link("actionBtnIcon", &EmployeeInfoPanel::actionBtnIcon);
  f.Link("actionBtnText", &EmployeeInfoPanel::actionBtnText);
  f.Link("leftArrow", &EmployeeInfoPanel::leftArrow);
  f.Link("rightArrow", &EmployeeInfoPanel::rightArrow);
  f.Link("lockTipBg", &EmployeeInfoPanel::lockTipBg);
  f.Link("lockTipText", &EmployeeInfoPanel::lockTipText);
  f.Link("lockIcon", &EmployeeInfoPanel::lockIcon);
  // This field and previePointToggles are vectors, so one link covers a whole list. Both are
  // indexed by preview stage, 0 to 2, so the order of their entries matters.
  f.Link("employeeAnima", &EmployeeInfoPanel::employeeAnima);
  f.Link("previePointToggles", &EmployeeInfoPanel::previePointToggles);
  f.Link("levelUpBack", &EmployeeInfoPanel::levelUpBack);
  f.Link("levelUpFront", &EmployeeInfoPanel::levelUpFront);
  f.Link("closeBtn", &EmployeeInfoPanel::closeBtn);
  f.Link("empCountText", &EmployeeInfoPanel::empCountText);
  f.Link("empIcon", &EmployeeInfoPanel::empIcon);
  f.Link("empBtn", &EmployeeInfoPanel::empBtn);
  f.Link("costViewObj", &EmployeeInfoPanel::costViewObj);
  f.Link("moneyBtn", &EmployeeInfoPanel::moneyBtn);
  f.Link("diamondBtn", &EmployeeInfoPanel::diamondBtn);
  f.Link("lightBar", &EmployeeInfoPanel::lightBar);
  f.Value("showAnimDua", &EmployeeInfoPanel::showAnimDua);
});

engine::RectTransform* EmployeeInfoPanel::GetEmpBtn() const { return empBtn.Get(); }

void EmployeeInfoPanel::OnHide() {
  // The slide sequence is created with auto-kill off and so outlives its own end. It has to be
  // killed here, or its callbacks could still fire for a hidden panel.
  if (showSeq_) {
    showSeq_->Kill();
    showSeq_.reset();
  }
  if (upLevelSeq_) {
    upLevelSeq_->Kill();
    upLevelSeq_.reset();
  }
  PropertyAnimaManager::I().RemoveEmpPropertyChanged({this, "RefreshEmpText"});
  if (autoOpen) {
    // Cleared before the pop-up is shown, so a second OnHide does not open it again.
    autoOpen = false;
    if (auto* automation = Service<EmployeeAutomationExecutor>(ThisScope)) automation->Show(sys::MakeArgs(building, false));
  }
  if (assets_) {
    // The names are kept in a set, so a skeleton shared by several stages is released once.
    // Clearing the set afterwards keeps a repeated hide from releasing the same data twice.
    for (const std::string& name : notLoadedEmployeeSkNames) assets_->ReleaseEmployeeSkData(name);
  }
  notLoadedEmployeeSkNames.clear();
  // The base class goes last, since the steps above still use ThisScope and building.
  UIPanel::OnHide();
}

void EmployeeInfoPanel::OnDestroy() {
  // Repeats the removal done in OnHide, for a panel that is destroyed without having been hidden.
  // The owner and name must be the same pair in both places.
  PropertyAnimaManager::I().RemoveEmpPropertyChanged({this, "RefreshEmpText"});
  UIPanel::OnDestroy();
}

EmployeeInfoExecutor::EmployeeInfoExecutor() {
  // Set at construction, so the mode and the path are in place before Show is first called.
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
EmployeeInfoExecutor::~EmployeeInfoExecutor() = default;
const sys::TypeInfo& EmployeeInfoExecutor::PanelType() const { return sys::TypeOf<EmployeeInfoPanel>(); }

bool EmployeeInfoExecutor::Escape() {
  if (!ITutorialGuide::Runs(ThisScope())) Send(this, EmployeeInfoPanelMsg::InvokeHidePanel);
  return true;
}

}  // namespace Marovia
