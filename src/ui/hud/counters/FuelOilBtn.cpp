/*
 * Shows fuel against the tank size as text and a bar, together with the refill time. Init binds
 * the services, picks the bar width for the shop or other pages, subscribes to fuel and refill
 * time changes, and draws once without animation. RefreshUI then works out the new look from the
 * model and either sets it directly or slides to it, with _preStamina as the start of the next
 * text count. A tap on the fuel button runs the caller's action or, on the main panel with a tank
 * that is not full, opens a short-lived bubble. OnDestroy stops the animations it tracks and ends
 * both subscriptions.
 */
#include "ui/hud/counters/FuelOilBtn.h"

#include <algorithm>
#include <cmath>

#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "voyage/sailing/SailingManager.h"
#include "voyage/stamina/StaminaManager.h"

namespace Marovia {

namespace {
std::string Fraction(int32_t a, int32_t b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

FuelOilBtn::~FuelOilBtn() = default;

std::type_index FuelOilBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void FuelOilBtn::Init(bool isShopPage, std::function<void()> onClick, bool isMainPanel) {
  if (Vosk::ILifeScope* scope = BindScope()) {
    _saveModel = engine::Ref<MaroviaSaveModel>(scope->Get<MaroviaSaveModel>(false));
    _staminaManager = engine::Ref<StaminaManager>(scope->Get<StaminaManager>(false));
    _sailingManager = scope->Get<SailingManager>(false);
  }
  _isShopPage = isShopPage;
  _isMainPanel = isMainPanel;
  onClick_ = std::move(onClick);
  if (engine::RectTransform* bubble = oilNumConParent.Get()) bubble->gameObject()->SetActive(false);
  engine::Ref<FuelOilBtn> self(this);
  Utils::OnClick(addBtn.Get(), [self] {
    if (FuelOilBtn* b = self.Get(); b && b->onClick_) b->onClick_();
  });
  Utils::OnClick(oilBtn.Get(), [self] {
    if (FuelOilBtn* b = self.Get()) b->OnOilBtnClick();
  });
  // These widths must be set before the first RefreshUI, which scales the bar with them. The part
  // that grows is 206 - 29 = 177 wide normally and 249 - 29 = 220 in the shop.
  _progressBarMax = isShopPage ? ShopProgressBarMaxW : ProgressBarMaxW;
  _progressBarW = _progressBarMax - ProgressBarMinW;
  if (_saveModel)
    _saveModel->ListenOilValueChanged({this, "FuelOilBtn.RefreshUI"},
                                      [self](MaroviaCommon::PropertyChange c, bool anim, bool isLvUp) {
                                        if (FuelOilBtn* b = self.Get()) b->RefreshUI(c, anim, isLvUp);
                                      });
  if (_staminaManager)
    _staminaManager->ListenRecoverTimeChanged({this, "FuelOilBtn.UpdateRecoverTimeText"}, [self](const std::string& s) {
      if (FuelOilBtn* b = self.Get()) b->UpdateRecoverTimeText(s);
    });
  RefreshUI(MaroviaCommon::PropertyChange::None, false, false);
}

// This switches the whole plate off, whereas RefreshUI only moves it, so later refreshes do not
// bring it back.
void FuelOilBtn::HideTimeBg() {
  if (engine::RectTransform* bg = timeBg.Get()) bg->gameObject()->SetActive(false);
}

void FuelOilBtn::RefreshUI(MaroviaCommon::PropertyChange change, bool anim, bool isLvUp) {
  engine::RectTransform* mask = progressMaskRect.Get();
  if (!mask) return;
  // Returning here leaves _preStamina at the old amount, so the refresh that later shows this fuel
  // can still count up from it.
  if (isLvUp && change == MaroviaCommon::PropertyChange::Add && _isMainPanel) return;
  isStaminaMax = _staminaManager && _staminaManager->IsOilMax();
  const int32_t maxOil = _saveModel && _saveModel->PropertySaveData ? _saveModel->PropertySaveData->MaxOil : 0;
  // The displayed amount is held between 0 and 9999 but may exceed the tank: 150 of 120 reads
  // "150/120" over a full bar.
  _curStamina = std::clamp(_saveModel ? _saveModel->GetOil() : 0, 0, 9999);
  // A tank of no size (broken data) draws an empty bar rather than a width of NaN.
  const float r = maxOil > 0 ? static_cast<float>(_curStamina) / static_cast<float>(maxOil) : 0.0f;
  // With 60 of 120 on a normal page this gives 177 * 0.5 + 29 = 117.5. The clamp keeps an
  // overfilled tank from stretching the bar past its frame.
  const float w = std::clamp(_progressBarW * r + ProgressBarMinW, ProgressBarMinW, _progressBarMax);
  const bool low = IsLow(r);
  if (engine::Image* bar = progressBarImg.Get()) bar->SetSprite(low ? redProgressBarSp : greenProgressBarSp);
  if (engine::Image* border = progressBorderImg.Get())
    border->SetSprite(low ? redProgressBorderSp : greenProgressBorderSp);
  // The plate is moved to its hidden position when there is nothing to refill, and in the shop
  // regardless of the fuel.
  const float timeY = isStaminaMax || _isShopPage ? TimeBgHideY : TimeBgShowY;
  if (anim) {
    if (_staminaValueTweener) _staminaValueTweener->Kill();
    engine::Ref<FuelOilBtn> self(this);
    _staminaValueTweener = TweenTools::ToiL(_preStamina, _curStamina, CountDua, [self, maxOil](int32_t v, bool) {
      if (FuelOilBtn* b = self.Get())
        if (engine::Text* t = b->oilText.Get()) t->SetText(Fraction(v, maxOil));
    });
    if (engine::RectTransform* bg = timeBg.Get())
      engine::TweenAnchorPosY(bg, timeY, TimeBgAnimDua)->SetEase(engine::Ease::OutSine)->SetUpdate(true);
    const float current = mask->sizeDelta().x;
    // A longer move takes less time: with the normal bar, a change of 88.5 takes about 0.2 and a
    // very small one about 0.35. Widths between the minimum and maximum differ by at most
    // _progressBarW, so the result stays above zero.
    const float dua = ProgressAnimDua * (_progressBarMax - std::fabs(w - current)) / _progressBarW;
    engine::TweenKill(mask);
    engine::TweenSizeDelta(mask, {w, mask->sizeDelta().y}, dua)->SetEase(engine::Ease::OutSine)->SetUpdate(true);
  } else {
    if (engine::RectTransform* bg = timeBg.Get()) Utils::SetAnchoredPosY(bg, timeY);
    if (engine::Text* t = oilText.Get()) t->SetText(Fraction(_curStamina, maxOil));
    // A slide still running from an earlier refresh would overwrite the width set next, so it is
    // stopped first.
    engine::TweenKill(mask);
    mask->SetSizeDelta({w, mask->sizeDelta().y});
  }
  // This stores the target, not the number on screen. If a count from 30 to 50 is interrupted at
  // 40, the next one starts from 50.
  _preStamina = _curStamina;
}

void FuelOilBtn::UpdateRecoverTimeText(const std::string& timeStr) {
  if (engine::Text* t = timeText.Get()) t->SetText(timeStr);
}

void FuelOilBtn::OnOilBtnClick() {
  engine::RectTransform* bubble = oilNumConParent.Get();
  const bool full = _staminaManager && _staminaManager->IsOilMax();
  // The bubble only tells how long until the tank is full, so a full tank, another panel or a
  // missing bubble falls back to the caller's action.
  if (!_isMainPanel || full || !bubble) {
    if (onClick_) onClick_();
    return;
  }
  const engine::Vector3 s = bubble->localScale();
  // A bubble already at full size keeps it, so tapping again just renews its stay. At any other
  // size it starts growing from zero again.
  if (!(s.x == 1.0f && s.y == 1.0f && s.z == 1.0f)) bubble->SetLocalScale({0.0f, 0.0f, 0.0f});
  if (engine::Text* t = oilNumText.Get()) t->SetText(_staminaManager ? _staminaManager->RepletionTimeStr() : "");
  bubble->gameObject()->SetActive(true);
  engine::Transform* grand = transform()->parent() ? transform()->parent()->parent() : nullptr;
  if (grand) bubble->SetParent(grand);
  // The height is set after the change of parent because an anchored position is relative to the
  // parent.
  Utils::SetAnchoredPosY(bubble, 924.25f);
  // The previous sequence would otherwise reach its callback and hide the bubble that was just
  // opened again.
  if (oilNumSeq) oilNumSeq->Kill();
  engine::Ref<FuelOilBtn> self(this);
  oilNumSeq = engine::Tweens::Sequence();
  oilNumSeq->Append(engine::TweenScale(bubble, 1.0f, 0.2f)->SetEase(engine::Ease::OutBack));
  oilNumSeq->AppendInterval(1.0f);
  // This runs about 1.2 after the tap, 0.2 for growing and 1.0 for waiting. It undoes the opening
  // steps: the bubble is hidden, shrunk to zero and put back under the counter, ready for the next
  // tap.
  oilNumSeq->AppendCallback([self] {
    FuelOilBtn* b = self.Get();
    engine::RectTransform* c = b ? b->oilNumConParent.Get() : nullptr;
    if (!c) return;
    c->gameObject()->SetActive(false);
    c->SetLocalScale({0.0f, 0.0f, 0.0f});
    c->SetParent(b->transform());
    c->SetAnchoredPosition({0.0f, -8.0f});
  });
  oilNumSeq->SetUpdate(true);
}

// The keys must match those used in Init. A service that no longer exists yields null and is
// skipped.
void FuelOilBtn::Unsubscribe() {
  if (MaroviaSaveModel* save = _saveModel.Get()) save->RemoveOilValueChanged({this, "FuelOilBtn.RefreshUI"});
  if (StaminaManager* stamina = _staminaManager.Get())
    stamina->RemoveRecoverTimeChanged({this, "FuelOilBtn.UpdateRecoverTimeText"});
}

void FuelOilBtn::OnDestroy() {
  if (_staminaValueTweener) _staminaValueTweener->Kill();
  if (oilNumSeq) oilNumSeq->Kill();
  // The bar's slide is not kept in a member, so it is stopped through the object it moves.
  if (engine::RectTransform* mask = progressMaskRect.Get()) engine::TweenKill(mask);
  Unsubscribe();
}

void FuelOilBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("oilText", oilText);
  f.Reference("timeText", timeText);
  f.Reference("oilNumText", oilNumText);
  f.Reference("oilBtn", oilBtn);
  f.Reference("addBtn", addBtn);
  f.Reference("progressMaskRect", progressMaskRect);
  f.Reference("GasIconTween", GasIconTween);
  f.Reference("timeBg", timeBg);
  f.Reference("progressBarImg", progressBarImg);
  f.Reference("progressBorderImg", progressBorderImg);
  f.Reference("oilNumConParent", oilNumConParent);
  greenProgressBarSp = f.GetSprite("greenProgressBarSp");
  greenProgressBorderSp = f.GetSprite("greenProgressBorderSp");
  redProgressBarSp = f.GetSprite("redProgressBarSp");
  redProgressBorderSp = f.GetSprite("redProgressBorderSp");
}

ENGINE_TEMPLATE_COMPONENT(FuelOilBtn, "FuelOilBtn");

}  // namespace Marovia
