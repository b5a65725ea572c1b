/*
 * Presents a newly unlocked HUD feature, then flies its icon to the matching HUD button. Show
 * picks the feature from the level row in its first argument and runs an intro, at whose end
 * _canClose lets a tap through. That tap fades the content, sends the icon off and hides the panel
 * when it lands. OnHide then releases the camera, calls for the next pop-up and may start the gift
 * tutorial. The row is not owned and is read again in OnHide, so it must outlive the showing.
 */
#include "ui/hud/unlock/UnLockNewSystemPanel.h"

#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/popup/AutoPopLayerManger.h"
#include "runtime/core/BoxRead.h"
#include "data/services/ITutorialGuide.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/unlock/UnLockNewSystemPanelExecutor.h"

namespace Marovia {

namespace {

// Asks the HUD for a transform; a reply that is empty or of another type gives null, and the icon
// then shrinks without flying.
engine::Transform* HudTarget(MainUIExecutor* hud, MainPanelQuery query) {
  return sys::UnboxOr<TransformRef>(SendReturn(hud, query), nullptr).Get();
}

}  // namespace

UnLockNewSystemPanel::~UnLockNewSystemPanel() = default;

void UnLockNewSystemPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  _sceneViewCtrl = Vosk::Service<SceneViewCtrl>(ThisScope);
  _assetsManager = Vosk::Service<AssetsManager>(ThisScope);
  _mainUI = Vosk::Service<MainUIExecutor>(ThisScope);
  // The pause starts here rather than in Show, and OnHide lifts it under the same PanelName.
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(true, PanelName, false);
  engine::Ref<UnLockNewSystemPanel> self(this);
  Utils::OnClick(continueBtn.Get(), [self] {
    if (UnLockNewSystemPanel* p = self.Get()) p->OnContinueBtnClick();
  });
}

void UnLockNewSystemPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _canClose = false;
  // The argument is optional. Without a row, or with neither flag set, the intro still plays, but
  // icon, name and flight target are not set.
  tempMaroviaLvInfo = sys::HasArg(args, 0) ? sys::ArgAt<const MaroviaLvInfo*>(args, 0) : nullptr;
  const MaroviaLvInfo* row = tempMaroviaLvInfo;
  auto present = [this](MainPanelQuery target, const char* icon, const char* nameKey, MainPanelMsg prepare) {
    // Held as a Ref because it is used only after the tap, when the HUD button may already be
    // gone.
    _targetBtn = engine::Ref<engine::Transform>(HudTarget(_mainUI, target));
    if (engine::Image* i = iconImg.Get(); i && _assetsManager) {
      if (auto sprite = _assetsManager->GetFacilitySprite(icon)) i->SetSprite(sprite);
    }
    if (engine::Text* t = NameText.Get()) t->SetText(HudText::Get(nameKey));
    Send(_mainUI, prepare);
  };
  // A row that opens both shows the wheel.
  if (row && row->TurntableUnlock) {
    present(MainPanelQuery::GetTurnTable, "icon_mission_head_lucky_wheel", "Turntable_des_turntable",
            MainPanelMsg::PrepareWheelDisplay);
  } else if (row && row->signinUnlock) {
    present(MainPanelQuery::GetSignDay, "icon_mission_head_complete_daily_mission", "Turntable_des_signin",
            MainPanelMsg::PrepareSignDayDisplay);
  }
  AudioManager::PlayOnce("se_Reward");

  if (engine::Image* bg = bgImg.Get()) bg->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
  if (engine::CanvasGroup* hint = continueText.Get()) hint->SetAlpha(0.0f);
  engine::CanvasGroup* title = titleCanvasGroup.Get();
  auto* titleRect = title ? static_cast<engine::RectTransform*>(title->transform()) : nullptr;
  if (title) {
    // The title unfolds from half its width: at 600 it starts at 300 with alpha 0.5, then grows to
    // 600 while fading in. The full width is stored before it is halved, as the tween needs it for
    // its goal.
    _titleWidth = titleRect->sizeDelta().x;
    titleRect->SetSizeDelta({_titleWidth / 2.0f, titleRect->sizeDelta().y});
    title->SetAlpha(0.5f);
    title->gameObject()->SetActive(false);
  }
  engine::Ref<UnLockNewSystemPanel> self(this);
  if (_seq) _seq->Kill();
  _seq = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) _seq->Append(engine::TweenFade(bg, 0.7f, animBgDua));
  else _seq->AppendInterval(animBgDua);
  _seq->AppendCallback([self] {
    UnLockNewSystemPanel* p = self.Get();
    if (engine::CanvasGroup* t = p ? p->titleCanvasGroup.Get() : nullptr) t->gameObject()->SetActive(true);
  });
  if (title) {
    _seq->Append(engine::TweenFade(title, 1.0f, animTitleDua));
    _seq->Join(engine::TweenSizeDelta(titleRect, {_titleWidth, titleRect->sizeDelta().y}, animTitleDua));
  } else {
    _seq->AppendInterval(animTitleDua);
  }
  if (engine::CanvasGroup* hint = continueText.Get()) _seq->Append(engine::TweenFade(hint, 0.7f, animContinueTextDua));
  else _seq->AppendInterval(animContinueTextDua);
  // Taps are accepted from here on; an earlier one is dropped, not remembered.
  _seq->AppendCallback([self] {
    if (UnLockNewSystemPanel* p = self.Get()) p->_canClose = true;
  });
}

void UnLockNewSystemPanel::OnContinueBtnClick() {
  if (!_canClose) return;
  // Cleared at once, so a second tap during the fade cannot start another closing.
  _canClose = false;
  engine::Ref<UnLockNewSystemPanel> self(this);
  if (_closeSeq) _closeSeq->Kill();
  _closeSeq = engine::Tweens::Sequence();
  if (engine::CanvasGroup* all = allConCanvasGroup.Get()) _closeSeq->Append(engine::TweenFade(all, 0.0f, animDismissTextDua));
  else _closeSeq->AppendInterval(animDismissTextDua);
  // The flight is built only when the fade is over, so it reads the HUD button's position at that
  // moment and not at the tap.
  _closeSeq->AppendCallback([self] {
    UnLockNewSystemPanel* p = self.Get();
    if (!p) return;
    auto flight = engine::Tweens::Sequence();
    if (engine::RectTransform* frame = p->unLockSystemItem.Get()) flight->Join(engine::TweenScale(frame, 0.0f, p->animContinu));
    if (engine::Image* icon = p->iconImg.Get()) {
      auto* rect = static_cast<engine::RectTransform*>(icon->transform());
      // Moved to the panel's root with its world position kept, so the frame's shrinking and the
      // content's fade do not carry over to the icon.
      rect->SetParent(p->transform(), true);
      flight->Join(engine::TweenSizeDelta(rect, {100.0f, 100.0f}, p->animContinu));
      if (engine::Transform* target = p->_targetBtn.Get()) flight->Join(engine::TweenMove(rect, target->position(), p->animContinu));
    }
    // With neither frame nor icon the flight is empty; the interval keeps the usual pause before
    // the panel hides.
    if (flight->Duration() <= 0.0f) flight->AppendInterval(p->animContinu);
    flight->AppendCallback([self] {
      UnLockNewSystemPanel* q = self.Get();
      if (!q) return;
      Send(q->_mainUI, MainPanelMsg::RefreshLimitBtn);
      if (q->uiSystem && q->Executor) q->uiSystem->HidePanel(q->Executor, true, true);
    });
    // The flight replaces the finished fade as _closeSeq, so OnDestroy can kill it too.
    p->_closeSeq = flight;
  });
}

void UnLockNewSystemPanel::OnHide() {
  UIPanel::OnHide();
  if (_seq) _seq->Kill();
  // The camera is released before the next pop-up is called for, so that one's own pause comes
  // after this release.
  if (_sceneViewCtrl) _sceneViewCtrl->Pause(false, PanelName, false);
  AutoPopLayerManger::I().PopNextUIExecutor();
  // Tested apart from the wheel and sign-in flags, so a row can show one of those and still start
  // this tutorial. The gift area's rect is null if the HUD gives none.
  if (tempMaroviaLvInfo && tempMaroviaLvInfo->EndlessUnlock) {
    if (auto* tutorial = ITutorialGuide::In(ThisScope)) {
      const auto gifts = sys::UnboxOr<TransformRef>(SendReturn(_mainUI, MainPanelQuery::GetGiftConRect), nullptr);
      ITutorialGuide::Rect rect(dynamic_cast<engine::RectTransform*>(gifts.Get()));
      tutorial->StartEndlessGift(rect);
    }
  }
}

void UnLockNewSystemPanel::OnDestroy() {
  if (_seq) _seq->Kill();
  // Both sequences may still be under way here; their callbacks also check the Ref, so a late one
  // finds no panel.
  if (_closeSeq) _closeSeq->Kill();
  UIPanel::OnDestroy();
}

// Only object links are read from the template here; the anim durations are not in this list.
ENGINE_COMPONENT_FIELDS(UnLockNewSystemPanel, "UnLockNewSystemPanel", [](engine::FieldList<UnLockNewSystemPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("continueBtn", &UnLockNewSystemPanel::continueBtn);
  f.Link("bgImg", &UnLockNewSystemPanel::bgImg);
  f.Link("iconImg", &UnLockNewSystemPanel::iconImg);
  f.Link("titleCanvasGroup", &UnLockNewSystemPanel::titleCanvasGroup);
  f.Link("allConCanvasGroup", &UnLockNewSystemPanel::allConCanvasGroup);
  f.Link("continueText", &UnLockNewSystemPanel::continueText);
  f.Link("NameText", &UnLockNewSystemPanel::NameText);
  f.Link("unLockSystemItem", &UnLockNewSystemPanel::unLockSystemItem);
});

UnLockNewSystemPanelExecutor::~UnLockNewSystemPanelExecutor() = default;
const sys::TypeInfo& UnLockNewSystemPanelExecutor::PanelType() const { return sys::TypeOf<UnLockNewSystemPanel>(); }

}  // namespace Marovia
