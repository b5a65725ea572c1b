/*
 * Shows the set-sail button from the voyage save data and, after an idle wait, brings a tapping
 * hand onto it. Init has to run first, since it fetches the save model and tutorial guide that
 * later calls read; without a save model the button stays hidden and no hand is scheduled. Two
 * flags steer the hand: IsShowHand says whether it is wanted, handReached_ whether its wait is
 * over. A wish changed during the wait therefore still counts when the wait ends.
 */
#include "ui/hud/sail/BeginSailView.h"

#include "common/utils/Utils.h"
#include "common/widgets/TutorialHandCtrl.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/ITutorialGuide.h"

namespace Marovia {

BeginSailView::~BeginSailView() = default;

std::type_index BeginSailView::LifeScopeType() const { return Vosk::GameScopeType(); }

void BeginSailView::Init(std::function<void()> onSailBtnClick) {
  if (Vosk::ILifeScope* scope = ThisScope()) {
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _tutorialManager = ITutorialGuide::In(scope, false);
  }
  engine::Ref<BeginSailView> self(this);
  Utils::OnClick(beginSailBtn.Get(), [self] {
    if (BeginSailView* v = self.Get()) v->OnBeginSailBtnClick();
  });
  _onSailBtnClick = std::move(onSailBtnClick);
  HideHand();
  if (engine::Transform* hook = hooksImg.Get()) {
    // On a repeated Init the former pulse is killed first, so two sequences never scale one hook.
    // A loop is 1.5 s up to 1.1 and 1.5 s back, 3 s in all.
    if (hookSeq_) hookSeq_->Kill();
    const engine::Vector3 unit{1.0f, 1.0f, 1.0f};
    hookSeq_ = engine::Tweens::Sequence();
    hookSeq_->Append(engine::TweenScale(hook, unit * 1.1f, 1.5f));
    hookSeq_->Append(engine::TweenScale(hook, unit, 1.5f));
    hookSeq_->SetLoops(-1, engine::LoopType::Restart)->SetEase(engine::Ease::OutSine);
  }
  Refresh();
}

void BeginSailView::Refresh() {
  const auto* voyage = _saveModel ? _saveModel->SailingSaveData.get() : nullptr;
  if (engine::Button* b = beginSailBtn.Get()) b->gameObject()->SetActive(voyage && voyage->IsAtWharf && !voyage->SailMark);
}

void BeginSailView::SetEnable(bool enable) {
  if (engine::Button* b = beginSailBtn.Get()) b->SetInteractable(enable);
}

void BeginSailView::OnBeginSailBtnClick() {
  PlayHandAnima(false, false);
  if (_onSailBtnClick) _onSailBtnClick();
}

void BeginSailView::HideHand() {
  if (TutorialHandCtrl* hand = _tutorialHandCtrl.Get()) {
    hand->Stop();
    hand->gameObject()->SetActive(false);
  }
}

bool BeginSailView::HandVisible() const {
  const TutorialHandCtrl* hand = _tutorialHandCtrl.Get();
  return hand && hand->gameObject()->activeSelf();
}

void BeginSailView::PlayHandAnima(bool IsShow, bool immediately) {
  const auto* voyage = _saveModel ? _saveModel->SailingSaveData.get() : nullptr;
  // Returns before anything changes: on the first voyage a call neither stops a running wait nor
  // hides a hand.
  if (!voyage || voyage->isFirstSail) return;
  handReached_ = false;
  IsShowHand = voyage->IsAtWharf;
  if (handRoutine_.IsRunning()) StopCoroutine(handRoutine_);
  handRoutine_ = {};
  HideHand();
  if (IsShow && IsShowHand) handRoutine_ = StartCoroutine(HandRoutine(immediately ? 0.0f : HandWait));
}

engine::Routine BeginSailView::HandRoutine(float wait) {
  co_await engine::WaitForSeconds{wait};
  // Checked after the wait, not before it; a tutorial running at this moment cancels the hand
  // until PlayHandAnima is called again.
  if (ITutorialGuide::Runs(_tutorialManager)) co_return;
  TutorialHandCtrl* hand = _tutorialHandCtrl.Get();
  if (!hand) co_return;
  hand->gameObject()->SetActive(true);
  hand->Play(hand->transform()->position(), HandAngle);
  handReached_ = true;
  // If ShowOrHideHand(false) came during the wait, the hand is still placed and marked as reached,
  // then hidden, so a later ShowOrHideHand(true) can bring it back at once.
  if (!IsShowHand) hand->gameObject()->SetActive(false);
}

void BeginSailView::ShowOrHideHand(bool isShow) {
  IsShowHand = isShow;
  if (!handReached_) return;
  if (TutorialHandCtrl* hand = _tutorialHandCtrl.Get()) hand->gameObject()->SetActive(isShow);
}

void BeginSailView::OnDestroy() {
  // The pulse loops without end, so it has to be stopped by hand.
  if (hookSeq_) hookSeq_->Kill();
}

void BeginSailView::ReadFields(const engine::ComponentFields& f) {
  f.Reference("beginSailBtn", beginSailBtn);
  f.Reference("sailBgImg", sailBgImg);
  f.Reference("hooksImg", hooksImg);
  f.Reference("_tutorialHandCtrl", _tutorialHandCtrl);
}

ENGINE_TEMPLATE_COMPONENT(BeginSailView, "BeginSailView");

}  // namespace Marovia
