/*
 * Draws one activity's card from its save record and config rows, and decides what a tap on it
 * opens. Init binds the record and runs all the drawing methods; before that ActivityData is null
 * and they return at once. Refresh chooses the visible texts by the record's Status, and an open
 * leaderboard is split further by the race status kept in the save model. The tip badge is shared
 * state: drawing and rank changes light it, while previews and leaderboard taps put it out.
 */
#include "ui/hud/activity/ActivityEntryItem.h"

#include "activities/carousel/ActivityCarouselManager.h"
#include "activities/leaderboard/LeaderboardSimulateManager.h"
#include "activities/panels/JigsawPuzzleEndUIExecutor.h"
#include "activities/panels/JigsawPuzzleEntryUIExecutor.h"
#include "activities/panels/LeaderboardEndUIExecutor.h"
#include "activities/panels/LeaderboardEntryUIExecutor.h"
#include "activities/panels/MergeEndUIExecutor.h"
#include "activities/panels/MergeEntryUIExecutor.h"
#include "activities/panels/OpenGridEndUIExecutor.h"
#include "activities/panels/OpenGridEntryUIExecutor.h"
#include "activities/panels/PuzzleMatchEndUIExecutor.h"
#include "activities/panels/PuzzleMatchEntryUIExecutor.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetDeliveryType.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/GameScopeType.h"
#include "data/services/IContentPacks.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/hud/common/GPDownloadUIExecutor.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace {

using AId = MaroviaCommon::ActivityId;
using St = MaroviaCommon::ActivityDetailStatus;
using LSt = MaroviaCommon::LeaderboardStatus;

}  // namespace

ActivityEntryItem::~ActivityEntryItem() = default;

std::type_index ActivityEntryItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void ActivityEntryItem::Init(std::shared_ptr<ActivityDetailSaveData> activityData) {
  // The lookups are done once per card, not per binding. Without a scope _resolved stays false and
  // the next Init tries again; once it is true, a service that was missing then stays null, which
  // is why later code tests these pointers.
  if (!_resolved) {
    if (Vosk::ILifeScope* scope = ThisScope()) {
      _activityManager = scope->Get<ActivityCarouselManager>(false);
      _saveModel = scope->Get<MaroviaSaveModel>(false);
      _assetsManager = scope->Get<AssetsManager>(false);
      _simulateManager = scope->Get<LeaderboardSimulateManager>(false);
      // The pack manager lives in the application's scope, above the game's.
      _remoteAssetPackMgr = IContentPacks::In(scope, true);
      _gpDownloadUI = scope->Get<GPDownloadUIExecutor>(false);
      _resolved = true;
    }
  }
  ActivityData = std::move(activityData);
  // Cleared first, so a pooled card bound to an activity without a table row does not keep the
  // rows of its previous activity.
  _activityInfo = nullptr;
  _activityCarouselConfig = nullptr;
  if (ActivityData && _assetsManager) {
    // The info row is found by activity id, the config row by the record's GroupId. The card holds
    // plain pointers to them and does not own them.
    if (const auto* info = _assetsManager->Activities().ActivityCarouselInfoDic.Find(static_cast<int32_t>(ActivityData->Id)))
      _activityInfo = info->get();
    if (const auto* config = _assetsManager->Activities().ActivityCarouselConfigDic.Find(ActivityData->GroupId))
      _activityCarouselConfig = config->get();
  }
  if (IsLeaderboard() && _simulateManager) {
    // The callback holds a Ref, not a bare this, so a rank change that arrives after the card is
    // destroyed finds null and does nothing.
    engine::Ref<ActivityEntryItem> self(this);
    _simulateManager->ListenPlayerRankChanged([self] {
      if (ActivityEntryItem* card = self.Get()) card->OnPlayerRankChanged();
    });
  }
  BindEntryBtn();
  // Has to come before the drawing calls: RefreshBgImg and Refresh may light the badge again for a
  // waiting race or a finished activity, and a later reset would wipe that out.
  ShowTips(false);
  RefreshBgImg();
  Refresh();
  RefreshPropNum();
}

void ActivityEntryItem::OnEnable() { BindEntryBtn(); }

void ActivityEntryItem::BindEntryBtn() {
  // Reached from both OnEnable and Init, and again at each reuse from the pool. The flag keeps a
  // single handler, since a second one would run OnEntryBtnClick twice per tap. While the button
  // is missing the flag stays false, so a later call can still bind.
  if (_clickBound || !entryBtn) return;
  _clickBound = true;
  engine::Ref<ActivityEntryItem> self(this);
  Utils::OnClick(entryBtn.Get(), [self] {
    if (ActivityEntryItem* card = self.Get()) card->OnEntryBtnClick();
  });
}

bool ActivityEntryItem::IsLeaderboard() const { return ActivityData && ActivityData->Id == AId::Leaderboard; }

void ActivityEntryItem::ShowTips(bool show) { SetActive(tipsCon.Get(), show); }

void ActivityEntryItem::RefreshBgImg() {
  if (!ActivityData) return;
  std::string name;
  switch (ActivityData->Id) {
    case AId::GridBasedGame: name = "btn_entrance_active_cave_treasure"; break;
    case AId::PuzzleMatch: name = "btn_entrance_active_sort_lab"; break;
    case AId::MergeActivity: name = "btn_entrance_active_juicy_merge"; break;
    case AId::JigsawPuzzle: name = "btn_entrance_active_fiesta_puzzle"; break;
    case AId::Leaderboard: {
      const auto* race = _saveModel ? _saveModel->LeaderboardSaveData.get() : nullptr;
      // A race that is open or waiting to end shows the player's place: Ranking 0 gives
      // btn_entrance_active_marovia_race_1, Ranking 2 gives the one ending in 3. Any other status,
      // or no PlayerData, gives the plain picture without a number.
      const bool ranked = race && (race->Status == LSt::Open || race->Status == LSt::WaitToEnd);
      // Ranks count from 0, the pictures from 1.
      name = ranked && race->PlayerData ? RankSpName + std::to_string(race->PlayerData->Ranking + 1)
                                        : std::string(LeaderboardNormalBgSpName);
      // Drawing the picture also lights the badge here, so a badge put out by a tap comes back at
      // the next refresh while the race still waits to end.
      if (race && race->Status == LSt::WaitToEnd) ShowTips(true);
      break;
    }
    default: return;
  }
  // Stored before the image and the assets manager are tested, so BgSpriteName answers even when
  // no sprite could be set.
  _bgSpriteName = name;
  if (engine::Image* bg = bgImg.Get())
    if (_assetsManager) bg->SetSprite(_assetsManager->GetMainAtlasSprite(name));
}

std::string ActivityEntryItem::RemainingText(double seconds) const {
  const sys::TimeSpan span = sys::TimeSpan::FromSeconds(seconds);
  return _activityManager ? _activityManager->ActivityRemainingTimeStr(span) : std::string();
}

// Nothing in this class ticks: the countdown texts and masks move only when Refresh is called. The
// stages switch elements off as well as on, because the card may have shown another stage or
// another activity before.
void ActivityEntryItem::Refresh() {
  if (!ActivityData) return;
  switch (ActivityData->Status) {
    case St::LvPreview: {
      SetActive(finishText.Get(), false);
      SetActive(openTimeText.Get(), false);
      SetActive(countdownCon.Get(), true);
      SetActive(previewLvText.Get(), true);
      SetActive(previewTimeText.Get(), false);
      const int32_t openLevel = _activityCarouselConfig ? _activityCarouselConfig->OpenLevel : 0;
      SetText(previewLvText.Get(), sys::Format("Lv.{0}", openLevel));
      // The mask covers the share of levels still missing. With OpenLevel 10 a player at level 4
      // gets (10 - 4) / 10 = 0.6, and at level 10 gets 0. A missing save model counts as level 0,
      // which gives a full mask.
      const int32_t level = _saveModel ? _saveModel->GetLv() : 0;
      // A group opening at level 0 (a broken row) draws an empty mask.
      const float fill = openLevel != 0 ? static_cast<float>(openLevel - level) / static_cast<float>(openLevel) : 0.0f;
      if (engine::Image* mask = previewMaskImg.Get()) mask->SetFillAmount(fill);
      if (engine::Image* icon = countDownIcon.Get()) icon->SetSprite(lockedSp);
      break;
    }
    case St::Preview: {
      SetActive(finishText.Get(), false);
      SetActive(openTimeText.Get(), false);
      SetActive(countdownCon.Get(), true);
      SetActive(previewLvText.Get(), false);
      SetActive(previewTimeText.Get(), true);
      SetText(previewTimeText.Get(), RemainingText(ActivityData->PreviewRemainingTime().TotalSeconds()));
      if (engine::Image* mask = previewMaskImg.Get()) mask->SetFillAmount(ActivityData->PreviewRemainingProgress());
      // Both preview stages share this icon, so each sets its own sprite: the lock for a level,
      // the clock picture for a time.
      if (engine::Image* icon = countDownIcon.Get()) icon->SetSprite(countDownSp);
      ShowTips(false);
      break;
    }
    case St::Open: DisplayActivityOpen(); break;
    case St::Finish:
      ShowTips(true);
      SetActive(finishText.Get(), true);
      SetText(finishText.Get(), HudText::Get("Activity_des_finished"));
      SetActive(openTimeText.Get(), false);
      SetActive(countdownCon.Get(), false);
      break;
    // A closed activity leaves the texts and the badge as they were; just the picture is refreshed
    // below.
    case St::Close: break;
  }
  // Runs after the switch, so for a race waiting to end the badge wins over the ShowTips(false) of
  // the Preview stage.
  RefreshBgImg();
}

// Relies on Refresh having checked ActivityData, which is used here without a test. It first sets
// up the plain open look, a running time, and the leaderboard cases then change what differs.
void ActivityEntryItem::DisplayActivityOpen() {
  SetActive(finishText.Get(), false);
  SetActive(countdownCon.Get(), false);
  SetActive(previewLvText.Get(), false);
  SetActive(openTimeText.Get(), true);
  const std::string openLeft = RemainingText(ActivityData->OpenRemainingTime().TotalSeconds());
  if (!IsLeaderboard()) {
    SetText(openTimeText.Get(), openLeft);
    return;
  }
  const auto* race = _saveModel ? _saveModel->LeaderboardSaveData.get() : nullptr;
  // No race data yet is treated as WaitToOpen, so the card invites the player with the open text
  // instead of a time.
  const LSt status = race ? race->Status : LSt::WaitToOpen;
  switch (status) {
    case LSt::Open: SetText(openTimeText.Get(), openLeft); break;
    case LSt::WaitToOpen:
    case LSt::WaitToEnd:
      SetActive(openTimeText.Get(), false);
      SetActive(finishText.Get(), true);
      SetText(finishText.Get(), HudText::Get("Activity_button_open"));
      break;
    // Between rounds finishText, openTimeText and countdownCon are all hidden.
    case LSt::WaitToPreview: SetActive(openTimeText.Get(), false); break;
    case LSt::Preview:
      SetActive(finishText.Get(), false);
      SetActive(openTimeText.Get(), false);
      ShowTips(false);
      SetActive(countdownCon.Get(), true);
      SetActive(previewTimeText.Get(), true);
      // The time runs to the next round of the race, not to the end of the activity, which the
      // other activities show while open.
      SetText(previewTimeText.Get(), RemainingText(race ? race->NextRoundRemainingTime().TotalSeconds() : 0.0));
      break;
  }
}

void ActivityEntryItem::RefreshPropNum() {
  if (!ActivityData) return;
  // Tests the type in the info row, not the id. If that row is missing, a leaderboard falls
  // through to the default case, counts 0 and hides the counter all the same.
  if (_activityInfo && _activityInfo->Type == MaroviaCommon::ActivityCarouselType::Leaderboard) {
    SetActive(propCon.Get(), false);
    return;
  }
  int32_t count = 0;
  if (_saveModel) {
    switch (ActivityData->Id) {
      case AId::JigsawPuzzle:
        // The puzzle has no stored number; its count is the size of the list of collected
        // fragments.
        if (_saveModel->JigsawPuzzleSaveData)
          count = static_cast<int32_t>(_saveModel->JigsawPuzzleSaveData->FragmentCollectIds.size());
        break;
      case AId::PuzzleMatch:
        if (_saveModel->PuzzleMatchData) count = _saveModel->PuzzleMatchData->BottleNum;
        break;
      case AId::GridBasedGame:
        if (_saveModel->OpenGridActivityData) count = _saveModel->OpenGridActivityData->ShovelNum;
        break;
      // MergeActivity ends here too: its count stays 0, so its card has no counter.
      default: break;
    }
  }
  SetText(propNumText.Get(), std::to_string(count));
  // Both conditions are needed: 3 shovels during a preview stay hidden, and so does a 0 while the
  // activity is open.
  SetActive(propCon.Get(), ActivityData->Status == St::Open && count > 0);
}

// The ids handled here, in EndPopUp and in RefreshBgImg have to stay in step. An activity missing
// from this switch gives null, and its tap then opens nothing unless its page was opened before.
Vosk::UIExecutor* ActivityEntryItem::EntryPopUp() const {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope || !ActivityData) return nullptr;
  switch (ActivityData->Id) {
    case AId::GridBasedGame: return scope->Get<OpenGridEntryUIExecutor>(false);
    case AId::PuzzleMatch: return scope->Get<PuzzleMatchEntryUIExecutor>(false);
    case AId::MergeActivity: return scope->Get<MergeEntryUIExecutor>(false);
    case AId::Leaderboard: return scope->Get<LeaderboardEntryUIExecutor>(false);
    case AId::JigsawPuzzle: return scope->Get<JigsawPuzzleEntryUIExecutor>(false);
    default: return nullptr;
  }
}

Vosk::UIExecutor* ActivityEntryItem::EndPopUp() const {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope || !ActivityData) return nullptr;
  switch (ActivityData->Id) {
    case AId::GridBasedGame: return scope->Get<OpenGridEndUIExecutor>(false);
    case AId::PuzzleMatch: return scope->Get<PuzzleMatchEndUIExecutor>(false);
    case AId::MergeActivity: return scope->Get<MergeEndUIExecutor>(false);
    case AId::Leaderboard: return scope->Get<LeaderboardEndUIExecutor>(false);
    case AId::JigsawPuzzle: return scope->Get<JigsawPuzzleEndUIExecutor>(false);
    default: return nullptr;
  }
}

void ActivityEntryItem::OnEntryBtnClick() {
  if (!ActivityData) return;
  // The activities' pictures and panels come with their content pack.
  if (!_remoteAssetPackMgr || !_remoteAssetPackMgr->IsDownload(AssetDeliveryType::Remote_Activity)) {
    // A missing pack manager counts as a pack not downloaded, so the tap stops here in that case
    // too.
    if (_gpDownloadUI) _gpDownloadUI->Show({sys::Box(AssetDeliveryType::Remote_Activity)});
    return;
  }
  // Checked before HadOpenPage, so an activity the player has already entered leads to its end
  // pop-up once it is over, not back inside.
  if (ActivityData->Status == St::Finish || ActivityData->Status == St::Close) {
    // A tap puts out the badge for the leaderboard alone; on other finished activities it stays
    // lit.
    if (IsLeaderboard()) ShowTips(false);
    if (Vosk::UIExecutor* end = EndPopUp()) end->Show({ActivityData});
    return;
  }
  if (IsLeaderboard()) ShowTips(false);
  if (ActivityData->HadOpenPage) {
    if (_activityManager) _activityManager->EnterActivity(ActivityData->Id, true);
    return;
  }
  // The entry pop-up also receives the config row, which is null when the table has none for this
  // group.
  if (Vosk::UIExecutor* entry = EntryPopUp()) entry->Show({ActivityData, _activityCarouselConfig});
}

// The listener is not removed when the pooled card is bound to another activity, so the check
// keeps a rank change from lighting the wrong card's badge.
void ActivityEntryItem::OnPlayerRankChanged() {
  if (IsLeaderboard()) ShowTips(true);
}

// Cards are copied from the HUD's template, so every field is in the copy list.
ENGINE_COMPONENT_FIELDS(ActivityEntryItem, "ActivityEntryItem", [](engine::FieldList<ActivityEntryItem>& f) {
  // ActivityData and the private state are not listed. That matters for _clickBound: a copy that
  // took over a true flag would never bind its own button.
  f.Link("entryBtn", &ActivityEntryItem::entryBtn);
  f.Link("finishText", &ActivityEntryItem::finishText);
  f.Link("openTimeText", &ActivityEntryItem::openTimeText);
  f.Link("previewTimeText", &ActivityEntryItem::previewTimeText);
  f.Link("previewLvText", &ActivityEntryItem::previewLvText);
  f.Link("propNumText", &ActivityEntryItem::propNumText);
  f.Link("bgImg", &ActivityEntryItem::bgImg);
  f.Link("previewMaskImg", &ActivityEntryItem::previewMaskImg);
  f.Link("countDownIcon", &ActivityEntryItem::countDownIcon);
  f.Link("countdownCon", &ActivityEntryItem::countdownCon);
  f.Link("propCon", &ActivityEntryItem::propCon);
  f.Link("tipsCon", &ActivityEntryItem::tipsCon);
  f.Link("PropAnimPoint", &ActivityEntryItem::PropAnimPoint);
  // The sprites are shared_ptr assets, not Ref links to objects of the card, and so go through
  // Value.
  f.Value("lockedSp", &ActivityEntryItem::lockedSp);
  f.Value("countDownSp", &ActivityEntryItem::countDownSp);
});

}  // namespace Marovia
