/*
 * Takes the player out of the panel, either one step at a time or all the way, and tears it down
 * at the end. What a back step does depends on _diyMode; the steps that close the panel go through
 * HideDiyPanel to OnHide, which releases the camera, the cover, the visitors and the save
 * listener. OnHide also sets _diyMode to None, and the loop that unwinds the whole panel relies on
 * that to stop. Until the listener is removed, coin changes arrive here too and refresh the
 * counters and the cost.
 */
#include "ui/building/DiyPanel.h"
#include "framework/scope/Send.h"
#include "ui/building/DiyPanelParts.h"


#include <memory>
#include <stdexcept>

#include "engine/ui/Button.h"
#include "data/assets/AssetsManager.h"
#include "common/ads/ADManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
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
#include "game/state/MaroviaManager.h"
#include "data/services/ITutorialGuide.h"
#include "ui/building/BuildOrUpLevelView.h"
#include "ui/building/BuildingOptionView.h"
#include "ui/building/DIYDesItem.h"
#include "ui/hud/rewards/CoinAnimPanelMsg.h"
#include "ui/staff/EmployeeAttributesView.h"
#include "ui/building/MergeAttributesView.h"
#include "common/records/MergeRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "data/records/ProfileRecords.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/rewards/CoinAnimUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

// Build and Upgrade close the panel directly. DIYSelect only drops back to DIY, and DIY hands over
// to UpGradeBtnOnClick, so leaving an open style strip takes more than one press.
void DiyPanel::OnBackBtnClick() {
  switch (_diyMode) {
    case DIYMode::Build:
      // The preview is handed over before closing, because OnHide does not give it back.
      CachePreviewBuilding();
      HideDiyPanel();
      break;
    case DIYMode::Upgrade:
      if (_upgradeBuilding) {
        BuildingManager::I().ExitUpgradePreview(_upgradeBuilding);
        if (auto* camera = Service<SceneViewCtrl>(ThisScope)) {
          camera->ResetBoundLimit();
          camera->SetTarSize(camera->GetCurSizeMax());
        }
        _upgradeInfo = nullptr;
      }
      HideDiyPanel();
      break;
    case DIYMode::DIY:
      UpGradeBtnOnClick();
      break;
    case DIYMode::DIYSelect:
      BackFromDIYSelect();
      break;
    case DIYMode::None:
      break;
  }
}

// Repeats the back step until the mode is None, with MaxBackSteps as the bound so that a step that
// never closes cannot loop forever. From Build one pass is enough; from DIYSelect the first pass
// only reaches DIY. The callback is dropped if the bound is hit before the mode is None.
void DiyPanel::SetSailHideDiyPanel(const std::function<void()>& then) {
  for (int32_t i = 0; i < MaxBackSteps && _diyMode != DIYMode::None; ++i) OnBackBtnClick();
  if (_diyMode == DIYMode::None && then) then();
}

void DiyPanel::BackBtnRefreshByMission() {
  engine::RectTransform* bubble = PopBubleBackTips.Get();
  engine::RectTransform* tag = TagTips.Get();
  if (!bubble || !tag) return;
  // Both start at 0.3 and grow to 1.0 side by side, since Join runs together with the Append
  // before it. OutBack carries them a little past 1.0 before they settle.
  bubble->SetLocalScale({0.3f, 0.3f, 0.3f});
  tag->SetLocalScale({0.3f, 0.3f, 0.3f});
  bubble->gameObject()->SetActive(true);
  auto seq = engine::Tweens::Sequence();
  seq->Append(engine::TweenScale(bubble, 1.0f, TweenTime)->SetEase(engine::Ease::OutBack));
  seq->Join(engine::TweenScale(tag, 1.0f, TweenTime)->SetEase(engine::Ease::OutBack));
}

void DiyPanel::HideDiyPanel() {
  if (engine::RectTransform* bubble = PopBubleBackTips.Get()) bubble->gameObject()->SetActive(false);
  // This message is sent here and not in OnHide, so a close that bypasses this method does not
  // bring the main UI back.
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowAllMainUI, true);
  // The UI system runs OnHide at once; a panel made without one closes itself.
  if (Executor) {
    Executor->Hide(true, true);
  } else {
    OnHide();
  }
}

// Spending 200 coins in Upgrade mode refreshes both counters and then the cost's colour; gaining
// 200 leaves the counters alone and updates only the cost.
void DiyPanel::RefreshExpAndCoin(mc::PropertyType /*type*/, mc::PropertyChange change) {
  // Additions are animated by the counters themselves.
  if (change != mc::PropertyChange::Add) {
    if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(change, false);
    if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(change, false);
  }
  // The cost's colour follows the coins, whatever changed them.
  BuildOrUpLevelView* view = _buildOrUpLevelView.Get();
  if (!view) return;
  if (_diyMode == DIYMode::Upgrade) {
    view->UpdateCoinNumColor(_bId, _entrance, _upgradeBuilding);
  } else if (_diyMode == DIYMode::Build) {
    view->RefreshBuildInfo(_bId, _entrance);
  }
}

void DiyPanel::OnHide() {
  // The cleanup runs once per opening: a second OnHide finds _open false and goes straight to the
  // base class.
  if (_open) {
    _open = false;
    engine::Input::SetMultiTouchEnabled(true);
    // The owner and name pair identifies the listener, so it has to match the pair used when it
    // was added.
    if (auto* save = Service<MaroviaSaveModel>(ThisScope)) save->RemovePropertyChanged({this, "DiyPanel.RefreshExpAndCoin"});
    // A zoomed point and the choice buttons go with the panel.
    ExitFocusDIYItem();
    // Reads _diyMode, so it has to come before the reset to None below.
    if (_upgradeBuilding && (_diyMode == DIYMode::DIY || _diyMode == DIYMode::DIYSelect)) _upgradeBuilding->ShowDIYOption(false);
    for (auto& card : dIYDesItems) {
      if (DIYDesItem* c = card.Get()) c->RemoveADListener();
    }
    RefreshBuildingOptionView(DIYMode::None);
    _diyMode = DIYMode::None;
    if (auto* camera = Service<SceneViewCtrl>(ThisScope)) {
      camera->CancelFocusCompleteCb();
      // These locks are held under LockId. The lock for a zoomed decoration point has its own id
      // and was released in ExitFocusDIYItem above.
      camera->Pause(false, LockId, !ITutorialGuide::Runs(ThisScope));
      camera->LimitZoom(false, LockId, false);
      camera->ResetBoundLimit();
    }
    MaroviaManager::I().ShowDiyCover(false);
    MaroviaManager::I().HideAllVisitor(false);
    MaroviaManager::I().ForceResume();
    BuildingManager::I().EnterDIYMode(false);
    BuildingManager::I().NotiAllBuildingContinueToRun();
    Send(Service<CoinAnimUIExecutor>(ThisScope), CoinAnimPanelMsg::CancelAnim);
    if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) body->DisplayTreasure(true);
    if (auto* tutorial = ITutorialGuide::In(ThisScope)) {
      tutorial->DIYStep11();
      tutorial->ResidentVisitor7();
      tutorial->CheckNewTutorial();
    }
    if (auto* assets = Service<AssetsManager>(ThisScope)) {
      assets->ReleaseDIYAtlas();
      assets->ReleaseBuildingMergeAtlas(_bId);
    }
    MaroviaManager::I().SetCurDIYBId(-1);
    // The tween is killed before its handle is dropped, so it cannot go on moving parts of a
    // closed panel.
    if (sequence) sequence->Kill(false);
    sequence.reset();
  }
  UIPanel::OnHide();
}

}  // namespace Marovia
