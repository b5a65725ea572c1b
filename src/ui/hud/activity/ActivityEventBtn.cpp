/*
 * Drives one event button from two inputs, an activity id and a collected count. Init must run
 * first, since it fetches the services and hooks up the tap; Show then stores the id, picks the
 * picture and pulls the current count and progress from the foredeck. Those values pass through
 * RefreshMergeUI and RefreshProgress, which share _num: the count decides whether the bar is
 * forced full, so it has to be set before the progress. While activityId is still -1, both
 * refreshes and the tap do nothing.
 */
#include "ui/hud/activity/ActivityEventBtn.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/records/BuildingRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/TemplateRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/BuildingManager.h"
#include "facilities/kinds/Foredeck.h"
#include "framework/scope/GameScopeType.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/UICommon.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace {

using AId = MaroviaCommon::ActivityId;

Foredeck* FindForedeck(bool builtOnly) {
  // The flag reaches GetBuilding inverted. The cast gives null both when no building comes back
  // and when it is of another class, so callers have one null check to make.
  return dynamic_cast<Foredeck*>(BuildingManager::I().GetBuilding(UICommon::ForedeckBId, !builtOnly));
}

}  // namespace

ActivityEventBtn::~ActivityEventBtn() = default;

std::type_index ActivityEventBtn::LifeScopeType() const { return Vosk::GameScopeType(); }

void ActivityEventBtn::Init() {
  // Without a scope the service pointers stay null, and the code that uses _assetsManager tests it
  // first.
  if (Vosk::ILifeScope* scope = ThisScope()) {
    _saveModel = scope->Get<MaroviaSaveModel>(false);
    _assetsManager = scope->Get<AssetsManager>(false);
    _mainPanel = scope->Get<MainUIExecutor>(false);
  }
  if (eventView) eventView->gameObject()->SetActive(false);
  if (maxImage) maxImage->gameObject()->SetActive(false);
  if (tagTips) tagTips->SetActive(false);
  // The click handler holds a Ref and tests it at the tap, so it does not depend on the widget
  // still being alive.
  engine::Ref<ActivityEventBtn> self(this);
  // The button is the widget's own.
  Utils::OnClick(gameObject()->GetComponent<engine::Button>(), [self] {
    if (ActivityEventBtn* b = self.Get()) b->OnClick();
  });
  // Language changes are ignored until this is set; the first refresh is made directly on the next
  // line.
  _ready = true;
  RefreshText();
  if (Progress) Progress->SetFillAmount(MinProgress);
}

void ActivityEventBtn::RefreshText() {
  // The name is recorded even when there is no image or assets manager to show it, so
  // MaxSpriteName reports what was asked for, not what is drawn.
  _maxSpriteName = Utils::IsChinese() ? bg_common_progress_praise_max_cn : bg_common_progress_praise_max;
  if (engine::Image* full = maxImage.Get())
    if (_assetsManager) full->SetSprite(_assetsManager->GetMainAtlasSprite(_maxSpriteName));
}

void ActivityEventBtn::OnLanguageChanged() {
  if (_ready) RefreshText();
}

int32_t ActivityEventBtn::PropMax() const {
  // The cap depends on activityId, so the id must be set before any count is compared with it.
  // Without an assets manager the cap is 0, and a count of 0 or more then reads as full.
  return _assetsManager ? _assetsManager->GetPropMax(static_cast<AId>(activityId)) : 0;
}

void ActivityEventBtn::Show(int32_t Id) {
  activityId = Id;
  if (Id == static_cast<int32_t>(AId::GridBasedGame)) {
    imageName = "img_acitive_cave_treasure_tool_256";
  } else if (Id == static_cast<int32_t>(AId::PuzzleMatch)) {
    imageName = "img_acitive_sort_lab_bottle";
  } else {
    // For any other id only the name is recorded; the block below leaves the image as it was.
    imageName = "pic_merge_item_juice_1";
  }
  if (Id == static_cast<int32_t>(AId::GridBasedGame) || Id == static_cast<int32_t>(AId::PuzzleMatch)) {
    if (engine::Image* image = activityEventBtnImage.Get()) {
      if (_assetsManager) {
        // The two pictures come from different sources: the dig's from the main atlas, the
        // bottle's from the common sprites.
        image->SetSprite(Id == static_cast<int32_t>(AId::GridBasedGame) ? _assetsManager->GetMainAtlasSprite(imageName)
                                                                       : _assetsManager->GetCommonSprite(imageName));
      }
      if (Id == static_cast<int32_t>(AId::PuzzleMatch))
        if (auto* rect = image->gameObject()->GetComponent<engine::RectTransform>()) rect->SetSizeDelta({98.0f, 98.0f});
    }
  }
  Foredeck* foredeck = FindForedeck(true);
  // With no built foredeck, or one without data, only the number is reset; the bar and the full
  // mark keep their state.
  if (!foredeck || !foredeck->Data) {
    if (EventNum) EventNum->SetText("0");
    return;
  }
  // The count goes first because RefreshProgress compares the _num stored here with the cap.
  RefreshMergeUI(foredeck->Data->MergePropNum);
  RefreshProgress(foredeck->RefreshProgressUI(static_cast<AId>(Id)));
}

void ActivityEventBtn::RefreshMergeUI(int32_t num) {
  if (activityId == -1) return;
  _num = num;
  // Reaching the cap is enough: with a cap of 20, a count of 20 shows the mark and the tag, and 19
  // hides both.
  const bool full = num >= PropMax();
  if (tagTips) tagTips->SetActive(full);
  if (maxImage) maxImage->gameObject()->SetActive(full);
  // Below the cap the bar is left alone here, so a caller that lowers the count must also call
  // RefreshProgress to move it.
  if (full && Progress) Progress->SetFillAmount(1.0f);
  if (EventNum) EventNum->SetText(std::to_string(num));
}

// Below the cap, 0.03 is raised to 0.1 and 0.6 passes unchanged; at the cap the argument is
// ignored and the fill is 1.
void ActivityEventBtn::RefreshProgress(float pro) {
  if (activityId == -1) return;
  // A full count keeps the bar full, and a started bar always shows a sliver.
  const float fill = _num >= PropMax() ? 1.0f : std::max(pro, MinProgress);
  if (Progress) Progress->SetFillAmount(fill);
}

void ActivityEventBtn::OnClick() {
  if (activityId == -1) return;
  Foredeck* foredeck = FindForedeck(false);
  if (!foredeck) return;
  engine::Ref<ActivityEventBtn> self(this);
  // The prompt waits for the foredeck's callback, by which time the button may be gone, hence the
  // check through the Ref.
  foredeck->FocusActivity([self] {
    if (ActivityEventBtn* b = self.Get()) b->PlayPrompt();
  });
}

void ActivityEventBtn::PlayPrompt() {
  // The previous run has to stop first, or its closing callback could hide the bubble in the
  // middle of the new one.
  if (seq) seq->Kill();
  engine::Transform* bubble = eventView.Get();
  if (!bubble) return;
  bubble->gameObject()->SetActive(true);
  if (EventNameText)
    EventNameText->SetText(HudText::Get(activityId == static_cast<int32_t>(AId::GridBasedGame) ? "OpenBox_des_prompt3"
                                                                                               : "PuzzleMatch_des_prompt3"));
  bubble->SetLocalScale({0.1f, 0.1f, 0.1f});
  engine::Ref<engine::Transform> target(bubble);
  seq = engine::Tweens::Sequence();
  // The bubble grows from a tenth of its size in 0.3 seconds and stays for 1.5, so it is hidden
  // about 1.8 seconds after the start.
  seq->Append(engine::TweenScale(bubble, 1.0f, EventNameAnimDua)->SetEase(engine::Ease::OutBack));
  seq->AppendInterval(PromptStay);
  seq->AppendCallback([target] {
    if (engine::Transform* t = target.Get()) t->gameObject()->SetActive(false);
  });
}

void ActivityEventBtn::OnDestroy() {
  // The sequence scales a transform of this widget, so it must not outlive it.
  if (seq) seq->Kill();
}

void ActivityEventBtn::ReadFields(const engine::ComponentFields& f) {
  f.Reference("activityEventBtnImage", activityEventBtnImage);
  f.Reference("Progress", Progress);
  f.Reference("maxImage", maxImage);
  f.Reference("eventView", eventView);
  f.Reference("EventNum", EventNum);
  f.Reference("EventNameText", EventNameText);
  f.Reference("tagTips", tagTips);
}

ENGINE_TEMPLATE_COMPONENT(ActivityEventBtn, "ActivityEventBtn");

}  // namespace Marovia
