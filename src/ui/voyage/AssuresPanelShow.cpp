/*
 * Opens the recruiting panel and prepares what it shows. Show pauses camera and game and starts
 * the entrance, UpdatePanel resets the click flags and fills the panel from the current display,
 * and OnStart wires the buttons. Callbacks capture an engine::Ref and test it when they run, so
 * one that fires after the panel is gone leaves it alone. ShowAnim keeps its sequence after the
 * entrance, because hiding plays the same sequence backwards.
 */
#include "ui/voyage/AssuresPanel.h"
#include "ui/voyage/AssuresPanelParts.h"

#include <algorithm>
#include <utility>

#include "common/ads/ADManager.h"
#include "common/audio/AudioManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/FeatureRecords.h"
#include "data/records/ProfileRecords.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "store/shop/ShopPanelUIExecutor.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/counters/FuelOilBtn.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"
#include "ui/voyage/AssuresContent.h"
#include "ui/voyage/AssuresDesItem.h"
#include "ui/voyage/AssuresItem.h"
#include "ui/voyage/AssuresRewardRoleView.h"
#include "voyage/recruit/SolicitingManager.h"
#include "framework/scope/MonoBase.h"
#include "engine/tween/Sequence.h"
#include "voyage/recruit/SolicitingDisplay.h"
#include "framework/ui/UIPanel.h"

namespace Marovia {

void AssuresPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  AudioManager::PlayOnce("Se_PopUp");
  // Without arguments _openpath keeps its earlier value.
  if (!args.empty()) _openpath = sys::ArgAt<mc::OPENPATH>(args, 0);
  const std::string owner = gameObject()->name();
  PopupCamera::Pause(ThisScope, true, owner, false);
  MaroviaManager::I().Pause(owner);
  SetActive(ADIcon.Get(), RecruitTutorialDone());
  auto* tutorial = ITutorialGuide::In(ThisScope);
  isTutorial = ITutorialGuide::Runs(tutorial);
  engine::Ref<AssuresPanel> self(this);
  // The guide gets the button's rectangle from the done callback, after the slide and the layout
  // rebuild, so it points at the resting place. With no tween target the callback runs at once.
  ShowAnim(true, [self] {
    AssuresPanel* p = self.Get();
    if (!p) return;
    if (auto* t = ITutorialGuide::In(p->ThisScope)) t->RecruitStep3(RectOf(p->NoAssuresBtn.Get()));
  });
}

void AssuresPanel::UpdatePanel() {
  engine::Input::SetMultiTouchEnabled(false);
  SetActive(AssuresPanelMask.Get(), false);
  isClickBtn = false;
  isBtnAnima = false;
  // Comes before the reward strip's Init below, which looks up its services through the scope set
  // here.
  BindParts();
  if (AssuresContent* content = _assuresContent.Get()) {
    engine::Ref<AssuresPanel> self(this);
    content->Init([self] {
      if (AssuresPanel* p = self.Get()) p->ShowDesView();
    }, scrollViewCurve);
  }
  // Both pools are created together from the same template card, so testing one covers both, and
  // later refreshes reuse the pools.
  if (!_newObjPool) {
    engine::GameObject* card = assuresItem.Get() ? assuresItem->gameObject() : nullptr;
    _newObjPool = std::make_unique<ObjPool<AssuresItem>>(card);
    _objPool = std::make_unique<ObjPool<AssuresItem>>(card);
  }
  if (engine::Text* t = diamondText.Get()) t->SetText(std::to_string(diamondAssures));
  if (engine::Text* t = AdAssuresBtnText.Get()) t->SetText(HudText::Get("Solicit_button_again"));
  if (auto* soliciting = Service<SolicitingManager>()) {
    SolicitingDisplay& display = soliciting->GetNewSolicitingDisplay();
    SetVisitorItem(display);
    if (AssuresRewardRoleView* strip = rewardRoleView.Get()) {
      // Activated before Init, because Init switches the strip off when no reward row is left;
      // activating it afterwards would bring it back.
      strip->gameObject()->SetActive(display.ShowRewardRoleView);
      strip->Init(&display);
      if (!display.ShowRewardRoleView) strip->gameObject()->SetActive(false);
    }
  }
  ListenAd();
  Rebuild(newItemContent.Get());
  Rebuild(passItemContent.Get());
}

void AssuresPanel::BindParts() {
  // A part that wakes when first shown binds the scope alive then, which may be none: the
  // panel's own scope is handed to it again after every activation.
  for (Vosk::MonoBase* part : std::initializer_list<Vosk::MonoBase*>{_assuresContent.Get(), rewardRoleView.Get(), _assuresDesItem.Get()})
    if (part) part->SetLifeScope(ThisScope);
  if (AssuresContent* content = _assuresContent.Get())
    if (AssuresRewardRoleView* strip = content->rewardRoleView.Get()) strip->SetLifeScope(ThisScope);
}

// Removes its key before adding it, so repeated calls from UpdatePanel and NoAssuresBtnOnClick
// leave one listener for this panel, not one for each call.
void AssuresPanel::ListenAd() {
  auto* ads = Service<ADManager>();
  if (!ads) return;
  const sys::EventKey key{this, "AssuresPanel.UpdateBtn"};
  ads->RemoveIncentiveListener(key);
  engine::Ref<AssuresPanel> self(this);
  ads->AddIncentiveListener(key, [self](bool ready) {
    if (AssuresPanel* p = self.Get()) p->UpdateBtn(ready);
  });
}

void AssuresPanel::OnStart() {
  engine::Ref<AssuresPanel> self(this);
  auto bind = [self](engine::Button* btn, void (AssuresPanel::*method)()) {
    Utils::OnClick(btn, [self, method] {
      if (AssuresPanel* p = self.Get()) (p->*method)();
    });
  };
  bind(NoAssuresBtn.Get(), &AssuresPanel::NoAssuresBtnOnClick);
  Utils::OnClick(DiamondAssuresBtn.Get(), [self] {
    if (AssuresPanel* p = self.Get()) p->AssuresBtnOnClick(false);
  });
  Utils::OnClick(AdAssuresBtn.Get(), [self] {
    if (AssuresPanel* p = self.Get()) p->AssuresBtnOnClick(true);
  });
  bind(startSailingBtn.Get(), &AssuresPanel::ConfirmBtnOnClick);
  bind(ConfirmBtn.Get(), &AssuresPanel::OnConfirmClick);
  bind(closeBtn.Get(), &AssuresPanel::HidePanel);
  bind(desBtn.Get(), &AssuresPanel::ShowDesView);
  if (FuelOilBtn* fuel = fuelOilBtn.Get()) {
    fuel->SetLifeScope(ThisScope);
    fuel->Init(false, [self] {
      AssuresPanel* p = self.Get();
      // A guide on this panel lets some taps through; a shop opened then would sit under its
      // overlay, out of reach, with the guide waiting on a button the shop covers.
      if (!p || ITutorialGuide::Runs(p->ThisScope)) return;
      if (auto* shop = p->Service<ShopPanelUIExecutor>())
        shop->Show({static_cast<int32_t>(MaroviaCommon::GoodsType::Oil)});
    }, false);
    fuel->HideTimeBg();
  }
  // Adds the left safe-area inset to the present position: x = 20 with an inset of 44 becomes 64.
  // A second run would add the inset again.
  if (engine::RectTransform* counters = oilAndStaCon.Get(); counters && uiSystem) {
    const engine::Vector2 at = counters->anchoredPosition();
    counters->SetAnchoredPosition({at.x + uiSystem->GetSafeAreaLeft(), at.y});
  }
}

// Showing builds a new sequence and hiding rewinds the stored one. done runs when that ends, or at
// once when there is nothing to animate.
void AssuresPanel::ShowAnim(bool show, std::function<void()> done) {
  engine::RectTransform* target = TweenTarget.Get();
  if (!show) {
    if (!_showSeq || !target) {
      if (done) done();
      return;
    }
    _showSeq->OnRewind([done = std::move(done)] {
      if (done) done();
    });
    _showSeq->PlayBackwards();
    return;
  }
  // Stops the earlier entrance first, so that two sequences do not move the same target.
  if (_showSeq) _showSeq->Kill();
  _showSeq.reset();
  engine::Ref<AssuresPanel> self(this);
  if (!target) {
    isTweenEnd = true;
    if (done) done();
    return;
  }
  const float panelHeight = RectTransform() ? RectTransform()->rect().height : 0.0f;
  const engine::Vector2 at = target->anchoredPosition();
  // Starts the target just below the panel, given centred anchors and pivot. With a panel 1920
  // high and a target 1200 high, y is -1560, which puts the target's top edge at -960, the panel's
  // bottom edge.
  target->SetAnchoredPosition({at.x, -(panelHeight + target->rect().height) / 2.0f});
  _showSeq = engine::Tweens::Sequence();
  // Keeps the finished sequence alive; without this the hide path would have nothing to play
  // backwards.
  _showSeq->SetAutoKill(false);
  _showSeq->Append(engine::TweenAnchorPosY(target, 0.0f, showAnimDua)->SetEase(showCurve));
  if (engine::Image* bg = bgImg.Get()) {
    Utils::SetAlpha(bg, 0.0f);
    _showSeq->Join(engine::TweenFade(bg, BgAlpha, showAnimDua));
  }
  _showSeq->AppendInterval(0.1f);
  // The layouts are rebuilt once the slide has ended and before OnComplete, so isTweenEnd and done
  // come after the final layout.
  _showSeq->AppendCallback([self] {
    if (AssuresPanel* p = self.Get()) {
      Rebuild(p->NoAssuresBtnObj.Get());
      Rebuild(p->ScrollViewContent.Get());
    }
  });
  _showSeq->OnComplete([self, done = std::move(done)] {
    if (AssuresPanel* p = self.Get()) p->isTweenEnd = true;
    if (done) done();
  });
}

}  // namespace Marovia
