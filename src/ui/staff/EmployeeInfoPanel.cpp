#include "ui/staff/EmployeeInfoPanel.h"
#include "ui/staff/EmployeeInfoPanelParts.h"

#include <algorithm>
#include <cmath>

#include "common/managers/PropertyAnimaManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/ui/UISystem.h"
#include "online/track/TrackManager.h"
#include "store/shop/ShopExecutors.h"
#include "tutorial/TutorialManager.h"
#include "ui/building/AttributesInfoItem.h"
#include "ui/building/DiyUIExecutor.h"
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

void EmployeeInfoPanel::InitManager() {
  assets_ = Service<AssetsManager>(ThisScope);
  save_ = Service<MaroviaSaveModel>(ThisScope);
}

void EmployeeInfoPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  building = sys::ArgAt<Building*>(args, 0);
  employeeId = sys::ArgAt<int32_t>(args, 1);
  InitManager();
  closing_ = false;
  RefreshEmpText();
  SetActive(levelUpBack, false);
  SetActive(levelUpFront, false);
  SetActive(leftArrow, false);
  SetActive(rightArrow, false);
  SetActive(lockTipBg, false);
  engine::Ref<EmployeeInfoPanel> self(this);
  Utils::OnClick(actionBtn.Get(), [self] {
    if (auto* p = self.Get()) p->LockOnClick();
  });
  Utils::OnClick(rightArrow.Get(), [self] {
    if (auto* p = self.Get()) p->PreiveBtnClick(1);
  });
  Utils::OnClick(leftArrow.Get(), [self] {
    if (auto* p = self.Get()) p->PreiveBtnClick(-1);
  });
  if (MoneyBtn* coins = moneyBtn.Get()) {
    if (!coins->ThisScope()) coins->SetLifeScope(ThisScope);
    coins->Init(nullptr, true, false);
  }
  if (DiamondBtn* diamonds = diamondBtn.Get()) {
    if (!diamonds->ThisScope()) diamonds->SetLifeScope(ThisScope);
    diamonds->Init(nullptr, true);
  }
  PropertyAnimaManager::I().ListenEmpPropertyChanged({this, "RefreshEmpText"}, [self](mc::PropertyChange, bool) {
    if (auto* p = self.Get()) p->RefreshEmpText();
  });
  notLoadedEmployeeSkNames.clear();
  costViews.clear();

  buildingConfig = building ? BuildingManager::I().GetBuildingInfo(building->bId) : nullptr;
  employeeUpgradeConfig = StaffUi::UpgradeConfig(assets_, employeeId);
  workTime = employeeUpgradeConfig && assets_ ? assets_->GetFirstBehaviorTime(employeeUpgradeConfig->AnimationId) : 4;
  if (!employeeUpgradeConfig || employeeUpgradeConfig->Upgrades.empty()) {
    engine::Debug::LogError("EmployeeInfoPanel: employee " + std::to_string(employeeId) + " has no upgrade rows");
    return;
  }
  ShowAnim(true);
  const bool manager = employeeUpgradeConfig->EType == EmployeeType::Manager;
  for (const auto& dot : previePointToggles) SetActive(dot, !manager);
  InitPreviewAnima();
  SetEmployeeInfo();
  (void)tasks_.Run(PreloadEmployeeSkData());
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HidePanel();
  });
}

const EmployeeUpgradeInfo* EmployeeInfoPanel::Row(int32_t index) const {
  if (!employeeUpgradeConfig || index < 0 || index >= employeeUpgradeConfig->MaxLv()) return nullptr;
  return &employeeUpgradeConfig->Upgrades[static_cast<size_t>(index)];
}

void EmployeeInfoPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (msgID) {
    case CoinConAnima:
      UpdateResCostView();
      break;
    case InvokeHidePanel:
      HidePanel();
      break;
    case AutoEmployeeOpen:
      autoOpen = sys::ArgAt<bool>(args, 0);
      break;
    default:
      break;
  }
}

std::any EmployeeInfoPanel::InvokeReturn(int32_t msgID, const sys::Args&) {
  switch (msgID) {
    case GetEmpIcon:
      return engine::Ref<engine::Transform>(empIcon.Get());
    case GetCoinIcon:
      return engine::Ref<engine::Transform>(moneyBtn ? moneyBtn->GetGasIconTween() : nullptr);
    case GetDiamondIcon:
      return engine::Ref<engine::Transform>(diamondBtn ? diamondBtn->GetGasIconTween() : nullptr);
    default:
      return {};
  }
}

engine::RectTransform* EmployeeInfoPanel::GetEmpBtn() const { return empBtn.Get(); }

void EmployeeInfoPanel::OnHide() {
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
    autoOpen = false;
    if (auto* automation = Service<EmployeeAutomationExecutor>(ThisScope)) automation->Show(sys::MakeArgs(building, false));
  }
  if (assets_) {
    for (const std::string& name : notLoadedEmployeeSkNames) assets_->ReleaseEmployeeSkData(name);
  }
  notLoadedEmployeeSkNames.clear();
  UIPanel::OnHide();
}

void EmployeeInfoPanel::OnDestroy() {
  PropertyAnimaManager::I().RemoveEmpPropertyChanged({this, "RefreshEmpText"});
  UIPanel::OnDestroy();
}

EmployeeInfoExecutor::EmployeeInfoExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
EmployeeInfoExecutor::~EmployeeInfoExecutor() = default;
const sys::TypeInfo& EmployeeInfoExecutor::PanelType() const { return sys::TypeOf<EmployeeInfoPanel>(); }

bool EmployeeInfoExecutor::Escape() {
  if (!StaffUi::TutorialRuns(ThisScope())) Invoke(EmployeeInfoPanel::InvokeHidePanel, {});
  return true;
}

}  // namespace Marovia
