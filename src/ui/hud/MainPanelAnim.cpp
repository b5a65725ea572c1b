/*
 * Slides the groups at the edges of the HUD on and off screen by tweening their anchored
 * positions, and times the count and badge animations that go with them. StatusBarAnim is the hub:
 * it records the shown state in _isStatusBarShow and isShowAllUI, then moves the top, left, right
 * and lower groups. ShowAllUI adds the begin-sail and speed-up controls, which trade places
 * depending on whether the ship is at port. Off-screen offsets come from a group's own width or
 * height. Delayed callbacks hold a Ref to the panel and test it before use.
 */
#include "ui/hud/MainPanel.h"
#include "store/offers/entrance/GiftCon.h"
#include "ui/hud/MainPanelFind.h"

#include "events/EventBtnControl.h"
#include "events/scene/SailingEventBtn.h"

#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "common/utils/Utils.h"
#include "common/tween/TweenTools.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/templates/ComponentFields.h"
#include "engine/tween/Tweens.h"
#include "framework/ui/UISystem.h"
#include "ui/hud/counters/DiamondBtn.h"
#include "ui/hud/counters/ExpView.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/counters/MoneyBtn.h"
#include "ui/hud/floor/FloorSelect.h"
#include "ui/hud/sail/BeginSailView.h"
#include "ui/hud/voyage/ShippingProgressView.h"
#include "ui/hud/voyage/SpeedUpBtn.h"
#include "voyage/sailing/SailingManager.h"
#include "ui/hud/activity/DisembarkCon.h"
#include "ui/hud/activity/MissionBtn.h"
#include "voyage/ports/PortBuildingManager.h"

namespace Marovia {

void MainPanel::Slide(engine::RectTransform* rect, bool horizontal, float to) {
  if (!rect) return;
  // A tween still running on this rect is killed first, so a show that interrupts a hide starts
  // from the current position instead of competing with it.
  engine::TweenKill(rect);
  auto tween = horizontal ? engine::TweenAnchorPosX(rect, to, UIShowAnimDua) : engine::TweenAnchorPosY(rect, to, UIShowAnimDua);
  tween->SetEase(engine::Ease::OutSine);
}

void MainPanel::ShowCapacityCon(bool isShow) {
  // Zero is the resting position and the hidden offset is the group's own height, so a group 80
  // high moves to 80 when hidden.
  if (capacityCon) Slide(capacityCon.Get(), false, isShow ? 0.0f : capacityCon->rect().height);
}

void MainPanel::ShowBeginSailCon(bool isShow) {
  if (BeginSailView* sail = beginSailView.Get()) {
    sail->SetEnable(isShow);
    sail->ShowOrHideHand(isShow);
  }
  if (beginSailCon) Slide(beginSailCon.Get(), true, isShow ? 0.0f : beginSailCon->rect().width);
}

// The two flags act on different objects: isShow slides the container, forceShowBtn only affects
// the button inside it. During the first sail the button stays inactive unless forced, even when
// the container slides in. A missing save counts as not being the first sail.
void MainPanel::ShowSpeedUpCon(bool isShow, bool forceShowBtn) {
  auto* save = Save();
  const bool firstSail = save && save->SailingSaveData && save->SailingSaveData->isFirstSail;
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->gameObject()->SetActive(forceShowBtn || !firstSail);
  if (speedUpCon) Slide(speedUpCon.Get(), true, isShow ? 0.0f : speedUpCon->rect().width);
}

void MainPanel::ShowAllUI(bool isShow) {
  StatusBarAnim(isShow);
  if (isShow) {
    const bool atPort = AtPort();
    ShowBeginSailCon(atPort);
    ShowSpeedUpCon(!atPort, false);
  } else {
    ShowBeginSailCon(false);
    ShowSpeedUpCon(false, false);
  }
}

// Hiding remembers just the children that were active, so showing again does not wake children
// that were already off. A second hide in a row finds those inactive and adds no duplicates.
void MainPanel::ShowContent(bool show) {
  if (!show) {
    for (int32_t i = 0; i < transform()->childCount(); ++i) {
      engine::GameObject* child = transform()->GetChild(i)->gameObject();
      if (!child->activeSelf()) continue;
      hiddenContent_.emplace_back(child);
      child->SetActive(false);
    }
    return;
  }
  // A remembered child may have been destroyed in the meantime, so its Ref is tested before it is
  // reactivated.
  for (auto& child : hiddenContent_)
    if (engine::GameObject* go = child.Get()) go->SetActive(true);
  hiddenContent_.clear();
}

void MainPanel::ShowUpAndDownUI(bool isUp) {
  ShowBeginSailCon(false);
  StatusBarAnim(false);
  ShowAssistBtnsCon(false);
  // With isUp false the speed-up group is left where it is; with isUp true it slides in only once
  // manual operation is complete in the save, and slides out otherwise.
  if (isUp) {
    auto* save = Save();
    ShowSpeedUpCon(save && save->IsManualOperationComplete(), false);
  }
}

void MainPanel::HideAllPanel() {
  AutoPopLayerManger::I().Clear();
  if (uiSystem) uiSystem->HideBesidesBottomAllPanel();
  if (MoneyBtn* coins = moneyBtn.Get()) coins->RefreshUI(MaroviaCommon::PropertyChange::None, false);
  if (DiamondBtn* diamonds = diamondBtn.Get()) diamonds->RefreshUI(MaroviaCommon::PropertyChange::None, false);
}
void MainPanel::ExpViewConAnimation() {
  ExpView* view = expView.Get();
  if (!view) return;
  if (animaExpView) animaExpView->Kill();
  engine::Transform* t = view->transform();
  // Killing a pulse halfway leaves the scale in between, say 1.06. Without this reset the yoyo
  // would take that as its start and return to it, so repeated gains would leave the view
  // enlarged.
  t->SetLocalScale({1.0f, 1.0f, 1.0f});
  animaExpView = engine::TweenScale(t, 1.1f, 0.1f);
  animaExpView->SetLoops(2, engine::LoopType::Yoyo)->SetUpdate(true);
  view->Refresh();
}

void MainPanel::AddCapacityAnim(engine::Vector3 pos, int32_t addValue) {
  engine::RectTransform* icon = capacityIcon.Get();
  engine::Transform* point = capacityPoint.Get();
  if (!icon || !point) return;
  icon->gameObject()->SetActive(true);
  icon->SetPosition(pos);
  engine::Ref<MainPanel> self(this);
  // The totals are read when the icon lands, not when it takes off. With a total of 50 and
  // addValue 5 the text counts from 45 to 50, while the visitor number stays fixed for the whole
  // count.
  TweenTools::I().BezierCurveWithThree(pos, point->position(), icon, {200.0f, 220.0f}, 0.9f, [self, addValue] {
    MainPanel* p = self.Get();
    if (!p) return;
    const int32_t onBoard = static_cast<int32_t>(VisitorManager::I().AllVisitors.Count());
    const int32_t total = MaroviaManager::I().GetTotalCapacity();
    if (p->capacityCount_) p->capacityCount_->Kill();
    p->capacityCount_ = TweenTools::ToiL(total - addValue, total, 0.3f, [self, onBoard](int32_t v, bool) {
      if (MainPanel* panel = self.Get())
        if (engine::Text* t = panel->capacityText.Get()) t->SetText(std::to_string(onBoard) + "/" + std::to_string(v));
    });
    // Restarting the wait means that a second icon landing within 0.8 seconds postpones the hide.
    if (p->_capacityConSeq) p->_capacityConSeq->Kill();
    p->_capacityConSeq = engine::Tweens::Sequence();
    p->_capacityConSeq->AppendInterval(0.8f);
    p->_capacityConSeq->AppendCallback([self] {
      // The group is hidden only if the status bar is hidden too, since a visible bar includes the
      // capacity group.
      if (MainPanel* panel = self.Get(); panel && !panel->_isStatusBarShow) panel->ShowCapacityCon(false);
    });
  });
}
// Places both groups at once, without a tween, using the same offsets as ShowBeginSailCon and
// ShowSpeedUpCon so later slides start from matching positions. Without save data the ship counts
// as being at the wharf.
void MainPanel::SetConDefaultPos() {
  auto* save = Save();
  const bool atWharf = !save || !save->SailingSaveData || save->SailingSaveData->IsAtWharf;
  if (engine::RectTransform* c = beginSailCon.Get()) Utils::SetAnchoredPosX(c, atWharf ? 0.0f : c->rect().width);
  if (engine::RectTransform* c = speedUpCon.Get()) Utils::SetAnchoredPosX(c, atWharf ? c->rect().width : 0.0f);
  const bool firstSail = save && save->SailingSaveData && save->SailingSaveData->isFirstSail;
  if (SpeedUpBtn* speed = speedUpBtn.Get()) speed->gameObject()->SetActive(!firstSail);
}

void MainPanel::StatusBarAnim(bool isShow) {
  _isStatusBarShow = isShow;
  if (!isShow && eventBtnControl && eventBtnControl->sailingEventBtn) eventBtnControl->sailingEventBtn->HideEventName();
  isShowAllUI = isShow;
  ShowLeftCon();
  if (isShow)
    if (DisembarkCon* leaving = disembarkCon.Get()) leaving->RefreshUIShow();
  if (topCon) Slide(topCon.Get(), false, isShow ? 0.0f : topCon->rect().height);
  ShowCapacityCon(isShow);
  if (isShow)
    if (GiftCon* bar = giftCon.Get()) bar->HideMainAllUI();
  if (leftCon) Slide(leftCon.Get(), true, isShow ? 0.0f : -leftCon->rect().width);
  if (isShow && _missionCompleteCache && leftCon) {
    // The badge waits for the left column to be back on screen.
    if (_missionCompleteDelay) _missionCompleteDelay->Kill();
    engine::Ref<MainPanel> self(this);
    // The wait equals the slide duration. Showing the bar again kills the earlier wait, so one
    // cached completion does not queue two badges.
    _missionCompleteDelay = engine::Tweens::Sequence();
    _missionCompleteDelay->AppendInterval(UIShowAnimDua);
    _missionCompleteDelay->AppendCallback([self] {
      MainPanel* p = self.Get();
      if (!p || !p->_missionCompleteCache) return;
      p->_missionCompleteCache = false;
      if (MissionBtn* missions = p->missionBtn.Get()) missions->ShowComplete();
    });
  }
  if (rightCon) Slide(rightCon.Get(), true, isShow ? 0.0f : rightCon->rect().width);
  // For a group 100 high, the hidden position is -125 and the shown one is 20.
  if (assistBtnsCon) Slide(assistBtnsCon.Get(), false, isShow ? 20.0f : -25.0f - assistBtnsCon->rect().height);
  if (isShow) ShowAssistBtnsCon(true);
  if (engine::RectTransform* view = shippingProgressView ? Utils::rectTransform(shippingProgressView.Get()) : nullptr)
    Slide(view, false, isShow ? 20.0f : -view->rect().height);
  if (feedBackBtn) Slide(feedBackBtn.Get(), false, isShow ? 0.0f : -20.0f - feedBackBtn->rect().height);
  RefreshPortBuildBtn(isShow);
  if (isShow) SetPortBuildingPos();
}

}  // namespace Marovia
