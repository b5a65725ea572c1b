/*
 * Decides which tabs the attribute box offers, switches between its sections and slides the box
 * in. The tab buttons depend on the building held, its staff records and the merge tables, while
 * the section shown depends on the last tab chosen. ShowAnima reads the tab buttons' active state
 * to pick the resting place, so the callers settle those buttons first. When a slide or a camera
 * move ends, control passes to the tutorial guide, which may then point at a button that has
 * stopped moving.
 */
#include "ui/building/DiyPanel.h"
#include "framework/scope/Send.h"
#include "tutorial/TutorialPanelMsg.h"
#include "ui/building/DiyPanelParts.h"


#include <memory>
#include <stdexcept>

#include "data/assets/MergeTables.h"
#include "engine/ui/Button.h"
#include "data/assets/AssetsManager.h"
#include "common/ads/ADManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "framework/scope/ScopeService.h"
#include "game/floor/FloorManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "game/state/MaroviaManager.h"
#include "tutorial/TutorialPanelExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DIYDesItem.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/building/MergeAttributesView.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/ui/Text.h"
#include "ui/hud/common/HudText.h"
#include "runtime/text/Formatter.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/floor/GamePauseView.h"

namespace Marovia {

// Tells whether the held building may offer the staff tab. The building's own staff row is
// preferred, with the table row for _bId as the fallback, and the row's AutomationReward1 must be
// at least 1. With needDIY set, the building type must also have decoration data, and missing
// assets or save data then count as a no.
bool DiyPanel::StaffTabAvailable(bool needDIY) const {
  if (!_upgradeBuilding) return false;
  auto* assets = Service<AssetsManager>(ThisScope);
  const EmployeeConfig* row = _upgradeBuilding->EmployeeConfig;
  if (!row && assets) row = assets->GetEmployeeConfig(_bId);
  if (!row || row->AutomationReward1 < 1) return false;
  return !needDIY || (assets && _upgradeBuilding->Data && assets->HadDIYInfo(_upgradeBuilding->Data->Type));
}

// Sets the buttons in one go for build mode (false) or upgrade mode (true). The true case is only
// a first pass: RefreshUpgradeInfo calls it and then narrows the decoration and staff buttons with
// stricter tests.
void DiyPanel::SetImageState(bool isUp) {
  SetActive(DiyBtn.Get(), isUp);
  SetActive(backBtn.Get(), isUp);
  SetActive(employeeAttBtn.Get(), isUp && StaffTabAvailable(false));
}

void DiyPanel::SetTitle() {
  engine::Text* title = buildName.Get();
  const BuildingConfig* config = BuildingManager::I().GetBuildingInfo(_bId);
  if (!title || !config) return;
  std::string name = HudText::Get(config->BName);
  // A building numbered 2 with the name "Cafe" reads "Cafe-No.2"; a number below 1 leaves the
  // plain name.
  if (config->BNumber >= 1) name += sys::Format("-No.{0}", config->BNumber);
  title->SetText(name);
}

// Selects a tab and shows its section alone. The section is created or refreshed before the
// visibility calls at the end, so they already act on the right object.
void DiyPanel::BuildingAttributesClick(BuildingAttributes tab) {
  _tab = tab;
  const bool building = tab == BuildingAttributes::BuildingAttributes;
  const bool staff = tab == BuildingAttributes::EmployeeAttributes;
  const bool merge = tab == BuildingAttributes::MergeAttributes;
  if (staff && _upgradeBuilding) {
    // The template's section, or one made from the section's own template for a panel without it.
    EmployeeAttributesView = engine::Ref<Marovia::EmployeeAttributesView>(
        Marovia::EmployeeAttributesView::ShowInPanel(*this, _upgradeBuilding));
    // EnterUpgrade reads this flag to decide whether the section has to be pointed at the building
    // again.
    _staffTabReady = EmployeeAttributesView.Get() != nullptr;
  }
  if (merge) {
    if (Marovia::MergeAttributesView* view = MergeAttributesView.Get()) {
      // Waking takes the game scope when there is one; a panel made by hand lends its own.
      view->gameObject()->SetActive(true);
      if (!view->ThisScope()) view->SetLifeScope(ThisScope);
      view->Init(_bId);
    }
  }
  SetActive(buildingBtnSelect.Get(), building);
  SetActive(employeeBtnSelect.Get(), staff);
  SetActive(mergeBtnSelect.Get(), merge);
  SetActive(_buildOrUpLevelView.Get(), building);
  SetActive(MergeAttributesView.Get(), merge);
  SetActive(EmployeeAttributesView.Get(), staff);
  SetActive(empBg.Get(), staff);
  SetActive(noneBg.Get(), !staff);
}

// Offers the merge tab once the staff is complete. Slots and hired records are both counted
// without managers, so three waiter slots and one manager slot need three hired waiters: 3 == 3
// shows the tab, 2 hired hides it. The building also needs an entry in the merge reward table, and
// any missing data leaves the tab hidden.
void DiyPanel::RefreshMergeAttributesView() {
  bool show = false;
  auto* assets = Service<AssetsManager>(ThisScope);
  if (_upgradeBuilding && assets) {
    const EmployeeConfig* row = _upgradeBuilding->EmployeeConfig;
    if (!row) row = assets->GetEmployeeConfig(_bId);
    const auto* staff = _upgradeBuilding->BuildingEmployeeSaveData.get();
    if (row && staff) {
      int32_t slots = 0, hired = 0;
      for (const EmployeeInfo& e : row->Employees) {
        if (e.EType != EmployeeType::Manager) ++slots;
      }
      for (const auto& [eId, record] : staff->EmployeeDatas) {
        if (record && record->EmployeeType != EmployeeType::Manager) ++hired;
      }
      show = slots == hired && assets->Merge().MergeRewardConfigs.ContainsKey(_bId);
    }
  }
  SetActive(mergeAttBtn.Get(), show);
}

void DiyPanel::RefreshMergeTagTipTran() {
  auto* save = Service<MaroviaSaveModel>(ThisScope);
  const BuildingMergeInfo* board = save ? save->GetBuildingMergeInfo(_bId) : nullptr;
  // Without a merge record the marks stay as they are; they are not switched off.
  if (!board) return;
  bool claimable = false;
  for (const auto& [index, state] : board->rewardDic) {
    if (state == mc::MergeRewardState::Claimable) claimable = true;
  }
  SetActive(mergeArrTagTip.Get(), claimable);
  if (Marovia::MergeAttributesView* view = MergeAttributesView.Get()) view->RefreshTagTip(claimable);
}

// Slides the box and the decoration button holder in together, then runs the completion. Both are
// put back at their hidden places first, so each call plays the full slide.
void DiyPanel::ShowAnima(std::function<void()> completion) {
  engine::RectTransform* box = BuildingAttributesRect.Get();
  const bool tabs = (mergeAttBtn && mergeAttBtn->gameObject()->activeSelf()) ||
                    (employeeAttBtn && employeeAttBtn->gameObject()->activeSelf());
  // A lone building tab is not worth a column: the box moves over where it would be.
  SetActive(buildingAttBtn.Get(), tabs);
  const float column = buildingAttributesBtns ? buildingAttributesBtns->sizeDelta().x : 0.0f;
  // Without side tabs the box rests one column width further left: with a resting x of 64 and a
  // column of 90 it stops at -26.
  _slideEndX = tabs ? _BuildingAttributesRectEndX : _BuildingAttributesRectEndX - column;
  if (engine::RectTransform* strip = DIYDes.Get()) strip->SetAnchoredPosition({strip->anchoredPosition().x, StripHiddenY});
  if (box) box->SetAnchoredPosition({_BuildingAttributesRectStartX, box->anchoredPosition().y});
  if (engine::RectTransform* holder = DiyBtnObj.Get()) holder->SetAnchoredPosition({holder->anchoredPosition().x, DiyBtnHiddenY});
  // Drops a slide still in progress without finishing it, so that it cannot pull against the new
  // one.
  if (sequence) sequence->Kill(false);
  sequence = engine::Tweens::Sequence();
  // The finished sequence is kept because UpGradeBtnOnClick plays it forward again.
  sequence->SetAutoKill(false);
  if (box) sequence->Append(engine::TweenAnchorPosX(box, _slideEndX, TweenTime)->SetEase(engine::Ease::OutSine));
  if (engine::RectTransform* holder = DiyBtnObj.Get()) {
    // Inserted at time 0, so the holder moves alongside the box instead of after it.
    sequence->Insert(0.0f, engine::TweenAnchorPosY(holder, HolderShownY, TweenTime)->SetEase(engine::Ease::OutSine));
  }
  engine::Ref<DiyPanel> self(this);
  sequence->OnComplete([self, completion = std::move(completion)] {
    DiyPanel* p = self.Get();
    if (!p) return;
    p->isTweenEnd = true;
    if (completion) completion();
    auto* tutorial = ITutorialGuide::In(p->ThisScope);
    // The guide is given the button only now, when it has reached its final place.
    if (tutorial && tutorial->CurMode() == mc::TutMode::DIY && p->DiyBtn) {
      tutorial->DIYStep4(engine::Ref<engine::RectTransform>(p->DiyBtn->gameObject()->GetComponent<engine::RectTransform>()));
    }
  });
}

// Moves a running tutorial on once the panel has settled. EnterBuild calls it when the slide ends,
// and UpgradeBuildingFocus when the camera arrives; modes not listed here are left alone.
void DiyPanel::HandleBuildTutorial() {
  auto* tutorial = ITutorialGuide::In(ThisScope);
  if (!tutorial) return;
  switch (tutorial->CurMode()) {
    case mc::TutMode::ResidentVisitor:
      tutorial->ResidentVisitor3();
      break;
    case mc::TutMode::RecruitEmployee: {
      auto* save = Service<MaroviaSaveModel>(ThisScope);
      const bool done = save && save->TutorialData && save->TutorialData->RecruitEmployee;
      // The step advances only for this one building, only from step 2, and only while the save
      // does not yet mark the recruiting tutorial as done.
      if (_bId == 102001 && !done && tutorial->CurStep() == 2) {
        Send(Service<TutorialPanelExecutor>(ThisScope), TutorialPanelMsg::TutorialNextStep, mc::TutMode::RecruitEmployee);
      }
      break;
    }
    case mc::TutMode::BuildRestaurant:
      if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) {
        tutorial->BuildRestaurantStep4(engine::Ref<engine::RectTransform>(view->GetBtnRectTran()));
      }
      break;
    default:
      break;
  }
}

}  // namespace Marovia
