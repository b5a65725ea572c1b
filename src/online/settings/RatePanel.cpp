/*
 * Shows a star rating whose hint animation and tapped choice light the same star images, so only
 * one of them may drive the stars at a time. Show opens the panel and starts the sweep when the
 * opening animation ends; a star tap stops the sweep and fixes the choice in _curStarIndex.
 * Confirm and cancel both report to tracking and end in Close, which hides the panel after its
 * closing animation.
 */
#include "online/settings/RatePanel.h"

#include <string>

#include "common/bridges/Pexo.h"
#include "common/enums/GameEnums.h"
#include "common/utils/Utils.h"
#include "data/profile/UserManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "online/track/TrackManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace {
// Show pauses under this owner name and OnHide resumes under it, so both must use the same one.
constexpr const char* RatePanelOwner = "RatePanel";

// The lit image is the child at index 1, so a star with fewer than two children has none and is
// skipped by the callers.
engine::GameObject* RateLitImage(engine::Button* star) {
  if (!star || star->transform()->childCount() < 2) return nullptr;
  return star->transform()->GetChild(1)->gameObject();
}
}  // namespace

ENGINE_TEMPLATE_COMPONENT(RatePanel, "RatePanel");

RatePanel::~RatePanel() = default;

void RatePanel::ReadFields(const engine::ComponentFields& fields) {
  CommonPopUpPanel::ReadFields(fields);
  fields.Reference("okBtn", okBtn);
  fields.Reference("okBtnImg", okBtnImg);
  fields.Reference("closeBtn", closeBtn);
  fields.Reference("bgBtn", bgBtn);
  fields.Reference("fingerCon", fingerCon);
  fields.ReferenceList("starBtns", starBtns);
  greenSp = fields.GetSprite("greenSp");
}

void RatePanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // Handlers are bound only on the first update, so later updates do not bind them again.
  if (_bound) return;
  _bound = true;
  engine::Ref<RatePanel> self(this);
  Utils::OnClick(okBtn.Get(), [self] {
    if (RatePanel* p = self.Get()) p->OnOkBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (RatePanel* p = self.Get()) p->OnCancel();
  });
  for (size_t i = 0; i < starBtns.size(); ++i) {
    const int32_t index = static_cast<int32_t>(i);
    Utils::OnClick(starBtns[i].Get(), [self, index] {
      if (RatePanel* p = self.Get()) p->OnStarBtnClick(index);
    });
  }
}

void RatePanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  _track = Vosk::Service<TrackManager>(ThisScope, true);
  _user = Vosk::Service<UserManager>(ThisScope, true);
  PopupCamera::Pause(ThisScope, true, RatePanelOwner);
  PopupCamera::PauseGame(RatePanelOwner);
  // Close switches these buttons off, so a panel shown again needs them back on.
  for (engine::Button* b : {okBtn.Get(), closeBtn.Get(), bgBtn.Get()})
    if (b) b->SetInteractable(true);
  engine::Ref<RatePanel> self(this);
  ShowAnim(true, [self] {
    if (RatePanel* p = self.Get()) p->StartFingerAnim();
  }, true);
  if (_track) _track->RatePopUp();
}

// Also opens the stars for tapping. Without a finger object there is no sweep, but the rating
// still works.
void RatePanel::StartFingerAnim() {
  engine::RectTransform* finger = fingerCon.Get();
  if (!finger) {
    _canClickStarBtn = true;
    return;
  }
  KillFinger();
  finger->gameObject()->SetActive(true);
  finger->SetAnchoredPosition({FingerMinX, finger->anchoredPosition().y});
  engine::Ref<RatePanel> self(this);
  engine::Ref<engine::RectTransform> fingerRef(finger);
  _fingerSeq = engine::Tweens::Sequence();
  // Each loop begins by darkening all stars, since the limit lies far left of any of them. One
  // loop lasts 1.5 s of movement plus 1 s of rest.
  _fingerSeq->AppendCallback([self] {
    if (RatePanel* p = self.Get()) p->ShowStars(-1.0e9f);
  });
  _fingerSeq->Append(engine::TweenAnchorPosX(finger, FingerMaxX, FingerAnimDua));
  _fingerSeq->AppendInterval(FingerAnimEndStay);
  _fingerSeq->SetEase(engine::Ease::Flash)->SetLoops(-1, engine::LoopType::Restart)->OnUpdate([self, fingerRef] {
    RatePanel* p = self.Get();
    if (p && fingerRef) p->ShowStars(fingerRef->anchoredPosition().x);
  });
  _fingerSeq->SetLink(gameObject());
  _canClickStarBtn = true;
}

// Compares anchored x values directly, so stars and finger must share the same anchor space. A
// star at 300 is dark while the finger is at 290 and lit at 310.
void RatePanel::ShowStars(float upToX) {
  for (const auto& star : starBtns) {
    engine::GameObject* lit = RateLitImage(star.Get());
    if (!lit) continue;
    auto* rt = star->GetComponent<engine::RectTransform>();
    lit->SetActive(rt && rt->anchoredPosition().x <= upToX);
  }
}

void RatePanel::ShowStarsUpTo(int32_t index) {
  for (size_t i = 0; i < starBtns.size(); ++i)
    if (engine::GameObject* lit = RateLitImage(starBtns[i].Get())) lit->SetActive(static_cast<int32_t>(i) <= index);
}

void RatePanel::KillFinger() {
  if (_fingerSeq) _fingerSeq->Kill();
  _fingerSeq.reset();
}

void RatePanel::OnStarBtnClick(int32_t index) {
  if (!_canClickStarBtn) return;
  if (engine::Image* img = okBtnImg.Get(); img && greenSp) img->SetSprite(greenSp);
  _curStarIndex = index;
  // The sweep is stopped before the choice is drawn, or its next update would repaint the stars. A
  // later tap simply replaces the choice.
  KillFinger();
  ShowStarsUpTo(index);
  if (engine::RectTransform* finger = fingerCon.Get()) finger->gameObject()->SetActive(false);
}

// Does nothing until a star is chosen. The index counts from 0 and the report from 1, so the third
// star is reported as 3.
void RatePanel::OnOkBtnClick() {
  if (_curStarIndex < 0) return;
  const int32_t index = _curStarIndex;
  if (_track) {
    _track->EvaluateQv(false, index + 1);
    _track->RateClick();
    _track->Guide(MaroviaCommon::TutMode::Evaluate);
  }
  if (_user) _user->SetCompleteRate();
  // Scope and index are copied before Close, so the steps after it do not read them from a closing
  // panel.
  Vosk::ILifeScope* scope = ThisScope;
  Close();
  if (index < 3)
    Brisel::Pexo::Pexo::ShowFeedback();
  else
    Vosk::Send(Vosk::Service<MainUIExecutor>(scope, true), MainPanelMsg::OpenAndroidReview);
}

// Reports the star chosen so far, or 0 when none was, as -1 + 1 = 0.
void RatePanel::OnCancel() {
  if (_track) _track->EvaluateQv(true, _curStarIndex + 1);
  Close();
}

// Lets the back key, sent by the executor, take the same path as the close button.
void RatePanel::Invoke(int32_t msgID, const sys::Args& args) {
  (void)args;
  if (msgID == InvokeHidePanel) OnCancel();
}

// Buttons are switched off first so that a second tap during the closing animation cannot confirm
// or cancel again.
void RatePanel::Close() {
  for (engine::Button* b : {okBtn.Get(), closeBtn.Get(), bgBtn.Get()})
    if (b) b->SetInteractable(false);
  engine::Ref<RatePanel> self(this);
  ShowAnim(false, [self] {
    RatePanel* p = self.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  }, true);
}

void RatePanel::OnHide() {
  CommonPopUpPanel::OnHide();
  // The sweep loops without end, so it has to be stopped here if no star was tapped.
  KillFinger();
  PopupCamera::Resume(ThisScope, RatePanelOwner);
}

}  // namespace Marovia
