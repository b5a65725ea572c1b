/*
 * Fills the two reward blocks from a config row and the save, and shows the gift's contents in a
 * bubble. RefreshUI of either block stores the row, counts finished missions, and hands the
 * results to the shared SetFill and SetClaimable; Init wires the buttons, and the claim itself is
 * the caller's action. The row is kept as a plain pointer and read again through Infos when the
 * gift is tapped, so it must outlive its use by the block. Nothing here pays a reward or writes to
 * the save.
 */
#include "progression/missions/MissionChapterReward.h"

#include <algorithm>

#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/TaskRewardDetail.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

// ---- shared ----

ChapterRewardBlockBase::~ChapterRewardBlockBase() = default;
std::type_index ChapterRewardBlockBase::LifeScopeType() const { return Vosk::GameScopeType(); }

// The bubble's sequence does not end itself after playing, so it is killed here with the block.
void ChapterRewardBlockBase::OnDestroy() {
  if (_detailSeq) _detailSeq->Kill();
  _detailSeq.reset();
}

// An empty action is allowed and makes the claim button do nothing. The gift handler holds a Ref
// instead of `this`, so a tap after the block is gone finds nothing to open.
void ChapterRewardBlockBase::Init(std::function<void()> action) {
  Utils::OnClick(claimBtn.Get(), [action] {
    if (action) action();
  });
  engine::Ref<ChapterRewardBlockBase> self(this);
  Utils::OnClick(giftItemBtn.Get(), [self] {
    if (ChapterRewardBlockBase* block = self.Get()) block->ShowDetailPop();
  });
  if (TaskRewardDetail* bubble = detail.Get()) {
    bubble->Init();
    bubble->gameObject()->SetActive(false);
  }
}

// The fill is clamped first, so callers may pass more than 1. The parent's width is the bar's full
// length: a parent 200 wide with a fill of 0.75 gives a bar of 150, and the height stays.
void ChapterRewardBlockBase::SetFill(float fill) {
  _fill = std::clamp(fill, 0.0f, 1.0f);
  if (engine::RectTransform* bar = progressFill.Get()) {
    engine::RectTransform* parent = bar->parentRectTransform();
    const float full = parent ? parent->sizeDelta().x : bar->sizeDelta().x;
    bar->SetSizeDelta({full * _fill, bar->sizeDelta().y});
  }
}

// The click handler from Init does not look at the claim state, so the interactable flag set here
// is what holds a tap back. Without the assets service the old sprite stays while the rest still
// changes.
void ChapterRewardBlockBase::SetClaimable(bool claimable) {
  auto* assets = Vosk::Service<AssetsManager>(ThisScope(), true);
  if (engine::Image* image = claimBtnImage.Get(); image && assets)
    image->SetSprite(assets->GetCommonSprite(claimable ? "btn_yellow" : "btn_black"));
  if (engine::Button* btn = claimBtn.Get()) btn->SetInteractable(claimable);
  SetActive(giftIcon, claimable);
  SetText(claimBtnText, HudText::Get(claimable ? "Task_button_receive" : "Map_des_unlock"));
}

// Does nothing until RefreshUI has stored a config, because Infos is null before that. The bubble
// grows from 0.3 to full size, holds, then plays the same sequence backwards and hides.
void ChapterRewardBlockBase::ShowDetailPop() {
  TaskRewardDetail* bubble = detail.Get();
  const std::vector<ChapteRewardInfo>* infos = Infos();
  if (!bubble || !infos) return;
  engine::Transform* t = bubble->transform();
  bubble->gameObject()->SetActive(true);
  t->SetLocalScale({0.3f, 0.3f, 0.3f});
  bubble->RefreshUI(*infos);
  // A tap while the bubble is still open must stop the earlier run, or its rewind would hide the
  // bubble that was just reopened.
  if (_detailSeq) _detailSeq->Kill();
  engine::Ref<TaskRewardDetail> target(bubble);
  _detailSeq = engine::Tweens::Sequence();
  // The sequence has to survive its own completion, since OnComplete plays it backwards.
  _detailSeq->SetAutoKill(false);
  _detailSeq->Append(engine::TweenScale(t, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  _detailSeq->AppendInterval(0.5f);
  // The callback is stored inside the sequence; a shared pointer in it would make the sequence own
  // itself and never be freed.
  std::weak_ptr<engine::Sequence> weak = _detailSeq;
  _detailSeq->OnComplete([weak] {
    if (auto seq = weak.lock()) seq->PlayBackwards();
  });
  // Reached when the backward run is at the start again: 0.3 s growing and 0.5 s holding, then the
  // same 0.8 s in reverse, so the bubble hides after about 1.6 s.
  _detailSeq->OnRewind([target] {
    if (TaskRewardDetail* b = target.Get()) b->gameObject()->SetActive(false);
  });
}

// ---- the main chapter ----

MissionChapterReward::~MissionChapterReward() = default;

const std::vector<ChapteRewardInfo>* MissionChapterReward::Infos() const { return Config ? &Config->Infos : nullptr; }

// A null config leaves the drawn block as it was but clears Config, so a tap on the gift opens
// nothing.
void MissionChapterReward::RefreshUI(const ChapteRewardConfig* config) {
  Config = config;
  if (!Config) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* assets = Vosk::Service<AssetsManager>(scope, true);
  auto* missions = Vosk::Service<MissionManager>(scope, true);
  auto* save = Vosk::Service<MaroviaSaveModel>(scope, true);
  SetText(titleText, HudText::Format("Task_button_chapter", sys::MakeArgs(Config->ChapteID)));
  int32_t n = 0, done = 0;
  if (const sys::HashSet<int32_t>* ids = assets ? assets->GetChapterIdToTaskIdDic(Config->ChapteID) : nullptr)
    for (int32_t id : *ids) {
      const MissionConfig* row = assets->GetMissionConfig(id);
      // Login and questionnaire missions, and ids without a row, count neither as done nor towards
      // the total, so they cannot hold the chapter back.
      if (!row || row->Type == MissionType::Login || row->Type == MissionType::Questionnaire) continue;
      ++n;
      if (save && save->MissionSaveData && save->MissionSaveData->CompleteIds.ContainsKey(id)) ++done;
    }
  // Nothing counted: the chapter is as good as done, and the bar never divides by zero.
  SetFill(n > 0 ? static_cast<float>(done) / static_cast<float>(n) : 1.0f);
  SetText(progressText, std::to_string(done) + "/" + std::to_string(n));
  const bool taken = missions && missions->IsChapterComplete(Config->ChapteID);
  // A chapter with nothing counted passes as 0 of 0 and can be claimed until it is taken.
  isReward = done == n && !taken;
  SetClaimable(isReward);
  if (engine::Image* pic = chapterIcon.Get(); pic && assets) pic->SetSprite(assets->GetMissionUISprite(Config->BackgroundImage));
  const int32_t count = assets ? static_cast<int32_t>(assets->GetChapteRewardConfigDic().Count()) : 0;
  // The last chapter is told by its id being equal to the number of chapters, which relies on ids
  // running from 1 without gaps. It has no gift to claim, so its button, text, frame and picture
  // are hidden.
  const bool last = Config->ChapteID == count;
  SetActive(claimBtn, !last);
  SetActive(desTrans, !last);
  SetActive(frameBg, !last);
  SetActive(giftImage, !last);
  // With 12 chapters, chapter 12 uses picture 11, so no picture is asked for under the last
  // chapter's own number; chapter 11 keeps 11.
  const int32_t id = Config->ChapteID >= count ? count - 1 : Config->ChapteID;
  if (engine::Image* gift = giftImage.Get(); gift && assets) {
    gift->SetSprite(assets->GetMissionUISprite(
        std::string(taken ? "bg_mainline_target_right_pack_complete_" : "bg_mainline_target_right_pack_") + std::to_string(id)));
    // The size follows the sprite just set, so this must come after SetSprite.
    gift->SetNativeSize();
  }
}

// Ties each Ref to its name in the template. The base class's fields are listed here as well, next
// to the three that only this block has.
ENGINE_COMPONENT_FIELDS(MissionChapterReward, "MissionChapterReward", [](engine::FieldList<MissionChapterReward>& f) {
  f.Link("titleText", &ChapterRewardBlockBase::titleText);
  f.Link("progressFill", &ChapterRewardBlockBase::progressFill);
  f.Link("progressText", &ChapterRewardBlockBase::progressText);
  f.Link("claimBtn", &ChapterRewardBlockBase::claimBtn);
  f.Link("claimBtnImage", &ChapterRewardBlockBase::claimBtnImage);
  f.Link("claimBtnText", &ChapterRewardBlockBase::claimBtnText);
  f.Link("giftIcon", &ChapterRewardBlockBase::giftIcon);
  f.Link("giftItemBtn", &ChapterRewardBlockBase::giftItemBtn);
  f.Link("giftImage", &ChapterRewardBlockBase::giftImage);
  f.Link("detail", &ChapterRewardBlockBase::detail);
  f.Link("chapterIcon", &MissionChapterReward::chapterIcon);
  f.Link("desTrans", &MissionChapterReward::desTrans);
  f.Link("frameBg", &MissionChapterReward::frameBg);
});

// ---- the day's gift ----

DailyMissionChapterReward::~DailyMissionChapterReward() = default;

const std::vector<ChapteRewardInfo>* DailyMissionChapterReward::Infos() const { return Config ? &Config->Infos : nullptr; }

// Progress is the number of missions completed today against the row's target. With 4 of 5 the bar
// stands at 0.8 and the button is off; with 6 of 5 the text reads 6/5 while SetFill stops the bar
// at 1.
void DailyMissionChapterReward::RefreshUI(const TaskDailyRewardConfig* config) {
  Config = config;
  if (!Config) return;
  Vosk::ILifeScope* scope = ThisScope();
  auto* assets = Vosk::Service<AssetsManager>(scope, true);
  auto* missions = Vosk::Service<MissionManager>(scope, true);
  auto* save = Vosk::Service<MaroviaSaveModel>(scope, true);
  SetText(titleText, HudText::Get("Task_title_dailygift"));
  const int32_t done = save && save->MissionSaveData ? static_cast<int32_t>(save->MissionSaveData->DailyCompleteIds.Count()) : 0;
  const TaskDailyRewardConfig* row = assets ? assets->GetTaskDailyRewardConfig(Config->ChapteID) : nullptr;
  // The row looked up by id takes precedence; the value of the config passed in serves only when
  // there is no such row.
  const int32_t target = row ? row->Value : Config->Value;
  // A target of 0 is met at once; the bar never divides by zero.
  SetFill(target > 0 ? static_cast<float>(done) / static_cast<float>(target) : 1.0f);
  SetText(progressText, std::to_string(done) + "/" + std::to_string(target));
  // Only the count decides here, whether or not the gift was taken; a taken gift loses its button
  // further down.
  SetClaimable(done >= target);
  const bool taken = missions && missions->IsCompleteDailyChapterId(Config->ChapteID);
  if (engine::Image* gift = giftImage.Get(); gift && assets) {
    // The daily picture names spell Complete with a capital, unlike the main chapter's. The sprite
    // is found by name, so keep each spelling as it is.
    gift->SetSprite(assets->GetMissionUISprite(
        std::string(taken ? "bg_daily_target_right_pack_Complete_" : "bg_daily_target_right_pack_") + std::to_string(Config->ChapteID)));
    gift->SetNativeSize();
  }
  if (taken) SetActive(claimBtn, false);
  SetText(desText, taken ? HudText::Get("Task_des_refresh") : HudText::Format("Task_des_completionconditions", sys::MakeArgs(target)));
}

// Same base fields as the main chapter's list, plus desText; the list is separate, so a field
// added to the base class needs a line in both.
ENGINE_COMPONENT_FIELDS(DailyMissionChapterReward, "DailyMissionChapterReward",
                        [](engine::FieldList<DailyMissionChapterReward>& f) {
                          f.Link("titleText", &ChapterRewardBlockBase::titleText);
                          f.Link("progressFill", &ChapterRewardBlockBase::progressFill);
                          f.Link("progressText", &ChapterRewardBlockBase::progressText);
                          f.Link("claimBtn", &ChapterRewardBlockBase::claimBtn);
                          f.Link("claimBtnImage", &ChapterRewardBlockBase::claimBtnImage);
                          f.Link("claimBtnText", &ChapterRewardBlockBase::claimBtnText);
                          f.Link("giftIcon", &ChapterRewardBlockBase::giftIcon);
                          f.Link("giftItemBtn", &ChapterRewardBlockBase::giftItemBtn);
                          f.Link("giftImage", &ChapterRewardBlockBase::giftImage);
                          f.Link("detail", &ChapterRewardBlockBase::detail);
                          f.Link("desText", &DailyMissionChapterReward::desText);
                        });

}  // namespace Marovia
