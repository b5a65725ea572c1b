/*
 * Fills one facility cell of the staff overview and answers its build button. Init stores the
 * facility record and the owning panel, then either asks the panel for a staff item per entry of
 * EDetails or sets up the level requirement and build button, and finally switches the locked and
 * unlocked containers. The build button asks the panel to hide and leads on to building or
 * speeding up. RecruitEmployeeTut depends on a button rectangle that Init remembers, so it has to
 * run after Init.
 */
#include "ui/staff/EmployeeManagementCell.h"

#include <any>

#include "common/utils/Utils.h"
#include "data/config/records/StaffOverviewRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/BoxRead.h"
#include "data/services/ITutorialGuide.h"
#include "ui/UiShown.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/BuildSpeedUpUIExecutor.h"
#include "ui/building/BuildingUiExecutors.h"
#include "ui/staff/EmployeeManagementItem.h"
#include "ui/staff/EmployeeManagementPanel.h"
#include "ui/staff/EmployeeManagementPanelMsg.h"
#include "ui/staff/StaffUi.h"

namespace Marovia {

using StaffUi::Service;

EmployeeManagementCell::~EmployeeManagementCell() = default;

std::type_index EmployeeManagementCell::LifeScopeType() const { return Vosk::GameScopeType(); }

ENGINE_COMPONENT_FIELDS(EmployeeManagementCell, "EmployeeManagementCell", [](engine::FieldList<EmployeeManagementCell>& f) {
  f.Link("lockTopCon", &EmployeeManagementCell::lockTopCon);
  f.Link("lockCon", &EmployeeManagementCell::lockCon);
  f.Link("unLockTopCon", &EmployeeManagementCell::unLockTopCon);
  f.Link("unlockCon", &EmployeeManagementCell::unlockCon);
  f.Link("lvUnReachStar", &EmployeeManagementCell::lvUnReachStar);
  f.Link("lvReachStar", &EmployeeManagementCell::lvReachStar);
  f.Link("unlockBtnTips", &EmployeeManagementCell::unlockBtnTips);
  f.Link("buildingNameText", &EmployeeManagementCell::buildingNameText);
  f.Link("lvLimitText", &EmployeeManagementCell::lvLimitText);
  f.Link("lockLvText", &EmployeeManagementCell::lockLvText);
  f.Link("canUnlockText", &EmployeeManagementCell::canUnlockText);
  f.Link("employeeNumText", &EmployeeManagementCell::employeeNumText);
  f.Link("UnlockBtn", &EmployeeManagementCell::UnlockBtn);
  f.Link("scrollViewCon", &EmployeeManagementCell::scrollViewCon);
});

void EmployeeManagementCell::Init(std::shared_ptr<EmployeeManagementBuildingDetail> detail, EmployeeManagementPanel* panel) {
  detail_ = std::move(detail);
  panel_ = engine::Ref<EmployeeManagementPanel>(panel);
  // The panel pools its cells and calls Init again for another facility, so the old rectangle is
  // dropped first; otherwise the tutorial could point at a button that has since moved to a
  // different cell.
  tutUnlockBtnRect = {};
  if (!detail_) return;
  const EmployeeManagementBuildingDetail& d = *detail_;
  if (d.IsBuildingUnlock && panel) {
    for (size_t k = 0; k < d.EDetails.size(); ++k) {
      const auto& e = d.EDetails[k];
      // This lands in the panel's InvokeReturn, which takes an item from the manager or the
      // employee pool and records it as in use, so the cell never has to give it back itself. An
      // answer without an item unboxes to null and the entry is skipped.
      std::any answer = SendReturn(panel, e->IsManager ? EmployeeManagementPanelQuery::PopManagerItemCMD
                                                       : EmployeeManagementPanelQuery::PopEmployeeItemCMD);
      EmployeeManagementItem* item = sys::UnboxOr<engine::Ref<EmployeeManagementItem>>(answer, nullptr).Get();
      if (!item) continue;
      // The panel hands the item over parented under its own tmpCon; here it moves into this
      // cell's list.
      if (scrollViewCon) item->transform()->SetParent(scrollViewCon->transform(), false);
      item->transform()->SetLocalScale(engine::Vector3::one);
      item->gameObject()->SetActive(true);
      // The scope has to be there before Init, because the item looks up AssetsManager through it
      // for its sprites.
      if (!item->ThisScope()) item->SetLifeScope(thisScope_);
      item->Init(detail_, e, static_cast<int32_t>(k));
      if (e->EId == TutorialEmployeeId) tutUnlockBtnRect = engine::Ref<engine::RectTransform>(Utils::rectTransform(item->unlockBtn.Get()));
    }
    if (engine::Text* t = employeeNumText.Get()) {
      // Hired staff against all entries, managers included: 3 hired out of 5 entries reads "3/5".
      t->SetText(std::to_string(d.RecruitedEmployeeCount) + "/" + std::to_string(d.EDetails.size()));
    }
  } else {
    SetActive(UnlockBtn, d.CanUnlockBuilding);
    if (d.CanUnlockBuilding) {
      // The tap handler keeps a Ref and resolves it when the tap comes, instead of holding a bare
      // this pointer.
      engine::Ref<EmployeeManagementCell> self(this);
      Utils::OnClick(UnlockBtn.Get(), [self] {
        if (auto* c = self.Get()) c->OnUnlockBtnClick();
      });
      SetActive(unlockBtnTips, d.UnlockBuildingTips);
    }
    // The two stars are opposites driven by one flag, as are lockLvText and canUnlockText below,
    // so one of each pair shows at a time.
    SetActive(lvUnReachStar, !d.CanUnlockBuilding);
    SetActive(lvReachStar, d.CanUnlockBuilding);
    if (engine::Text* t = lvLimitText.Get()) t->SetText(std::to_string(d.BuildingLimitLv));
    SetActive(lockLvText, !d.CanUnlockBuilding);
    if (engine::Text* t = lockLvText.Get()) {
      t->SetText(StaffUi::LocalisedFormat("Staff_des_unlockingconditions", sys::MakeArgs(d.BuildingLimitLv)));
    }
    SetActive(canUnlockText, d.CanUnlockBuilding);
  }
  SetActive(unLockTopCon, d.IsBuildingUnlock);
  SetActive(unlockCon, d.IsBuildingUnlock);
  SetActive(lockTopCon, !d.IsBuildingUnlock);
  SetActive(lockCon, !d.IsBuildingUnlock);
  if (engine::Text* t = buildingNameText.Get()) t->SetText(d.BuildingName);
}

void EmployeeManagementCell::OnUnlockBtnClick() {
  if (!detail_) return;
  Vosk::ILifeScope* scope = thisScope_;
  // The jump callback below captures this copy of the panel reference, so it can run without
  // reaching back into the cell.
  engine::Ref<EmployeeManagementPanel> panel = panel_;
  Building* facility = detail_->Building.Get();
  // With no facility object yet, the build jump takes over and the overview is hidden from its
  // callback, not right away. With one, the overview is hidden at once, the view is focused and
  // the speed-up panel opens for that facility.
  if (!facility) {
    BuildingManager::I().StartBuildJump(
        detail_->BId,
        [panel] {
          Send(panel.Get(), EmployeeManagementPanelMsg::InvokeHidePanel);
        },
        BuildingUpgradeEntrance::None);
    return;
  }
  Send(panel.Get(), EmployeeManagementPanelMsg::InvokeHidePanel);
  if (auto* view = MaroviaManager::I().GetBuildingOptionView(detail_->BId)) view->Focus(nullptr);
  if (auto* speedUp = Service<BuildSpeedUpUIExecutor>(scope)) speedUp->Show(sys::MakeArgs(engine::Ref<Building>(facility)));
}

void EmployeeManagementCell::RecruitEmployeeTut() {
  auto* tutorial = ITutorialGuide::In(thisScope_);
  if (!tutorial || tutorial->CurMode() != MaroviaCommon::TutMode::RecruitEmployee) return;
  // The panel calls this for the cells of its entry animation, so the cell itself decides whether
  // it is the right one: it must be on deck 1 and Init must have met TutorialEmployeeId among its
  // staff.
  if (!detail_ || detail_->FloorId != 1 || !tutUnlockBtnRect) return;
  tutorial->RecruitEmployeeStep4(tutUnlockBtnRect);
}

}  // namespace Marovia
