/*
 * Reveals a newly unlocked deck's facilities through tween sequences that hand over to one
 * another. Show builds a card for each row, parks the cards below the view and starts the first
 * sequence, which ends by calling RewardStep. That step raises the cards and sets canClose at its
 * end, and from then on a continue tap can start the closing sequence, which asks the UI system to
 * hide the panel. OnHide stops the sequences, lifts the game and camera pauses and runs the
 * caller's completion action.
 */
#include "ui/deck/FloorUnlockNewPanel.h"

#include <string>
#include <utility>

#include "common/audio/AudioManager.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "engine/templates/FieldList.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UISystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/BoxRead.h"
#include "ui/building/NewBuildingItem.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"
#include "ui/hud/common/PopupCamera.h"

namespace Marovia {

namespace {
constexpr const char* FloorUnlockNewPanelName = "FloorUnlockNewPanel";

// Start offsets and durations both pass through this, so the steps keep their order and spacing
// when the UI speed changes.
float D(float seconds) { return UICommon::UISpeedUp(seconds); }

// Changes the alpha alone and keeps the graphic's own red, green and blue.
void SetAlpha(engine::Graphic* g, float a) {
  if (!g) return;
  engine::Color c = g->color();
  c.a = a;
  g->SetColor(c);
}
}  // namespace

FloorUnlockNewPanel::~FloorUnlockNewPanel() = default;

ENGINE_COMPONENT_FIELDS(FloorUnlockNewPanel, "FloorUnlockNewPanel", [](engine::FieldList<FloorUnlockNewPanel>& f) {
  f.Base(&Vosk::UIPanel::DeclareFields);
  f.Link("continueBtn", &FloorUnlockNewPanel::continueBtn);
  f.Link("itemContent", &FloorUnlockNewPanel::itemContent);
  f.Link("bgImg", &FloorUnlockNewPanel::bgImg);
  f.Link("titleCanvasGroup", &FloorUnlockNewPanel::titleCanvasGroup);
  f.Link("allConCanvasGroup", &FloorUnlockNewPanel::allConCanvasGroup);
  f.Link("buildingItemObj", &FloorUnlockNewPanel::buildingItemObj);
  f.Link("continueText", &FloorUnlockNewPanel::continueText);
  f.Link("titleText", &FloorUnlockNewPanel::titleText);
});

// Gaps lie between cards only: 3 cards take 3 * 264 + 2 * 40 = 872. Without the check, 0 cards
// would give -40.
float FloorUnlockNewPanel::ContentWidth(int32_t n) {
  return n <= 0 ? 0.0f : static_cast<float>(n) * ItemWidth + static_cast<float>(n - 1) * ItemPadding;
}
// The middle of card i, counted from the row's left edge: 132, 436, 740. Half a card past 740 is
// 872, the width ContentWidth gives for three cards.
float FloorUnlockNewPanel::CardX(int32_t i) { return static_cast<float>(i) * (ItemWidth + ItemPadding) + ItemWidth / 2.0f; }

const char* FloorUnlockNewPanel::TitleKey(int32_t floor) {
  switch (floor) {
    case 2: return "Main_title_floor_unlock";
    case 3: return "Main_title_floor_unlock2";
    case -1: return "Main_title_floor_unlock3";
    default: return "";
  }
}

void FloorUnlockNewPanel::UpdatePanel() {
  UIPanel::UpdatePanel();
  engine::Ref<FloorUnlockNewPanel> self(this);
  Utils::OnClick(continueBtn.Get(), [self] {
    if (FloorUnlockNewPanel* p = self.Get()) p->OnContinueBtnClick();
  });
}

void FloorUnlockNewPanel::Show(const sys::Args& args) {
  UIPanel::Show(args);
  floorId = args.empty() ? 0 : sys::ArgAt<int32_t>(args, 0);
  completeCb = sys::ArgOr<std::function<void()>>(args, 1, nullptr);
  // Cleared on each Show, so a tap is ignored until this run's cards have landed.
  canClose = false;
  // Held until OnHide resumes the game under the same name.
  MaroviaManager::I().Pause(FloorUnlockNewPanelName);
  if (engine::Text* t = titleText.Get()) t->SetText(HudText::Get(TitleKey(floorId)));

  auto* assets = ThisScope ? ThisScope->Get<AssetsManager>(false) : nullptr;
  const std::vector<FloorUnlockHintItemInfo>* rows = assets ? assets->Collections().FloorUnlockHintItemInfo.Find(floorId) : nullptr;
  const int32_t n = rows ? static_cast<int32_t>(rows->size()) : 0;
  PopupCamera::Pause(ThisScope, true, FloorUnlockNewPanelName);
  engine::RectTransform* content = itemContent.Get();
  if (content) content->SetSizeDelta({ContentWidth(n), content->sizeDelta().y});

  // Cards from an earlier Show are destroyed and the list emptied, since it holds raw pointers
  // that later loops would otherwise follow.
  for (engine::RectTransform* old : items)
    if (old) Destroy(old->gameObject());
  items.clear();
  if (content && buildingItemObj) {
    for (int32_t i = 0; i < n; ++i) {
      engine::GameObject* card = engine::Instantiate(buildingItemObj.Get(), content->transform());
      card->SetActive(true);
      const auto& row = (*rows)[static_cast<size_t>(i)];
      // The assets pointer needs no check here: without assets there are no rows, n is 0 and the
      // loop does not run.
      if (auto* item = card->GetComponent<NewBuildingItem>()) item->Init(assets->GetFacilitySprite(row.TextureName), row.NameKey);
      card->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      if (auto* rt = card->GetComponent<engine::RectTransform>()) {
        rt->SetAnchoredPosition({CardX(i), 0.0f});
        // A card without a RectTransform is left out of the list and so takes no part in the
        // animations.
        items.push_back(rt);
      }
    }
  }

  // Entrance: the cards wait below the view.
  auto* self = GetComponent<engine::RectTransform>();
  const float panelH = self ? static_cast<float>(self->rect().height) : 0.0f;
  const float cardH = items.empty() ? 0.0f : static_cast<float>(items.front()->rect().height);
  // Half the panel plus half a card, and 35 more. With a panel 1920 high and a card 300 high, y is
  // -1145, which puts the top edge of a centred card 35 below the panel's bottom edge.
  for (engine::RectTransform* card : items) card->SetAnchoredPosition({card->anchoredPosition().x, -(panelH + cardH) / 2.0f - 35.0f});
  if (engine::Image* bg = bgImg.Get()) bg->SetColor(engine::Color(0, 0, 0, 0));
  SetAlpha(continueText.Get(), 0.0f);
  if (engine::CanvasGroup* g = allConCanvasGroup.Get()) g->SetAlpha(1.0f);
  if (engine::CanvasGroup* g = titleCanvasGroup.Get()) {
    // The title starts hidden at half alpha; the sequence switches it on after the backdrop fade
    // and then brings it to full.
    g->SetAlpha(0.5f);
    g->gameObject()->SetActive(false);
  }
  // Must precede the new sequence, or a callback from an earlier run could set canClose too soon.
  KillSequences();
  engine::Ref<FloorUnlockNewPanel> ref(this);
  _showSeq = engine::Tweens::Sequence();
  if (engine::Image* bg = bgImg.Get()) _showSeq->Append(engine::TweenFade(bg, 0.7f, D(0.25f)));
  _showSeq->AppendCallback([ref] {
    FloorUnlockNewPanel* p = ref.Get();
    if (p && p->titleCanvasGroup) p->titleCanvasGroup->gameObject()->SetActive(true);
  });
  if (engine::CanvasGroup* g = titleCanvasGroup.Get()) _showSeq->Append(engine::TweenFade(g, 1.0f, D(0.2f)));
  _showSeq->AppendCallback([ref] {
    if (FloorUnlockNewPanel* p = ref.Get()) p->RewardStep();
  });
}

// Card i starts 0.1 s after the one before and rises for 0.4 s. With 3 cards, before the speed-up,
// the last lands at 0.6 s, the continue text fades in until 0.85 s and canClose is set then. With
// no cards the text starts at 0 and closing opens at 0.25 s.
void FloorUnlockNewPanel::RewardStep() {
  AudioManager::PlayOnce("se_Reward");
  engine::Ref<FloorUnlockNewPanel> ref(this);
  _rewardSeq = engine::Tweens::Sequence();
  float end = 0.0f;
  for (size_t i = 0; i < items.size(); ++i) {
    const float at = D(0.1f) * static_cast<float>(i);
    _rewardSeq->Insert(at, engine::TweenAnchorPosY(items[i], 0.0f, D(0.4f))->SetEase(engine::Ease::OutBack));
    end = at + D(0.4f);
  }
  _rewardSeq->AppendInterval(0.0f);
  if (engine::Text* t = continueText.Get()) _rewardSeq->Insert(end, engine::TweenFade(t, 1.0f, D(0.25f)));
  _rewardSeq->InsertCallback(end + D(0.25f), [ref] {
    if (FloorUnlockNewPanel* p = ref.Get()) p->canClose = true;
  });
}

void FloorUnlockNewPanel::OnContinueBtnClick() {
  if (!canClose) return;
  // Cleared at once so that a second tap cannot start another closing sequence.
  canClose = false;
  engine::Ref<FloorUnlockNewPanel> ref(this);
  _hideSeq = engine::Tweens::Sequence();
  float end = 0.0f;
  // Each card swells to 1.1 for 0.1 s, then shrinks to nothing in 0.2 s, each starting 0.1 s after
  // the last. With 3 cards, before the speed-up, the final one is gone at 0.5 s.
  for (size_t i = 0; i < items.size(); ++i) {
    const float at = D(0.1f) * static_cast<float>(i);
    _hideSeq->Insert(at, engine::TweenScale(items[i]->transform(), 1.1f, D(0.1f)));
    _hideSeq->Insert(D(0.1f) + at, engine::TweenScale(items[i]->transform(), 0.0f, D(0.2f)));
    end = D(0.1f) + at + D(0.2f);
  }
  // Without a content group there is no fade to wait for, and the panel is hidden as soon as the
  // last card has shrunk.
  float last = end;
  if (engine::CanvasGroup* g = allConCanvasGroup.Get()) {
    _hideSeq->Insert(end, engine::TweenFade(g, 0.0f, D(0.25f)));
    last = end + D(0.25f);
  }
  _hideSeq->InsertCallback(last, [ref] {
    FloorUnlockNewPanel* p = ref.Get();
    if (p && p->uiSystem && p->Executor) p->uiSystem->HidePanel(p->Executor, true, true);
  });
}

// Resetting each handle as well as killing its sequence lets this run repeatedly, as Show and
// OnHide both call it.
void FloorUnlockNewPanel::KillSequences() {
  for (engine::SequencePtr* s : {&_showSeq, &_rewardSeq, &_hideSeq}) {
    if (*s) (*s)->Kill();
    s->reset();
  }
}

void FloorUnlockNewPanel::OnHide() {
  UIPanel::OnHide();
  KillSequences();
  MaroviaManager::I().Resume(FloorUnlockNewPanelName);
  // The member is emptied before the action runs, so a repeated OnHide cannot run it twice. The
  // game is already resumed at this point, while the camera pause is still held.
  if (auto cb = std::exchange(completeCb, nullptr)) cb();
  PopupCamera::Pause(ThisScope, false, FloorUnlockNewPanelName);
  AudioManager::StopSound();
  // Comes last, so the next queued pop-up starts after this panel has lifted its own pauses and
  // stopped the sound.
  AutoPopLayerManger::I().PopNextUIExecutor();
}

}  // namespace Marovia
