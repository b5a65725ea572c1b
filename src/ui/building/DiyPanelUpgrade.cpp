/*
 * Runs the panel's two modes: building something new, with a preview object, and upgrading a
 * building that already stands. Entering either one sets _bId and _diyMode, pauses the camera,
 * refreshes the views and starts the slide from ShowAnima. The preview arrives later from a task,
 * which compares those two fields with its own request to see whether it is still wanted. Upgrade
 * mode works on _upgradeBuilding and _upgradeInfo, and the purchase at the end reads both before
 * it takes coins and steps back out of the panel.
 */
#include "ui/building/DiyPanel.h"
#include "ui/building/DiyPanelParts.h"


#include <memory>
#include <stdexcept>
#include <string>

#include "engine/ui/Button.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "framework/scope/ScopeService.h"
#include "game/floor/FloorManager.h"
#include "common/utils/Utils.h"
#include "engine/ui/RectTransform.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ILifeScope.h"
#include "game/body/MaroviaBodyCtrl.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/floor/MaroviaFloor.h"
#include "ui/deck/LockAreaView.h"
#include "game/state/MaroviaManager.h"
#include "data/services/IAnalytics.h"
#include "data/services/IMissions.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DIYDesItem.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/building/DiyUIExecutor.h"
#include "ui/building/MergeAttributesView.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"
#include "ui/hud/counters/MoneyBtn.h"

namespace Marovia {

void DiyPanel::EnterBuild(int32_t bId, BuildingUpgradeEntrance entrance) {
  // While build mode is on, a further request is ignored, even one for a different building.
  if (_diyMode == DIYMode::Build) return;
  _bId = bId;
  MaroviaManager::I().SetCurDIYBId(bId);
  _entrance = entrance;
  SetTitle();
  // Both side tabs have to be off before ShowAnima runs, since it reads their state to place the
  // box.
  SetActive(mergeAttBtn.Get(), false);
  SetActive(employeeAttBtn.Get(), false);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  // Set before LoadPreview starts, because the task gives its object back if the mode is not
  // Build.
  _diyMode = DIYMode::Build;
  RefreshBuildingOptionView(_diyMode);
  MaroviaManager::I().ShowDiyCover(true);
  if (auto* view = MaroviaManager::I().GetBuildingOptionView(bId)) view->ShowPlaceholder(false);
  if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) view->RefreshBuildInfo(bId, _entrance);
  SetImageState(false);
  {
    engine::Ref<DiyPanel> self(this);
    ShowAnima([self] {
      if (DiyPanel* p = self.Get()) p->HandleBuildTutorial();
    });
  }
  HideRightObj(true);
  (void)tasks_.Run(LoadPreview(bId));
}

// Waits for the preview object and keeps it only if it still matches what the panel shows.
engine::Task<void> DiyPanel::LoadPreview(int32_t bId) {
  // The task host goes with the panel, so `this` is valid after the wait.
  Building* preview = co_await BuildingManager::I().GetBuildingDIYPreviewObj(bId);
  // The player may have left build mode or moved to another building during the wait. A late
  // object then goes back to the manager's cache under the id it was requested for, and
  // _previewBuilding is not touched.
  if (_diyMode != DIYMode::Build || _bId != bId) {
    if (preview) BuildingManager::I().CacheBuildingObj(preview, bId);
    co_return;
  }
  _previewBuilding = preview;
  if (auto* view = MaroviaManager::I().GetBuildingOptionView(bId)) view->Focus(nullptr);
}

// Shows the upgrade side for a building. If none can be found, the title and tabs are refreshed, a
// warning is logged and the panel goes no further: no slide, no camera move.
void DiyPanel::EnterUpgrade(int32_t bId, BuildingUpgradeEntrance entrance) {
  _entrance = entrance;
  _bId = bId;
  MaroviaManager::I().SetCurDIYBId(bId);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  _diyMode = DIYMode::Upgrade;
  if (!_upgradeBuilding) _upgradeBuilding = BuildingManager::I().GetBuilding(bId, false);
  SetTitle();
  RefreshMergeTagTipTran();
  RefreshMergeAttributesView();
  RefreshBuildingOptionView(_diyMode);
  MaroviaManager::I().ShowDiyCover(true);
  if (!_upgradeBuilding) {
    engine::Debug::LogWarning("DiyPanel: no building " + std::to_string(bId) + " to upgrade");
    return;
  }
  SlideY(BackUpGradeBtn.Get(), BackBtnHiddenY);
  HideRightObj(true);
  // Comes before ShowAnima because it settles the staff button, on which the resting place of the
  // box depends.
  RefreshUpgradeInfo();
  UpgradeBuildingFocus(false, nullptr);
  ShowAnima(nullptr);
  SetActive(autoTagTips.Get(), _upgradeBuilding->AutomateState());
  // A section left open shows the facility now held, not the one it was opened on.
  if (_staffTabReady && EmployeeAttributesView) EmployeeAttributesView->Init(_upgradeBuilding, false);
  if (auto* assets = Service<AssetsManager>(ThisScope); assets && _upgradeBuilding->Data) {
    assets->LoadDIYAtlasAsync(_upgradeBuilding->Data->Type);
  }
}

// Reloads everything that depends on the building's level and decoration. The callers check
// _upgradeBuilding first; it is used here without a test. At the top level _upgradeInfo becomes
// null, which OnUpgradeBtnClick takes as nothing left to buy.
void DiyPanel::RefreshUpgradeInfo() {
  _upgradeInfo = _upgradeBuilding->IsMaxLevel() ? nullptr : _upgradeBuilding->NextUpgradeInfo();
  if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) view->RefreshUpGrade(_bId, _entrance, _upgradeBuilding);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* missions = IMissions::In(ThisScope);
  const bool hasDIY = assets && _upgradeBuilding->Data && assets->HadDIYInfo(_upgradeBuilding->Data->Type);
  // This first pass switches the buttons on broadly, so it has to precede the stricter calls
  // below; in the reverse order it would undo them.
  SetImageState(true);
  SetActive(diyTips.Get(), _upgradeBuilding->HaveNewDIYItem() && missions && missions->CanShowRedTips());
  SetActive(DiyBtn.Get(), hasDIY);
  SetActive(employeeAttBtn.Get(), StaffTabAvailable(true));
  SetActive(backBtn.Get(), true);
  BuildingManager::I().EnterUpgradePreview(_upgradeBuilding);
}

// Slides a holder to the given y. Without a holder the follow-up runs at once, so a chain of steps
// does not stall on a panel that lacks the part.
void DiyPanel::SlideY(engine::RectTransform* holder, float y, std::function<void()> done) {
  if (!holder) {
    if (done) done();
    return;
  }
  // This local hides the member of the same name, so the right column's tween is not affected.
  auto tween = engine::TweenAnchorPosY(holder, y, TweenTime)->SetEase(engine::Ease::OutSine);
  if (done) tween->OnComplete(std::move(done));
}

// Brings the building's floor up and moves the camera to it, with _enterDIYPageMoving set until
// the camera arrives. Without a building it returns at once and the completion is not called.
void DiyPanel::UpgradeBuildingFocus(bool focusCenter, std::function<void()> completion) {
  if (!_upgradeBuilding) return;
  _enterDIYPageMoving = true;
  if (_upgradeBuilding->Config) FloorManager::ChangeFloor(_upgradeBuilding->Config->Floor, true);
  engine::Ref<DiyPanel> self(this);
  auto arrived = [self, completion = std::move(completion)] {
    DiyPanel* p = self.Get();
    if (!p) return;
    // No decoration bounds are kept for buildings: the camera stays paused on the building.
    if (auto* camera = Service<SceneViewCtrl>(p->ThisScope)) camera->Pause(true, LockId, false);
    p->_enterDIYPageMoving = false;
    p->HandleBuildTutorial();
    if (completion) completion();
  };
  auto* camera = Service<SceneViewCtrl>(ThisScope);
  BuildingOptionView* option = MaroviaManager::I().GetBuildingOptionView(_bId);
  // The target is the building itself when centring is asked for or no option view exists;
  // otherwise it is the view's FocusPoint, or the view's own transform if that is unset.
  engine::Transform* point = focusCenter || !option ? _upgradeBuilding->transform()
                             : option->FocusPoint ? option->FocusPoint.Get()
                                                  : option->transform();
  // With no camera to wait for, the arrival step runs directly, so the moving flag is still
  // cleared and the completion still called.
  if (!camera) {
    arrived();
    return;
  }
  camera->Focus(point->position(), SceneViewCtrl::FocusTargetSize, std::move(arrived));
}

// Returns from decoration to upgrading, sliding the upgrade parts back to where EnterUpgrade had
// them.
void DiyPanel::UpGradeBtnOnClick() {
  _diyMode = DIYMode::Upgrade;
  RefreshBuildingOptionView(_diyMode);
  if (!_upgradeBuilding) return;
  // Cleared before the refresh, which asks HaveNewDIYItem to decide whether the decoration mark
  // shows.
  _upgradeBuilding->ClearRedDotDIYItem();
  RefreshUpgradeInfo();
  _upgradeBuilding->ShowDIYOption(false);
  HideRightObj(true);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId, false);
  SlideY(BackUpGradeBtn.Get(), BackBtnHiddenY);
  SlideY(DiyBtnObj.Get(), HolderShownY);
  // The attribute box slides back in as the panel showed it.
  if (sequence) sequence->PlayForward();
  UpgradeBuildingFocus(false, nullptr);
}

// Buys the next level. Each reason to refuse is tested before coins are taken: top level, no next
// row, an upgrade already running, too few coins, no idle engineer.
void DiyPanel::OnUpgradeBtnClick() {
  if (!_upgradeBuilding) return;
  if (!_upgradeInfo) {
    // Below the last level a missing decoration-unlock step is a table error: said, never a silent tap.
    if (!_upgradeBuilding->IsMaxLevel() && _upgradeBuilding->Data)
      engine::Debug::LogError("DiyPanel: no decoration-unlock step for building " + std::to_string(_bId) + " above level " +
                              std::to_string(_upgradeBuilding->Data->Level));
    return;
  }
  const BuildingConfigLevel* next = _upgradeBuilding->NextLevelInfo();
  if (!next) return;
  // A building already upgrading has its timer running: nothing more to buy.
  if (_upgradeBuilding->Data && _upgradeBuilding->Data->BuildingState == BuildingState::Upgrading) return;
  const BigNum cost(next->CoinCost);
  if (!CanPay(cost)) return;
  // Tested ahead of the payment: with no engineer idle the tap leads to the speed-up path and no
  // coins are spent.
  if (!BuildingManager::I().HadIdleBuildEngineer()) {
    HandleOtherBuildSpeedUp();
    return;
  }
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->ReduceCoin(cost);
  // Set before BuildingUpgrade, so the building already carries the entrance when the upgrade
  // starts.
  _upgradeBuilding->Entrance = _entrance;
  BuildingManager::I().BuildingUpgrade(_upgradeBuilding);
  // The upgrade missions show the building's new state.
  if (auto* missions = IMissions::In(ThisScope)) missions->NotifiRefreshUI();
  if (auto* track = IAnalytics::In(ThisScope)) {
    // Uses the row fetched before the upgrade began, so the level and cost reported are those just
    // bought.
    track->ResUse(mc::PropertyType::Coin, mc::UsePropertyType::BuyFacility, next->CoinCost, _bId, next->Level);
  }
  OnBackBtnClick();
}

}  // namespace Marovia
