/*
 * Runs the role reveal as a chain of tween sequences: background and title, rising cards,
 * conversions, then the continue text. Show() copies the roles, pauses the game and camera, and
 * builds one card for each role with a config row; each stage starts the next from its completion
 * callback. Taps are ignored until the last stage sets canClose. OnContinue() fades the content
 * out and leads to OnHide(), which undoes the pause, destroys the cards and calls the opener back.
 */
#include "progression/collection/NewRolePanel.h"

#include "common/audio/AudioManager.h"
#include "common/module/ModuleMessageTypes.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/ui/UISystem.h"
#include "game/camera/SceneViewCtrl.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/NewRoleItem.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "progression/collection/RoleUiText.h"
#include "progression/missions/MissionManager.h"
#include "ui/UiShown.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Service;

// The sequences are stopped here too, for a panel destroyed without passing through OnHide().
NewRolePanel::~NewRolePanel() { KillSequences(); }

ENGINE_COMPONENT_FIELDS(NewRolePanel, "NewRolePanel", [](engine::FieldList<NewRolePanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("continueBtn", &NewRolePanel::continueBtn);
  f.Link("bgImg", &NewRolePanel::bgImg);
  f.Link("titleCanvasGroup", &NewRolePanel::titleCanvasGroup);
  f.Link("allConCanvasGroup", &NewRolePanel::allConCanvasGroup);
  f.Link("continueText", &NewRolePanel::continueText);
  f.Link("newRoleItemObj", &NewRolePanel::newRoleItemObj);
  f.Link("itemContent", &NewRolePanel::itemContent);
});

// Pause and resume must use the same key, so the object's name has to stay unchanged while the
// panel is open.
std::string NewRolePanel::LockId() const { return gameObject()->name(); }

void NewRolePanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  items.clear();
  conversionItems.clear();
  engine::Ref<NewRolePanel> self(this);
  // The click handler holds a Ref rather than a bare pointer, so a click after the panel is gone
  // does nothing.
  Utils::OnClick(continueBtn.Get(), [self] {
    if (NewRolePanel* p = self.Get()) p->OnContinue();
  });
}

void NewRolePanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  auto list = args.empty() ? nullptr : sys::ArgAt<NewRoleInfoListPtr>(args, 0);
  // Null entries are dropped here, which lets the later steps use each role info without testing
  // it.
  roleInfos.clear();
  if (list)
    for (const auto& info : *list)
      if (info) roleInfos.push_back(info);
  // Without an options argument, or with a null one, the three members keep the values they
  // already have.
  if (args.size() > 1) {
    if (auto options = sys::ArgAt<std::shared_ptr<NewRolePanelInfo>>(args, 1)) {
      showReplenishAnim = options->ShowReplenishAnim;
      hideCb = options->OnHide;
      panelType = options->RewardPanelType;
    }
  }
  if (auto* camera = Service<SceneViewCtrl>(ThisScope)) camera->Pause(true, LockId(), false);
  MaroviaManager::I().Pause(LockId());
  // Remembers that a pause is held, so OnHide() releases it once even if it is called again.
  paused_ = true;

  const size_t n = roleInfos.size();
  engine::RectTransform* row = itemContent.Get();
  if (row) {
    // Three roles give 3 * 264 + 2 * 80 = 952. Zero is handled apart because n is unsigned and n -
    // 1 would wrap to a huge number.
    const float width = n == 0 ? 0.0f : static_cast<float>(n) * ItemWidth + static_cast<float>(n - 1) * ItemPadding;
    row->SetSizeDelta({width, row->sizeDelta().y});
  }
  engine::RectTransform* templ = newRoleItemObj.Get();
  // The template is only a source for copies and stays hidden; each copy is activated after Init()
  // has filled it.
  if (templ) templ->gameObject()->SetActive(false);
  auto* assets = Service<AssetsManager>(ThisScope);
  auto* own = dynamic_cast<engine::RectTransform*>(transform());
  const float panelH = own ? own->rect().height : 0.0f;
  for (size_t i = 0; i < n && templ && row && assets; ++i) {
    const VisitorConfig* config = RoleUiText::VisitorRow(assets, roleInfos[i]->RoleType);
    if (!config) continue;
    engine::GameObject* go = engine::Instantiate(templ->gameObject(), row);
    auto* item = go->GetComponent<NewRoleItem>();
    if (!item) continue;
    item->Init(assets, roleInfos[i], *config);
    // The x position counts the cards already built, not the loop index, so a skipped role leaves
    // no gap. The first card's x is 132 and the second's is 344 + 132 = 476. With a panel height
    // of 1000 and a card height of 400, y starts at -(1400 / 2) - 10 = -710, and ItemsAnim()
    // brings it to 0.
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetLocalScale({1.0f, 1.0f, 1.0f});
    go->SetActive(true);
    // Below the visible area, from where the item rises.
    rect->SetAnchoredPosition({static_cast<float>(items.size()) * (ItemWidth + ItemPadding) + ItemWidth / 2.0f,
                               -(panelH + rect->rect().height) / 2.0f - 10.0f});
    items.push_back(item);
    // conversionItems holds the same pointers as items, so the two lists must be cleared together
    // when the cards are destroyed.
    if (roleInfos[i]->IsConversionShred) conversionItems.push_back(item);
  }
  OpeningAnim();
}

// Sets the starting look first and then animates towards the final one. Missing parts are replaced
// by pauses of the same length, so the chain still reaches ItemsAnim().
void NewRolePanel::OpeningAnim() {
  if (engine::Image* bg = bgImg.Get()) {
    const engine::Color c = bg->color();
    // Multiplying by zero gives transparent black; the fade below raises only the alpha, up to
    // 0.7.
    bg->SetColor(engine::Color(c.r * 0.0f, c.g * 0.0f, c.b * 0.0f, c.a * 0.0f));
  }
  if (engine::Text* t = continueText.Get()) {
    engine::Color c = t->color();
    c.a = 0.0f;
    t->SetColor(c);
  }
  engine::CanvasGroup* title = titleCanvasGroup.Get();
  engine::RectTransform* titleRect = title ? static_cast<engine::RectTransform*>(title->transform()) : nullptr;
  // The full size is read before the title is narrowed to half its width, as it is the target of
  // the size tween.
  const engine::Vector2 fullTitle = titleRect ? titleRect->sizeDelta() : engine::Vector2{};
  if (title) {
    titleRect->SetSizeDelta({fullTitle.x / 2.0f, fullTitle.y});
    title->SetAlpha(0.5f);
    title->gameObject()->SetActive(false);
  }
  bgSeq_ = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) bgSeq_->Append(engine::TweenFade(bg, 0.7f, animBgDua));
  else bgSeq_->AppendInterval(animBgDua);
  engine::Ref<engine::CanvasGroup> titleRef(title);
  bgSeq_->AppendCallback([titleRef] { SetActive(titleRef, true); });
  if (title) {
    bgSeq_->Append(engine::TweenFade(title, 1.0f, animTitleDua));
    bgSeq_->Join(engine::TweenSizeDelta(titleRect, fullTitle, animTitleDua));
  } else {
    bgSeq_->AppendInterval(animTitleDua);
  }
  bgSeq_->SetEase(engine::Ease::Linear);
  engine::Ref<NewRolePanel> self(this);
  bgSeq_->OnComplete([self] {
    if (NewRolePanel* p = self.Get()) p->ItemsAnim();
  });
}

void NewRolePanel::ItemsAnim() {
  AudioManager::PlayOnce("se_Reward");
  engine::Ref<NewRolePanel> self(this);
  if (items.empty()) {
    // Nothing to reveal: the panel must still be closable.
    ContinueTextAnim();
    return;
  }
  itemsSeq_ = engine::Tweens::Sequence();
  for (size_t i = 0; i < items.size(); ++i) {
    NewRoleItem* item = items[i];
    // Cards start 0.1 s apart and rise for 0.4 s each, so with four cards the last one starts at
    // 0.3 s and lands at 0.7 s.
    const float at = 0.1f * static_cast<float>(i);
    itemsSeq_->Insert(at, engine::TweenAnchorPosY(static_cast<engine::RectTransform*>(item->transform()), 0.0f, 0.4f)
                              ->SetEase(engine::Ease::OutBack));
    // The role light is only for roles that stay roles; a card about to convert uses its own two
    // lights instead.
    if (!item->Info()->IsConversionShred) {
      engine::Ref<NewRoleItem> ref(item);
      itemsSeq_->InsertCallback(at, [ref] {
        if (NewRoleItem* it = ref.Get()) it->ShowRoleLight();
      });
    }
  }
  itemsSeq_->OnComplete([self] {
    NewRolePanel* p = self.Get();
    if (!p) return;
    // With nothing to convert, the continue text follows the rise directly.
    if (p->conversionItems.empty()) {
      p->ContinueTextAnim();
      return;
    }
    for (size_t i = 0; i < p->conversionItems.size(); ++i) {
      std::function<void()> done;
      // The conversions start together and have equal length, so the first one's end stands for
      // them all. Giving each card the callback would start the continue text several times.
      if (i == 0) done = [self] {
          if (NewRolePanel* q = self.Get()) q->ContinueTextAnim();
        };
      p->conversionItems[i]->PlayConversionAnim(std::move(done));
    }
  });
}

void NewRolePanel::ContinueTextAnim() {
  engine::Ref<NewRolePanel> self(this);
  textSeq_ = engine::Tweens::Sequence();
  if (engine::Text* t = continueText.Get()) textSeq_->Append(engine::TweenFade(t, 1.0f, animContinueTextDua));
  else textSeq_->AppendInterval(animContinueTextDua);
  // Closing is allowed only once the text has fully faded in, so an early tap cannot cut the
  // reveal short.
  textSeq_->OnComplete([self] {
    if (NewRolePanel* p = self.Get()) p->canClose = true;
  });
}

void NewRolePanel::OnContinue() {
  if (!canClose) return;
  // Cleared at once, so a second tap during the fade does not start another dismissal.
  canClose = false;
  engine::Ref<NewRolePanel> self(this);
  textSeq_ = engine::Tweens::Sequence();
  if (engine::CanvasGroup* all = allConCanvasGroup.Get()) textSeq_->Append(engine::TweenFade(all, 0.0f, animDismissTextDua));
  else textSeq_->AppendInterval(animDismissTextDua);
  textSeq_->OnComplete([self] {
    NewRolePanel* p = self.Get();
    if (!p) return;
    if (p->panelType == mc::GetRewardPanelType::TaskCard) {
      if (auto* missions = Service<MissionManager>(p->ThisScope)) missions->GetCurMissionFirstId();
    }
    // The normal way out is through the UI system; a panel without a system or executor cleans up
    // after itself directly.
    if (p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
    else p->OnHide();
  });
}

void NewRolePanel::KillSequences() {
  // The pointers are reset as well as killed, which makes a repeated call harmless: OnHide() and
  // the destructor both come here.
  for (auto* s : {&bgSeq_, &itemsSeq_, &textSeq_}) {
    if (*s) (*s)->Kill();
    s->reset();
  }
}

void NewRolePanel::OnHide() {
  UIPanel::OnHide();
  // The tweens are stopped before the cards they move are destroyed below.
  KillSequences();
  if (paused_) {
    paused_ = false;
    PopupCamera::Resume(ThisScope, LockId());
  }
  for (NewRoleItem* item : items)
    if (item) engine::Destroy(item->gameObject());
  items.clear();
  conversionItems.clear();
  if (showReplenishAnim) VisitorManager::I().ReplenishSpecialVisitorAnim(true);
  // Taken first: the callback may open another reveal.
  if (auto cb = std::move(hideCb)) {
    // A moved-from std::function has an unspecified value, so it is emptied explicitly to keep the
    // callback from running twice.
    hideCb = nullptr;
    cb();
  }
}

NewRolePanelExecutor::NewRolePanelExecutor() {
  instantiateMode = Vosk::EPanelInstantiateMode::addressableSync;
  addressableSyncPath = UICommon::AddressableSyncPath;
}
NewRolePanelExecutor::~NewRolePanelExecutor() = default;
// Ties the executor to its panel class.
const sys::TypeInfo& NewRolePanelExecutor::PanelType() const { return sys::TypeOf<NewRolePanel>(); }

}  // namespace Marovia
