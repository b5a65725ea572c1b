/*
 * Lists the price of the next staff level, checks it against the save, takes it and applies the
 * hire or upgrade to the building. SetPayNum fills the price row from pooled views, and
 * UpdateResCostView redraws counters and prices after a balance changes. LockOnClick runs a
 * purchase in a fixed order: check, charge, change the building, then redraw through
 * SetEmployeeInfo, which comes back to SetPayNum with the following row. ShowShortage and Charge
 * use save_ unchecked and rely on LockOnClick having tested it.
 */
#include "ui/staff/EmployeeInfoPanel.h"
#include "framework/scope/Send.h"
#include "ui/staff/EmployeeInfoPanelParts.h"

#include <algorithm>
#include <cmath>

#include "common/bignum/BigNum.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/ui/UISystem.h"
#include "data/services/IAnalytics.h"
#include "store/shop/NotEnoughType.h"
#include "store/shop/AllNotEnoughUIExecutor.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/AttributesInfoItem.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/DiyUIMsg.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/staff/EmployeeUpgradeCostView.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

// Takes the view pooled last, or clones the template under priceCon when the pool is empty. The
// result is null when the pool is empty and the template is gone. A pooled view comes back
// inactive, so the caller activates and fills it.
EmployeeUpgradeCostView* EmployeeInfoPanel::PopCostView() {
  if (!costPool_.empty()) {
    EmployeeUpgradeCostView* v = costPool_.back();
    costPool_.pop_back();
    return v;
  }
  EmployeeUpgradeCostView* original = costViewObj.Get();
  if (!original) return nullptr;
  return engine::Instantiate(original, priceCon ? priceCon->transform() : nullptr);
}

// Views on show go back to the pool before new ones are taken, so a redraw reuses them: going from
// two prices to one leaves one hidden view pooled. An empty list, as SetEmployeeInfo passes at the
// top level, just clears the row.
void EmployeeInfoPanel::SetPayNum(const std::vector<EmployeeUpgradeConsumption>& consumptions) {
  for (EmployeeUpgradeCostView* v : costViews) {
    SetActive(v, false);
    costPool_.push_back(v);
  }
  costViews.clear();
  SetActive(costViewObj, false);
  for (const EmployeeUpgradeConsumption& c : consumptions) {
    EmployeeUpgradeCostView* v = PopCostView();
    if (!v) break;
    if (priceCon) v->transform()->SetParent(priceCon->transform(), false);
    v->transform()->SetLocalScale(engine::Vector3::one);
    SetActive(v, true);
    // Activation looks the game scope up; outside the game the panel's own scope serves.
    if (!v->ThisScope()) v->SetLifeScope(ThisScope);
    v->Init(c);
    costViews.push_back(v);
  }
  UpdateResCostView();
}

void EmployeeInfoPanel::RefreshEmpText() {
  if (engine::Text* t = empCountText.Get()) t->SetText(std::to_string(save_ ? save_->GetEmployeeCertificate() : 0));
}

void EmployeeInfoPanel::UpdateResCostView() {
  if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(mc::PropertyChange::None, false);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(mc::PropertyChange::None, false);
  RefreshEmpText();
  for (EmployeeUpgradeCostView* v : costViews) v->Refresh();
  if (building) building->RefreshTagTip(employeeId);
}

// employeeSaveDataLv is the level held and also the index of the row being bought: 0 hires with
// row 0, and level 3 buys row 3, the fourth. At MaxLv no row is left, so the tap does nothing.
void EmployeeInfoPanel::LockOnClick() {
  if (!employeeUpgradeConfig || !save_) return;
  const int32_t lv = employeeSaveDataLv;
  if (lv >= employeeUpgradeConfig->MaxLv()) return;
  const auto& consumptions = employeeUpgradeConfig->Upgrades[static_cast<size_t>(lv)].Consumption;
  const auto [enough, lacking] = BuildingManager::I().IsEmployeeUpgradeResEnough(consumptions);
  if (!enough) {
    ShowShortage(consumptions, lacking);
    return;
  }
  const bool manager = employeeUpgradeConfig->EType == EmployeeType::Manager;
  Charge(consumptions, manager && lv == 0, manager);
  // employeeSaveData still holds what the last SetEmployeeInfo read: null means a hire, otherwise
  // an upgrade. The building has to change before SetEmployeeInfo runs below, or the panel would
  // redraw the old level and price.
  if (building) {
    if (employeeSaveData) {
      building->EmployeeUpgrade(employeeId);
    } else {
      building->UnlockNewEmployee(employeeId, false, true);
    }
  }
  // The appearance just reached is worn on deck now: it stays loaded.
  notLoadedEmployeeSkNames.erase(employeeUpgradeConfig->Upgrades[static_cast<size_t>(lv)].SkName);
  PlayLevelUpEffect();
  UpLevelAnima();
  SetEmployeeInfo();
  // The tutorial step receives a Ref instead of a bare pointer, so the callback can check that the
  // panel still exists before hiding it.
  engine::Ref<EmployeeInfoPanel> self(this);
  if (auto* tutorial = ITutorialGuide::In(ThisScope)) {
    tutorial->RecruitEmployeeStep7([self] {
      if (auto* p = self.Get()) p->HidePanel();
    });
  }
  Send(Service<DiyUIExecutor>(ThisScope), DiyUIMsg::RefreshAutomation);
}

// Opens at most one pop-up, for the first cost of the lacking type that exceeds the balance. A
// cost equal to the balance counts as affordable. The continue statements inside the switch move
// on to the next consumption, not out of the switch.
void EmployeeInfoPanel::ShowShortage(const std::vector<EmployeeUpgradeConsumption>& consumptions, PayType lacking) {
  for (const EmployeeUpgradeConsumption& c : consumptions) {
    if (c.PayType != lacking) continue;
    switch (c.PayType) {
      case PayType::EmployeeCertificate:
        if (c.Cost <= save_->GetEmployeeCertificate()) continue;
        if (auto* shortage = Service<AllNotEnoughUIExecutor>(ThisScope)) {
          // Passes the missing amount: a cost of 30 with 12 certificates held gives 18. The coin
          // case does the same in BigNum, while the diamond case passes the full cost.
          shortage->Show(sys::MakeArgs(mc::GoodsType::EmployeeCertificate, c.Cost - save_->GetEmployeeCertificate()));
        }
        return;
      case PayType::Diamond:
        if (c.Cost <= save_->GetDiamond()) continue;
        if (auto* shortage = Service<NotEnoughDiamondExecutor>(ThisScope)) {
          shortage->Show(sys::MakeArgs(NotEnoughType::Diamond, c.Cost));
        }
        return;
      case PayType::Money:
        if (BigNum(c.Cost) <= save_->GetCoin()) continue;
        if (auto* shortage = Service<AllNotEnoughUIExecutor>(ThisScope)) {
          shortage->Show(sys::MakeArgs(mc::GoodsType::coin, BigNum(c.Cost) - save_->GetCoin()));
        }
        return;
      default:
        break;
    }
  }
}

// Takes the costs without checking the balance, so the caller must have found them affordable. The
// save is reduced even when there is no analytics service; just the reports are skipped.
void EmployeeInfoPanel::Charge(const std::vector<EmployeeUpgradeConsumption>& consumptions, bool hiringManager,
                               bool manager) {
  auto* track = IAnalytics::In(ThisScope);
  for (const EmployeeUpgradeConsumption& c : consumptions) {
    switch (c.PayType) {
      case PayType::EmployeeCertificate:
        save_->ReduceEmployeeCertificate(c.Cost);
        if (track) {
          track->ResUse(mc::PropertyType::EmployeeCertificate,
                        manager ? mc::UsePropertyType::build_manage : mc::UsePropertyType::employee_lvup, c.Cost, 0, 0);
        }
        break;
      case PayType::Diamond:
        save_->ReduceDiamond(c.Cost);
        // Diamonds spent on staff other than managers are reported as advanced. For a manager the
        // report is buy_build_manager, sent on the hire at level 0 and not on later upgrades.
        if (track && !manager) track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::advanced, c.Cost, 0, 0);
        if (track && hiringManager) {
          track->ResUse(mc::PropertyType::Diamond, mc::UsePropertyType::buy_build_manager, c.Cost, 0, 0);
        }
        break;
      case PayType::Money:
        save_->ReduceCoin(BigNum(c.Cost));
        if (track) track->ResUse(mc::PropertyType::Coin, mc::UsePropertyType::advanced, c.Cost, 0, 0);
        break;
      default:
        break;
    }
  }
}

}  // namespace Marovia
