/*
 * Draws the player's level, experience bar, portrait and personal tip, and opens the personal info
 * panel on a tap. Init gathers the services, sets the parts that depend on language and profile,
 * then calls Refresh. Refresh compares the model with _lvMark and _lvExpMark, the values last
 * drawn, and uses them to choose between no redraw, a direct draw and an animated one. The tip is
 * governed by a flag in the user data, which a tap clears and saves.
 */
#include "ui/hud/counters/ExpView.h"

#include <algorithm>

#include "common/audio/AudioManager.h"
#include "common/tween/TweenTools.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/profile/UserManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "online/settings/PersonalInfoExecutor.h"

namespace Marovia {

ExpView::~ExpView() = default;

std::type_index ExpView::LifeScopeType() const { return Vosk::GameScopeType(); }

void ExpView::Init(std::function<void()> onClick) {
  if (Vosk::ILifeScope* scope = BindScope()) {
    _assetsManager = scope->Get<AssetsManager>(false);
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _userManager = scope->Get<UserManager>(false);
  }
  onClick_ = std::move(onClick);
  _progressBarWidth = 235.5f;
  // The rule below can only turn the tip on, so it has to be hidden first.
  if (TagTips) TagTips->SetActive(false);
  ShowTagTipsByRule();
  OnLanguageChanged();
  RefreshPersonalIcon();
  engine::Ref<ExpView> self(this);
  Utils::OnClick(expBtn.Get(), [self] {
    if (ExpView* v = self.Get()) v->OnClick();
  });
  Refresh();
}

// The tip needs level 11 or higher and the profile flag still set; if either is missing, its
// present state is left alone.
void ExpView::ShowTagTipsByRule() {
  const bool tip = _userManager && _userManager->UserData && _userManager->UserData->IsShowPersonalTip;
  if (TagTips && _saveModel && _saveModel->GetLv() > 10 && tip) TagTips->SetActive(true);
}

void ExpView::OnClick() {
  if (onClick_) onClick_();
  if (auto* info = ThisScope() ? ThisScope()->Get<PersonalInfoExecutor>(false) : nullptr) info->Show({});
  if (TagTips && TagTips->activeSelf()) {
    if (_userManager && _userManager->UserData) {
      // The flag is cleared along with hiding the tip, because Refresh applies the rule again and
      // would otherwise bring it back. It is cleared before SaveData so that the saved profile
      // holds the new value.
      _userManager->UserData->IsShowPersonalTip = false;
      _userManager->SaveData();
    }
    TagTips->SetActive(false);
  }
}

void ExpView::OnLanguageChanged() {
  if (engine::Image* img = maxImg.Get()) img->SetSprite(Utils::IsChinese() ? maxCnSp : maxEnSp);
}

void ExpView::RefreshPersonalIcon() {
  engine::Image* icon = personalIcon.Get();
  if (!icon || !_assetsManager || !_userManager || !_userManager->UserData) return;
  // A profile with no portrait chosen gets the default one.
  icon->SetSprite(_assetsManager->GetPersonaliconUI(_userManager->UserData->PersonalID.value_or(UserManager::DefaultPersonalID)));
}

// The numbers and the maximum picture exclude each other: one is shown exactly when the other is
// hidden.
void ExpView::HandleMax(bool isMax) {
  if (engine::Text* t = expText.Get()) t->gameObject()->SetActive(!isMax);
  if (engine::Image* img = maxImg.Get()) img->gameObject()->SetActive(isMax);
}

void ExpView::Refresh() {
  if (!_saveModel) return;
  const int32_t lv = _saveModel->GetLv();
  const int32_t exp = _saveModel->GetLvExp();
  if (engine::Text* t = lvText.Get()) t->SetText("Lv." + std::to_string(lv));
  ShowTagTipsByRule();
  // Unchanged values stop here, so a repeated call neither restarts the slide nor plays the sound
  // again.
  if (lv == _lvMark && exp == _lvExpMark) return;
  const int32_t demand = std::max(_assetsManager ? _assetsManager->GetMaroviaLvExpDemand(lv) : 0, 0);
  const bool isMax = _saveModel->IsMaxLevel();
  engine::RectTransform* mask = lvProgressMaskRect.Get();
  int32_t start = _lvExpMark;
  // On a new level the old experience belongs to another demand, so the bar drops to its minimum
  // width and the count starts from 0. At the maximum level the bar slides on from where it is.
  if (!isMax && _lvMark < lv) {
    if (mask) {
      engine::TweenKill(mask);
      mask->SetSizeDelta({LvProgressMinWidth, mask->sizeDelta().y});
    }
    start = 0;
  }
  // The minimum width is the empty bar. Half progress gives 235.5 * 0.5 + 37.5 = 155.25, and full
  // progress gives 273, the upper limit.
  const float w = std::clamp(_progressBarWidth * _saveModel->ExpProgress() + LvProgressMinWidth, LvProgressMinWidth,
                             LvProgressMaxWidth);
  HandleMax(isMax);
  // The demand is captured by value because the count still uses it after Refresh has returned.
  auto fraction = [demand](int32_t v) { return std::to_string(v) + "/" + std::to_string(demand); };
  // A level mark of 0 means nothing has been drawn yet, so the first values appear without slide
  // or sound.
  if (_lvMark != 0) {
    // The time follows the target width, not the distance moved: a full bar takes 0.5, while a
    // width of 155.25 takes about 0.28. The text count uses the same time, so both end together.
    const float t = w / (_progressBarWidth + LvProgressMinWidth) * ProgressAnimDua;
    if (mask) {
      engine::TweenKill(mask);
      _expTweener = engine::TweenSizeDelta(mask, {w, mask->sizeDelta().y}, t);
      _expTweener->SetEase(engine::Ease::OutSine)->SetUpdate(true);
    }
    AudioManager::PlayOnce("se_Progress");
    if (textTweener_) textTweener_->Kill();
    engine::Ref<ExpView> self(this);
    textTweener_ = TweenTools::ToiL(start, exp, t, [self, fraction](int32_t v, bool) {
      if (ExpView* view = self.Get())
        if (engine::Text* text = view->expText.Get()) text->SetText(fraction(v));
    });
  } else {
    if (mask) mask->SetSizeDelta({w, mask->sizeDelta().y});
    if (engine::Text* text = expText.Get()) text->SetText(fraction(exp));
  }
  // The marks are stored last because the level check and the start of the count need the previous
  // values.
  _lvMark = lv;
  _lvExpMark = exp;
}

void ExpView::OnDestroy() {
  if (_expTweener) _expTweener->Kill();
  if (textTweener_) textTweener_->Kill();
}

void ExpView::ReadFields(const engine::ComponentFields& f) {
  f.Reference("lvText", lvText);
  f.Reference("expText", expText);
  f.Reference("lvProgressMaskRect", lvProgressMaskRect);
  f.Reference("expIcon", expIcon);
  f.Reference("TagTips", TagTips);
  f.Reference("maxImg", maxImg);
  f.Reference("personalIcon", personalIcon);
  f.Reference("expBtn", expBtn);
  maxCnSp = f.GetSprite("maxCnSp");
  maxEnSp = f.GetSprite("maxEnSp");
}

ENGINE_TEMPLATE_COMPONENT(ExpView, "ExpView");

}  // namespace Marovia
