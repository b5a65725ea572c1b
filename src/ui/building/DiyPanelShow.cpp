/*
 * Opens the building panel and prepares it for either mode: state left from the last opening is
 * reset, the game behind is paused, and the buttons and currency counters are wired to panel
 * methods. Moving parts are parked at their hidden places here and slid in later, when a mode is
 * entered. The box positions measured in AdaptiveSafeArea feed both the parking done in Show and
 * the slide built by ShowAnima. The right column has its own tween, created here and afterwards
 * only played forwards or backwards by HideRightObj.
 */
#include "ui/building/DiyPanel.h"
#include "framework/scope/Send.h"
#include "ui/building/DiyPanelParts.h"

#include <memory>
#include <stdexcept>

#include "data/assets/AssetsManager.h"
#include "common/ads/ADManager.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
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
#include "data/services/IAnalytics.h"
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
#include "framework/ui/UISystem.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/MergeUnlockKeyBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/floor/GamePauseView.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

void DiyPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  // A second Show on an open panel stops after the base call, so a mode already entered keeps its
  // state and the game is not paused twice.
  if (_open) return;
  _open = true;
  // A panel shown again after closing starts over, as a new one would.
  _diyMode = DIYMode::Upgrade;
  // EnterUpgrade looks a building up only while this pointer is null, so without the reset a
  // reopened panel would go on showing the previous building.
  _upgradeBuilding = nullptr;
  _upgradeInfo = nullptr;
  _clickBuy = false;
  _diyCustomId.clear();
  _curFocusDIYItemId.clear();
  _isDIYSave = true;
  _enterDIYPageMoving = false;
  // Cleared so that EnterUpgrade leaves the staff section alone until its tab has been opened
  // during this showing.
  _staffTabReady = false;
  // One finger at a time while the panel is open.
  engine::Input::SetMultiTouchEnabled(false);
  for (GamePauseView* banner : {gamePauseView.Get(), pauseView.Get()})
    if (banner) banner->Init();
  SetActive(bottomMask.Get(), false);
  if (engine::RectTransform* strip = DIYDes.Get()) strip->SetAnchoredPosition({strip->anchoredPosition().x, StripHiddenY});
  {
    engine::Ref<DiyPanel> self(this);
    Utils::OnClick(DiyBtn.Get(), [self] {
      if (DiyPanel* p = self.Get()) p->DiyBtnOnClick();
    });
  }
  Send(Service<MainUIExecutor>(ThisScope), MainPanelMsg::ShowAllMainUI, false);
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->LimitZoom(true, LockId, false);
  MaroviaManager::I().ForcePause(LockId);
  MaroviaManager::I().HideAllVisitor(true);
  BuildingManager::I().EnterDIYMode(true);
  if (MaroviaBodyCtrl* body = MaroviaManager::I().MaroviaBody()) body->DisplayTreasure(false);
  _entrance = BuildingUpgradeEntrance::Build;
  if (engine::RectTransform* bubble = PopBubleBackTips.Get()) bubble->gameObject()->SetActive(false);
  if (auto* save = Service<MaroviaSaveModel>(ThisScope)) {
    engine::Ref<DiyPanel> self(this);
    save->ListenPropertyChanged({this, "DiyPanel.RefreshExpAndCoin"}, [self](mc::PropertyType type, mc::PropertyChange change) {
      if (DiyPanel* p = self.Get()) p->RefreshExpAndCoin(type, change);
    });
  }
  if (BuildOrUpLevelView* view = _buildOrUpLevelView.Get()) {
    // The view is lent the panel's scope only when it has none, and before Init, so a scope it
    // already holds is kept.
    if (!view->ThisScope()) view->SetLifeScope(ThisScope);
    engine::Ref<DiyPanel> self(this);
    view->Init([self] {
      if (DiyPanel* p = self.Get()) p->OnBuildBtnClick();
    });
  }
  if (engine::RectTransform* back = BackUpGradeBtn.Get()) {
    back->gameObject()->SetActive(true);
    SlideY(back, HolderShownY);
  }
  SlideY(DiyBtnObj.Get(), DiyBtnHiddenY);
  if (FloorManager::IsOutsideNow()) FloorManager::ChangeFloor(1, true);
  BindButtons();
  BuildingAttributesClick(BuildingAttributes::BuildingAttributes);
  // This must run before the box is parked further down, because it works out the start x that the
  // parking uses.
  AdaptiveSafeArea();
  if (auto* scope = ThisScope) {
    if (MoneyBtn* coins = moneyBtn.Get()) {
      if (!coins->ThisScope()) coins->SetLifeScope(scope);
      engine::Ref<DiyPanel> self(this);
      coins->Init([self] {
        if (DiyPanel* p = self.Get()) p->ReportShortTap("cash_add");
      }, true, false);
      coins->RefreshUI(mc::PropertyChange::None, false);
    }
    if (DiamondBtn* diamonds = diamondBtn.Get()) {
      if (!diamonds->ThisScope()) diamonds->SetLifeScope(scope);
      engine::Ref<DiyPanel> self(this);
      diamonds->Init([self] {
        if (DiyPanel* p = self.Get()) p->ReportShortTap("diamond_add");
      }, true);
      diamonds->RefreshUI(mc::PropertyChange::None, false);
    }
  }
  EnableStripLayout();
  SetActive(MergeUnlockKeyBtn.Get(), false);
  // Parks the box at its start x; ShowAnima slides it in once a mode is entered.
  if (engine::RectTransform* box = BuildingAttributesRect.Get()) {
    box->SetAnchoredPosition({_BuildingAttributesRectStartX, box->anchoredPosition().y});
  }
  if (engine::RectTransform* column = rightObj.Get()) {
    const float width = column->sizeDelta().x;
    // The column is parked one full width along x, the place its tween starts from.
    column->SetAnchoredPosition({width, column->anchoredPosition().y});
    // The tween is created with auto-kill off, so one left from an earlier opening has to be ended
    // by hand before it is replaced.
    if (tween) tween->Kill(false);
    tween.reset();
    // Before the restaurant-building tutorial is done the column stays out of view.
    auto* save = Service<MaroviaSaveModel>(ThisScope);
    // Until that tutorial is done no tween is made, which turns each HideRightObj call into a
    // no-op and leaves the column parked.
    if (save && save->TutorialData && save->TutorialData->BuildRestaurant) {
      tween = engine::TweenAnchorPosX(column, RightShownX, TweenTime)->SetEase(engine::Ease::OutSine)->SetAutoKill(false);
      // Holds the new tween at its start; HideRightObj(true) is what sets it moving.
      tween->Rewind();
    }
  }
}

void DiyPanel::EnableStripLayout() {
  if (auto* layout = _horizontal.Get()) layout->SetEnabled(true);
  if (auto* fitter = _sizeFitter.Get()) fitter->SetEnabled(true);
}

// Attaches the tap handlers once per panel. Show does not reset the flag, so a panel opened again
// keeps its first handlers instead of binding a second set. Each handler holds a Ref and checks it
// before use, so the panel need not outlive its buttons.
void DiyPanel::BindButtons() {
  if (_boundButtons) return;
  _boundButtons = true;
  engine::Ref<DiyPanel> self(this);
  Utils::OnClick(backBtn.Get(), [self] {
    if (DiyPanel* p = self.Get()) p->OnBackBtnClick();
  });
  if (engine::RectTransform* back = BackUpGradeBtn.Get()) {
    Utils::OnClick(back->gameObject()->GetComponent<engine::Button>(), [self] {
      DiyPanel* p = self.Get();
      if (!p) return;
      // The decoration tutorial leaves through this button: all the way out.
      auto* tutorial = ITutorialGuide::In(p->ThisScope);
      if (tutorial && tutorial->CurMode() == mc::TutMode::DIY) {
        p->SetSailHideDiyPanel(nullptr);
      } else {
        p->OnBackBtnClick();
      }
    });
  }
  const std::pair<engine::Button*, BuildingAttributes> tabs[] = {
      {buildingAttBtn.Get(), BuildingAttributes::BuildingAttributes},
      {employeeAttBtn.Get(), BuildingAttributes::EmployeeAttributes},
      {mergeAttBtn.Get(), BuildingAttributes::MergeAttributes},
  };
  for (const auto& [button, tab] : tabs) {
    // The init-capture makes a copy of the structured binding, which a lambda cannot capture by
    // plain name before C++20.
    Utils::OnClick(button, [self, tab = tab] {
      if (DiyPanel* p = self.Get()) p->BuildingAttributesClick(tab);
    });
  }
}

// Measures the resting and hidden x of the attribute box. With a template x of 20, a width of 400
// and an inset of 44, the resting x is 64 and the start x is 64 - 400 - 44 - 80 = -460. The inset
// cancels out of the start x, so the hidden place is the same on every screen.
void DiyPanel::AdaptiveSafeArea() {
  engine::RectTransform* box = BuildingAttributesRect.Get();
  // A second run would read an x that has already been moved, by the inset or by parking, and take
  // it for the template's place.
  if (!box || _safeAreaDone) return;
  // The template's x is the box's place without an inset; the inset moves it once per panel.
  _safeAreaDone = true;
  safeLeft = uiSystem ? uiSystem->GetSafeAreaLeft() : 0.0f;
  _BuildingAttributesRectEndX = box->anchoredPosition().x + safeLeft;
  _BuildingAttributesRectStartX = _BuildingAttributesRectEndX - box->sizeDelta().x - safeLeft - 80.0f;
  _slideEndX = _BuildingAttributesRectEndX;
  box->SetAnchoredPosition({_BuildingAttributesRectEndX, box->anchoredPosition().y});
}

// Reports a tap on a counter's add button, but only while the build view says the current purchase
// cannot be bought; other taps go unreported.
void DiyPanel::ReportShortTap(const char* buttonId) {
  BuildOrUpLevelView* view = _buildOrUpLevelView.Get();
  if (view && !view->IsCanBuy()) {
    if (auto* track = IAnalytics::In(ThisScope)) track->UnlockBuild(buttonId);
  }
}

// Despite the name, true slides the column into view and false slides it back out. The same tween
// serves both directions, so a call made halfway turns the column round from where it is.
void DiyPanel::HideRightObj(bool show) {
  if (!tween) return;
  if (show) {
    tween->PlayForward();
  } else {
    tween->PlayBackwards();
  }
}

}  // namespace Marovia
