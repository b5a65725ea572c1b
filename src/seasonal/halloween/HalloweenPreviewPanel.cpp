/*
 * Builds one card per day row from the pass model, animates the cards in and keeps their
 * countdowns current; the small ship-skin pop-up lives here too. Show takes the rows, clones the
 * template for each, then starts the entrance, pauses the game and turns on OnUpdate, which asks
 * the cards to refresh at intervals. Each card keeps its own copy of its day data and reaches the
 * model, and reports its clicks, through the panel. Click and tween callbacks hold a Ref and test
 * it, because the object may be gone by the time they run.
 */
#include "seasonal/halloween/HalloweenPreviewPanel.h"

#include "common/time/TimeSystem.h"
#include "common/utils/Utils.h"
#include "common/widgets/Shown.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/FieldList.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/ui/UISystem.h"
#include "runtime/json/JsonConvert.h"
#include "seasonal/halloween/HalloweenPanelMsg.h"
#include "seasonal/halloween/HalloweenPanelUIExecutor.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace {

void PreviewSetText(engine::Text* t, const std::string& text) {
  if (t) t->SetText(text);
}

}  // namespace

// ---- a day card ----

HalloweenPreviewItem::~HalloweenPreviewItem() = default;

void HalloweenPreviewItem::Init(const AdvanceViewDayData& data, HalloweenPreviewPanel* panel) {
  data_ = data;
  panel_ = engine::Ref<HalloweenPreviewPanel>(panel);
  PreviewSetText(titleText.Get(), data.Title);
  static const char* const kDetail[] = {"Halloween_name_box", "Halloween_name_character", "Halloween_name_ship"};
  static const char* const kReward[] = {"Main_title_newheadportrait", "Main_title_newpassenger", "Main_title_newshipskin"};
  // Day is 1-based and each table has three entries, so day 2 reads index 1. A day outside 1 to 3
  // gets empty texts instead of reading past the tables.
  const bool known = data.Day >= 1 && data.Day <= 3;
  PreviewSetText(rewardDetailText.Get(), known ? HudText::Get(kDetail[data.Day - 1]) : std::string());
  PreviewSetText(rewardText.Get(), known ? HudText::Get(kReward[data.Day - 1]) : std::string());
  // The waiting branch of RefreshUI never touches enterBtn, so this call is what keeps the enter
  // button hidden on a card whose day has not opened.
  SetActive(enterBtn.Get(), false);
  SetActive(lvLockBtn.Get(), false);
  SetActive(cdBtn.Get(), false);
  // Object i belongs to day i + 1: day 3 leaves index 2 active and hides the others.
  for (size_t i = 0; i < rewardObjects.size(); ++i)
    SetActive(rewardObjects[i].Get(), static_cast<int32_t>(i) + 1 == data.Day);
  RefreshUI();
  engine::Ref<HalloweenPreviewItem> self(this);
  Utils::OnClick(enterBtn ? enterBtn->GetComponent<engine::Button>() : nullptr, [self] {
    HalloweenPreviewItem* item = self.Get();
    if (HalloweenPreviewPanel* p = item ? item->panel_.Get() : nullptr) p->OnItemClick(item->data_);
  });
}

// State 0 is a day still waiting for its date. The state is tested again after the model call, so
// a card whose state that call changed takes the branch below in the same pass and loses its
// countdown.
void HalloweenPreviewItem::RefreshUI() {
  HalloweenPreviewPanel* panel = panel_.Get();
  HalloweenModelManager* model = panel ? panel->Model() : nullptr;
  if (data_.State == 0 && model) model->RefreshActivityData(data_);
  SetActive(titleLock.Get(), data_.State == -1 || data_.State == 0);
  if (data_.State != 0) {
    // Without a panel, scope or save the level counts as 0, which a positive StartLevel turns into
    // the level lock. A level equal to StartLevel may enter.
    MaroviaSaveModel* save = panel && panel->ThisScope ? panel->ThisScope->Get<MaroviaSaveModel>(true) : nullptr;
    const int32_t lv = save && save->PropertySaveData ? save->PropertySaveData->Lv : 0;
    const bool lowLevel = lv < HalloweenBaseConfig::StartLevel;
    SetActive(lvLockBtn.Get(), lowLevel);
    SetActive(enterBtn.Get(), !lowLevel);
    SetActive(cdBtn.Get(), false);
    PreviewSetText(lvLockText.Get(), HudText::Format("Staff_des_appearance", sys::MakeArgs(HalloweenBaseConfig::StartLevel)));
    return;
  }
  SetActive(cdBtn.Get(), true);
  SetActive(lvLockBtn.Get(), false);
  const sys::TimeSpan r = data_.OpenTime - TimeSystem::GetLocalTime();
  std::string text;
  // The opening moment can pass while the state is still 0; the text then shows 0 and 0, not
  // negative numbers. With 5 h 20 min left it shows 5 and 20, with 2 days 3 h left it shows 2 and
  // 3.
  if (r.Ticks() < 0) text = HudText::Format("Halloween_des_time2", sys::MakeArgs(0, 0));
  else if (r.Days() < 1) text = HudText::Format("Halloween_des_time2", sys::MakeArgs(r.Hours(), r.Minutes()));
  else text = HudText::Format("Gift_des_time", sys::MakeArgs(r.Days(), r.Hours()));
  PreviewSetText(cdText.Get(), text);
}

void HalloweenPreviewItem::RefreshCdText() {
  if (data_.State == 0) RefreshUI();
}

ENGINE_COMPONENT_FIELDS(HalloweenPreviewItem, "HalloweenPreviewItem", [](engine::FieldList<HalloweenPreviewItem>& f) {
  f.Link("enterBtn", &HalloweenPreviewItem::enterBtn);
  f.Link("lvLockBtn", &HalloweenPreviewItem::lvLockBtn);
  f.Link("cdBtn", &HalloweenPreviewItem::cdBtn);
  f.Link("titleText", &HalloweenPreviewItem::titleText);
  f.Link("lvLockText", &HalloweenPreviewItem::lvLockText);
  f.Link("cdText", &HalloweenPreviewItem::cdText);
  f.Link("rewardDetailText", &HalloweenPreviewItem::rewardDetailText);
  f.Link("rewardText", &HalloweenPreviewItem::rewardText);
  f.Link("titleLock", &HalloweenPreviewItem::titleLock);
  f.Link("rewardObjects", &HalloweenPreviewItem::rewardObjects);
});

// ---- the preview ----

HalloweenPreviewPanel::~HalloweenPreviewPanel() {
  // KillSequences does not cover the deferred close, so it is stopped separately here.
  if (_closeSeq) _closeSeq->Kill();
  KillSequences();
}

// Runs before an entrance, on hide and on destruction. The handles are reset so that a repeated
// call finds nothing to kill. Killing _enterSeq before its 0.35 s callback also keeps _cardsSeq
// from being created.
void HalloweenPreviewPanel::KillSequences() {
  for (engine::SequencePtr* seq : {&_enterSeq, &_cardsSeq})
    if (*seq) {
      (*seq)->Kill();
      seq->reset();
    }
  if (_ruleFade) _ruleFade->Kill();
  _ruleFade.reset();
}

void HalloweenPreviewPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("closeBtn", closeBtn);
  f.Reference("itemTemplate", itemTemplate);
  f.Reference("itemContainer", itemContainer);
  f.Reference("ruleText", ruleText);
  f.Reference("ruleContainer", ruleContainer);
  f.Reference("ruleGroup", ruleGroup);
  f.Reference("titleGroup", titleGroup);
  f.Reference("bgImage", bgImage);
  std::string error;
  // The curve is parsed from raw JSON. A malformed one only logs a warning, and PlayEntrance sets
  // no custom ease while the curve has no keys.
  if (const sys::Json* raw = f.Raw("Curve"); raw && !engine::AnimationCurve::TryFromJson(*raw, Curve, &error)) f.Warn("Curve", error);
}

void HalloweenPreviewPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  model_ = ThisScope ? ThisScope->Get<HalloweenModelManager>(true) : nullptr;
  _closing = false;
  engine::Ref<HalloweenPreviewPanel> self(this);
  Utils::OnClick(closeBtn ? closeBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (HalloweenPreviewPanel* p = self.Get()) p->Close();
  });
  // The template is only a source for clones and stays hidden; each clone is activated on its own
  // below.
  SetActive(itemTemplate ? itemTemplate->gameObject() : nullptr, false);
  isTweenEnd = true;
  // The strip follows the width of its text and keeps its height: a text 400 wide gives 400 + 116
  // + 36 = 552.
  if (ruleContainer && ruleText)
    ruleContainer->SetSizeDelta({ruleText->preferredWidth() + 116.0f + 36.0f, ruleContainer->sizeDelta().y});
  auto rows = model_ ? model_->GetAdvanceViewData() : nullptr;
  if (!rows) {
    // The pass is over or not offered: the HUD's button is refreshed and the preview goes.
    if (ThisScope) Vosk::Send(ThisScope->Get<MainUIExecutor>(true), MainPanelMsg::RefreshHalloweenBtn);
    // Closed once the show has finished, so the executor never takes a closed panel for shown.
    _closeSeq = engine::Tweens::Sequence();
    _closeSeq->AppendInterval(0.0f);
    _closeSeq->AppendCallback([self] {
      if (HalloweenPreviewPanel* p = self.Get()) p->Close();
    });
    // Leaving here skips the pause and the update switch, so no pause is taken for a preview that
    // is about to close.
    return;
  }
  items_.clear();
  for (size_t i = 0; i < rows->size() && itemTemplate && itemContainer; ++i) {
    engine::GameObject* go = engine::Instantiate(itemTemplate->gameObject(), itemContainer.Get());
    go->SetName("previewItem_" + std::to_string((*rows)[i].Day));
    go->SetActive(true);
    go->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Cards run left to right with a gap of 36: for a width of 300 the first sits at x = 150 and
    // the second at 150 + 336 = 486. They start low, at y = -335 in a container 600 high, and the
    // entrance raises them to y = 0.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(go->transform())) {
      const float w = rect->sizeDelta().x;
      rect->SetAnchoredPosition({w * 0.5f + (w + 36.0f) * static_cast<float>(i),
                                 -itemContainer->rect().height * 0.5f - 35.0f});
    }
    if (auto* group = go->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0.0f);
    if (auto* item = go->GetComponent<HalloweenPreviewItem>()) {
      // Init refreshes the card at once and asks this panel for its model, so model_ has to be set
      // before the loop.
      item->Init((*rows)[i], this);
      items_.emplace_back(item);
    }
  }
  PlayEntrance();
  // The pause is registered under PanelName, and OnHide must resume with the same name. _paused
  // records that there is something to resume.
  PopupCamera::Pause(ThisScope, true, PanelName);
  PopupCamera::PauseGame(PanelName);
  _paused = true;
  _countdown = CountdownSeconds;
  if_update = true;
}

// The background fades over 0 to 0.25 s and the title widens from 0.25 to 0.65 s, while the cards
// already start at 0.35 s. Three cards start 0.1 s apart and take 0.55 s each, so the last one
// lands 0.75 s later, at about 1.1 s, and the rule strip then fades in for 0.25 s.
void HalloweenPreviewPanel::PlayEntrance() {
  KillSequences();
  auto eased = [this](engine::TweenerPtr t) {
    if (Curve.length() > 0) t->SetEase(Curve);
    return t;
  };
  if (engine::Image* bg = bgImage.Get()) {
    engine::Color c = bg->color();
    c.a = 0.0f;
    bg->SetColor(c);
  }
  if (engine::CanvasGroup* rule = ruleGroup.Get()) rule->SetAlpha(0.0f);
  engine::RectTransform* title = titleGroup ? dynamic_cast<engine::RectTransform*>(titleGroup->transform()) : nullptr;
  // The full size is read before the title is narrowed to half, because it is the target of the
  // widening tween.
  const engine::Vector2 titleSize = title ? title->sizeDelta() : engine::Vector2{};
  if (title) {
    title->SetSizeDelta({titleSize.x * 0.5f, titleSize.y});
    titleGroup->SetAlpha(0.5f);
    title->gameObject()->SetActive(false);
  }
  engine::Ref<HalloweenPreviewPanel> self(this);
  _enterSeq = engine::Tweens::Sequence();
  // Without a background an empty interval takes its place, so the title still starts at 0.25 s.
  if (engine::Image* bg = bgImage.Get()) _enterSeq->Append(engine::TweenFade(bg, 0.7f, AnimBgDua));
  else _enterSeq->AppendInterval(AnimBgDua);
  if (title) {
    engine::Ref<engine::RectTransform> titleRef(title);
    _enterSeq->AppendCallback([titleRef] {
      if (engine::RectTransform* t = titleRef.Get()) t->gameObject()->SetActive(true);
    });
    _enterSeq->Append(engine::TweenFade(titleGroup.Get(), 1.0f, AnimTitleDua));
    _enterSeq->Join(eased(engine::TweenSizeDelta(title, titleSize, AnimTitleDua)));
  }
  // The insert position is absolute, so the cards overlap the title instead of waiting for it.
  // They get a sequence of their own, built when this callback fires, and a card that is gone by
  // then is skipped.
  _enterSeq->InsertCallback(0.35f, [self] {
    HalloweenPreviewPanel* p = self.Get();
    if (!p) return;
    p->_cardsSeq = engine::Tweens::Sequence();
    for (size_t i = 0; i < p->items_.size(); ++i) {
      HalloweenPreviewItem* item = p->items_[i].Get();
      auto* rect = item ? dynamic_cast<engine::RectTransform*>(item->transform()) : nullptr;
      if (!rect) continue;
      const float at = static_cast<float>(i) * 0.1f;
      auto rise = engine::TweenAnchorPosY(rect, 0.0f, 0.55f);
      if (p->Curve.length() > 0) rise->SetEase(p->Curve);
      p->_cardsSeq->Insert(at, rise);
      if (auto* group = item->GetComponent<engine::CanvasGroup>()) p->_cardsSeq->Insert(at, engine::TweenFade(group, 1.0f, 0.55f));
    }
    // Appended after the last insert, this runs once every card has landed, or right away when
    // there are none. The fade is kept in _ruleFade because it belongs to neither sequence and
    // KillSequences must still be able to stop it.
    p->_cardsSeq->AppendCallback([self] {
      HalloweenPreviewPanel* q = self.Get();
      if (q && q->ruleGroup) q->_ruleFade = engine::TweenFade(q->ruleGroup.Get(), 1.0f, AnimContinueTextDua);
    });
  });
}

// Unscaled time keeps the countdown running even if the time scale is zero during the pause.
void HalloweenPreviewPanel::OnUpdate() {
  // Every 15 s the waiting cards count down again.
  _countdown -= engine::Time::unscaledDeltaTime();
  if (_countdown > 0.0f) return;
  _countdown = CountdownSeconds;
  for (const auto& item : items_)
    if (HalloweenPreviewItem* i = item.Get()) i->RefreshCdText();
}

// data refers to the clicked card's own copy and ThisScope to this panel. Both are read into
// locals before Close, since hiding may destroy the panel together with its cards.
void HalloweenPreviewPanel::OnItemClick(const AdvanceViewDayData& data) {
  const int32_t day = data.Day;
  Vosk::ILifeScope* scope = ThisScope;
  Close();
  if (auto* pass = scope ? scope->Get<HalloweenPanelUIExecutor>(true) : nullptr) pass->Show(sys::MakeArgs(day));
}

// The flag is set before HidePanel, so a second click, or a call made from within the hide,
// returns at once. Show clears it for the next showing.
void HalloweenPreviewPanel::Close() {
  if (_closing) return;
  _closing = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

void HalloweenPreviewPanel::OnHide() {
  KillSequences();
  // Resume is called only for a pause that Show really took, and the flag is cleared so a repeated
  // hide does not resume twice.
  if (_paused) {
    PopupCamera::Resume(ThisScope, PanelName);
    _paused = false;
  }
  if_update = false;
  UIPanel::OnHide();
}

ENGINE_TEMPLATE_COMPONENT(HalloweenPreviewPanel, "HalloweenPreviewPanel");

// ---- the ship-skin pop-up ----

HallowGetShipSkinPanel::~HallowGetShipSkinPanel() = default;

void HallowGetShipSkinPanel::ReadFields(const engine::ComponentFields& f) {
  UIPanel::ReadFields(f);
  f.Reference("checkNowBtn", checkNowBtn);
  f.Reference("checkLaterBtn", checkLaterBtn);
}

void HallowGetShipSkinPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  _closing = false;
  isTweenEnd = true;
  engine::Ref<HallowGetShipSkinPanel> self(this);
  Utils::OnClick(checkNowBtn ? checkNowBtn->GetComponent<engine::Button>() : nullptr, [self] {
    HallowGetShipSkinPanel* p = self.Get();
    if (!p) return;
    // The pass panel closes too, so the ship with its new skin is in view.
    if (p->ThisScope) Vosk::Send(p->ThisScope->Get<HalloweenPanelUIExecutor>(true), HalloweenPanelMsg::InvokeHidePanel);
    // Sending the message runs other code, which may remove this pop-up, so the Ref is looked up
    // again before closing.
    if (HallowGetShipSkinPanel* still = self.Get()) still->Close();
  });
  Utils::OnClick(checkLaterBtn ? checkLaterBtn->GetComponent<engine::Button>() : nullptr, [self] {
    if (HallowGetShipSkinPanel* p = self.Get()) p->Close();
  });
}

// Works as in the preview panel: the first call hides the pop-up and later ones do nothing until
// Show resets the flag.
void HallowGetShipSkinPanel::Close() {
  if (_closing) return;
  _closing = true;
  if (uiSystem && Executor) uiSystem->HidePanel(Executor, true, true);
}

ENGINE_TEMPLATE_COMPONENT(HallowGetShipSkinPanel, "HallowGetShipSkinPanel");

}  // namespace Marovia
