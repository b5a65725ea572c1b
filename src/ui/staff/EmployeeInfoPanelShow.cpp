/*
 * Opens the staff panel for one employee of a building and answers the messages and queries sent
 * to it. Show stores its arguments, fetches the services, wires the buttons and looks up the
 * configs, and then starts the preview, the texts and the preloading. Invoke acts on the panel,
 * while InvokeReturn hands out icon transforms.
 */
#include "ui/staff/EmployeeInfoPanel.h"
#include "ui/staff/EmployeeInfoPanelMsg.h"
#include "ui/staff/EmployeeInfoPanelParts.h"
#include <algorithm>
#include <cmath>

#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "common/managers/PropertyAnimaManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/staff/EmployeeUpgradeCostView.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

void EmployeeInfoPanel::InitManager() {
  assets_ = Service<AssetsManager>(ThisScope);
  save_ = Service<MaroviaSaveModel>(ThisScope);
}

// Expects the building at argument 0 and the employee id at argument 1. InitManager has to run
// before the config lookups, which read assets_. A null building is tolerated: buildingConfig is
// then null too.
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
  // The button and property callbacks capture this Ref and test it, so a call that arrives after
  // the panel is gone does nothing.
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
  // This time is what the working speed skill is divided into for display. It falls back to 4 when
  // the config or the assets are lacking.
  workTime = employeeUpgradeConfig && assets_ ? assets_->GetFirstBehaviorTime(employeeUpgradeConfig->AnimationId) : 4;
  if (!employeeUpgradeConfig || employeeUpgradeConfig->Upgrades.empty()) {
    engine::Debug::LogError("EmployeeInfoPanel: employee " + std::to_string(employeeId) + " has no upgrade rows");
    return;
  }
  ShowAnim(true);
  const bool manager = employeeUpgradeConfig->EType == EmployeeType::Manager;
  for (const auto& dot : previePointToggles) SetActive(dot, !manager);
  // SetEmployeeInfo ends with a PreiveBtnClick call, so the preview is set up ahead of it.
  InitPreviewAnima();
  SetEmployeeInfo();
  (void)tasks_.Run(PreloadEmployeeSkData());
  Utils::OnClick(closeBtn.Get(), [self] {
    if (auto* p = self.Get()) p->HidePanel();
  });
}

// Bounds-checked access by zero-based index, which equals the level held before buying that row.
// With a MaxLv of 10, indexes 0 to 9 give a row, and -1 or 10 gives null. The pointer refers into
// the config and is not owned by the caller.
const EmployeeUpgradeInfo* EmployeeInfoPanel::Row(int32_t index) const {
  if (!employeeUpgradeConfig || index < 0 || index >= employeeUpgradeConfig->MaxLv()) return nullptr;
  return &employeeUpgradeConfig->Upgrades[static_cast<size_t>(index)];
}

void EmployeeInfoPanel::Invoke(int32_t msgID, const sys::Args& args) {
  switch (static_cast<EmployeeInfoPanelMsg>(msgID)) {
    case EmployeeInfoPanelMsg::CoinConAnima:
      UpdateResCostView();
      break;
    case EmployeeInfoPanelMsg::InvokeHidePanel:
      HidePanel();
      break;
    case EmployeeInfoPanelMsg::AutoEmployeeOpen:
      // EmployeeItem sends true when its card is tapped and false when it plays its cheer.
      autoOpen = sys::ArgAt<bool>(args, 0);
      break;
    default:
      break;
  }
}

// The any holds an engine::Ref<engine::Transform>, so the receiver must cast to exactly that type.
// A missing counter gives a Ref to null, while an unknown id gives an empty any; a receiver has to
// allow for both.
std::any EmployeeInfoPanel::InvokeReturn(int32_t msgID, const sys::Args&) {
  switch (static_cast<EmployeeInfoPanelQuery>(msgID)) {
    case EmployeeInfoPanelQuery::GetEmpIcon:
      return engine::Ref<engine::Transform>(empIcon.Get());
    case EmployeeInfoPanelQuery::GetCoinIcon:
      return engine::Ref<engine::Transform>(moneyBtn ? moneyBtn->GetGasIconTween() : nullptr);
    case EmployeeInfoPanelQuery::GetDiamondIcon:
      return engine::Ref<engine::Transform>(diamondBtn ? diamondBtn->GetGasIconTween() : nullptr);
    default:
      return {};
  }
}

}  // namespace Marovia
