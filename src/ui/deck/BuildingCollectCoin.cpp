/*
 * Keeps a coin bubble's amount, fill state and visibility in step. SetCoin stores the amount and
 * shows or hides the bubble, SetProgress puts it into the settling state, and Collect empties the
 * text and starts the coin flight. RefreshBg derives the full or normal look from curCapacity and
 * maxCapacity, so both must be up to date before it runs. isShow is tracked apart from the
 * object's active flag, and the two can differ after Show.
 */
#include "ui/deck/BuildingCollectCoin.h"

#include "common/utils/Utils.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tilemap/Animator.h"
#include "engine/tilemap/SpriteRenderer.h"
#include "engine/tween/TransformShortcuts.h"
#include "framework/scope/GameScopeType.h"
#include "ui/UiShown.h"
#include "ui/building/ScaleButton2D.h"
#include "ui/deck/DeckViewCommon.h"
#include "ui/deck/PopUpProgressCurve.h"
#include "ui/hud/common/NumMeshRenderer.h"

namespace Marovia {

BuildingCollectCoin::~BuildingCollectCoin() = default;

std::type_index BuildingCollectCoin::LifeScopeType() const { return Vosk::GameScopeType(); }

void BuildingCollectCoin::Init(std::function<void()> onClick) {
  onCollectClick = std::move(onClick);
  // The pop-in grows to this size, so Init has to run while the bubble has its normal scale, not
  // during a pop-in.
  oriScale = transform()->localScale();
  // Until RefreshCoinCapacity supplies a cap, the bubble counts as having no limit.
  maxCapacity = std::numeric_limits<int32_t>::max();
  if (ScaleButton2D* b = btn.Get()) {
    engine::Ref<BuildingCollectCoin> self(this);
    b->Init([self] {
      if (BuildingCollectCoin* v = self.Get(); v && v->onCollectClick) v->onCollectClick();
    });
  }
  UpdateText();
}

void BuildingCollectCoin::UpdateText() {
  const bool cn = Utils::IsChinese();
  SetActive(maxCn, cn);
  SetActive(maxEn, !cn);
}

void BuildingCollectCoin::RefreshBg() {
  // Reaching the cap already counts as full: with a cap of 10, 9 is not full and 10 is. A cap of 0
  // is full even with no coins.
  const bool notFull = curCapacity < maxCapacity;
  SetActive(normalBg, notFull);
  SetActive(notFullCon, notFull);
  SetActive(stuffedBg, !notFull);
  SetActive(maxImgCon, !notFull);
  SetActive(fullCon, !notFull);
  if (engine::Animator* a = notFullResigerAnimator.Get()) a->SetEnabled(curCapacity > 0);
}

void BuildingCollectCoin::RefreshCoinCapacity(int32_t value) {
  maxCapacity = value < 0 ? std::numeric_limits<int32_t>::max() : value;
  RefreshBg();
}

void BuildingCollectCoin::ResetUI() {
  isCollecting = false;
  if (engine::SpriteRenderer* bar = progressBar.Get()) {
    // Sets the width to a true zero; SetBarWidth would leave its minimum width at zero progress.
    bar->SetSize(engine::Vector2(0.0f, bar->size().y));
    bar->gameObject()->SetActive(false);
  }
  SetActive(fullProgressBar, true);
  RefreshBg();
}

void BuildingCollectCoin::SetTexts(const std::string& text) {
  if (NumMeshRenderer* t = notFullCoinText.Get()) t->SetText(text);
  if (NumMeshRenderer* t = fullCoinText.Get()) t->SetText(text);
}

void BuildingCollectCoin::SetCoin(const BigNum& value, bool anim, int32_t cur) {
  SetTexts(value.ToString());
  // Stored before ResetUI, because the RefreshBg call inside it reads this value to pick the look.
  curCapacity = cur;
  ResetUI();
  const bool hasCoins = value != BigNum::Zero;
  if (hasCoins && anim) {
    if (gameObject()->activeSelf() && isShow) return;  // already up: no second pop-in
    isShow = true;
    // Scaled to zero before the object is switched on, so it doesn't appear at full size before
    // the pop-in.
    transform()->SetLocalScale(engine::Vector3::zero);
    gameObject()->SetActive(true);
    if (collectCoinSeq) collectCoinSeq->Kill();
    collectCoinSeq = engine::TweenScale(transform(), oriScale, PopUpProgressCurve::Shared().ShowDua)
                         ->SetEase(PopUpProgressCurve::Shared().Curve);
    return;
  }
  // This path covers zero coins, which hide the bubble, and updates without animation, which show
  // it at its current scale.
  gameObject()->SetActive(hasCoins);
  isShow = hasCoins;
}

void BuildingCollectCoin::SetProgress(float progress) {
  // Show(false) leaves isShow untouched, so a bubble that was up and then hidden that way is not
  // reopened by progress updates. One hidden by Collect is, since Collect clears isShow.
  if (!gameObject()->activeSelf() && !isShow) {
    RefreshBg();
    isShow = true;
    transform()->SetLocalScale(engine::Vector3::one);
    gameObject()->SetActive(true);
  }
  isCollecting = true;
  if (engine::SpriteRenderer* bar = progressBar.Get()) {
    DeckViewCommon::SetBarWidth(bar, progress);
    bar->gameObject()->SetActive(true);
  }
  SetActive(fullProgressBar, false);
}

void BuildingCollectCoin::Collect(int32_t cur) {
  SetTexts("0");
  // The target is looked up once and kept. If no HUD was found the value stays empty, so the next
  // collect looks again.
  if (!coinIcon.has_value()) coinIcon = DeckViewCommon::CoinTarget(thisScope_);
  engine::Transform* from = notFullResigerAnimator ? notFullResigerAnimator->transform() : transform();
  DeckViewCommon::FlyCoin(thisScope_, from->position(), coinIcon);
  // While a payment is being settled the bubble stays up with its bar and shows 0.
  if (!isCollecting) {
    isShow = false;
    gameObject()->SetActive(false);
  }
  // The look depends on the amount before the collect: with a cap of 10, going from 7 to 0
  // refreshes it, going from 10 to 0 does not.
  const int32_t previous = curCapacity;
  curCapacity = cur;
  // A full bubble keeps its full look until the next coins are set.
  if (previous < maxCapacity) RefreshBg();
}

// A request to show is honoured only with at least 1 in curCapacity or a payment in progress.
void BuildingCollectCoin::Show(bool show) { gameObject()->SetActive(show && (curCapacity >= 1 || isCollecting)); }

void BuildingCollectCoin::ColliderEnabled(bool enabled) {
  if (ScaleButton2D* b = btn.Get()) {
    if (auto* c = b->gameObject()->GetComponent<engine::Collider2D>()) c->SetEnabled(enabled);
  }
}

ENGINE_COMPONENT_FIELDS(BuildingCollectCoin, "BuildingCollectCoin", [](engine::FieldList<BuildingCollectCoin>& f) {
  f.Link("notFullResigerAnimator", &BuildingCollectCoin::notFullResigerAnimator);
  f.Link("notFullCon", &BuildingCollectCoin::notFullCon);
  f.Link("fullCon", &BuildingCollectCoin::fullCon);
  f.Link("notFullCoinText", &BuildingCollectCoin::notFullCoinText);
  f.Link("fullCoinText", &BuildingCollectCoin::fullCoinText);
  f.Link("progressBar", &BuildingCollectCoin::progressBar);
  f.Link("normalBg", &BuildingCollectCoin::normalBg);
  f.Link("stuffedBg", &BuildingCollectCoin::stuffedBg);
  f.Link("maxImgCon", &BuildingCollectCoin::maxImgCon);
  f.Link("maxEn", &BuildingCollectCoin::maxEn);
  f.Link("maxCn", &BuildingCollectCoin::maxCn);
  f.Link("fullProgressBar", &BuildingCollectCoin::fullProgressBar);
  f.Link("btn", &BuildingCollectCoin::btn);
});

}  // namespace Marovia
