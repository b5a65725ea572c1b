/*
 * Drives the main screen's task card, which shows one mission, slides in when that mission changes
 * and acts on a tap. Init measures the shown and hidden positions, subscribes to the mission
 * manager and applies its current card id through SetTaskID. SetTaskID moves the card and calls
 * RefreshTaskCardView, which finds the mission and redraws it. For building work under way, a
 * timer then updates the remaining time until the state changes, stops itself and redraws the
 * card. A tap claims the mission or leads the player to it, depending on its state.
 */
#include "progression/missions/TaskCardItem.h"

#include <algorithm>

#include "common/timers/LTimer.h"
#include "common/timers/LTimerScheme.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "facilities/core/BuildingManager.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/GameScopeType.h"
#include "progression/missions/MissionClaim.h"
#include "progression/missions/MissionGo.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/MissionTexts.h"
#include "ui/UiShown.h"

namespace Marovia {

TaskCardItem::~TaskCardItem() = default;

std::type_index TaskCardItem::LifeScopeType() const { return Vosk::GameScopeType(); }

void TaskCardItem::OnEnable() { Resolve(); }

// Run from both OnEnable and Init. The result can be empty, so users of _missions check it first.
void TaskCardItem::Resolve() { _missions = engine::Ref<MissionManager>(Vosk::Service<MissionManager>(ThisScope(), true)); }

engine::RectTransform* TaskCardItem::Rect() const { return dynamic_cast<engine::RectTransform*>(transform()); }

// The card's x at this moment is taken as its shown position, so it must be at rest there when
// Init runs.
void TaskCardItem::Init(float safeLeft) {
  Resolve();
  if (engine::RectTransform* rect = Rect()) {
    _showAnchorPosX = rect->anchoredPosition().x;
    // Far enough left to clear the card's width, a margin of 40 and the safe area. With a shown x
    // of 20, width 300 and safeLeft 44, the hidden x is -364.
    _hideAnchorPosX = _showAnchorPosX - rect->rect().width - 40.0f - safeLeft;
  }
  // The flag keeps a repeated Init from subscribing twice. If no manager was found, it stays false
  // and a later Init can still subscribe.
  if (_missions && !_listening) {
    _listening = true;
    engine::Ref<TaskCardItem> self(this);
    _missions->AddListenerMainUiTaskCardIdChange({this, "TaskCardItem.OnMainUiTaskCardIdChange"}, [self](int32_t id) {
      if (TaskCardItem* card = self.Get()) card->SetTaskID(id);
    });
    // State changes are reported for other missions too, so the card compares the id with its own
    // before redrawing.
    _missions->AddRefreshCurShowTaskCard({this, "TaskCardItem.OnTaskCardStateChange"}, [self](int32_t id) {
      if (TaskCardItem* card = self.Get(); card && id == card->_taskID) card->RefreshTaskCardView();
    });
    _missions->AddTaskCardListenRefresh({this, "TaskCardItem.OnSomeTaskCompelted"},
                                        [self](const sys::HashSet<int32_t>& ids) {
                                          if (TaskCardItem* card = self.Get(); card && ids.Contains(card->_taskID))
                                            card->RefreshTaskCardView();
                                        });
  }
  // Done last, because SetTaskID uses the positions measured above. Without a manager, -1 hides
  // the card.
  SetTaskID(_missions ? _missions->CurTaskCardId() : -1);
}

// Each removal repeats the owner and name pair used in Init; the two must stay the same for the
// listener to be found.
void TaskCardItem::OnDestroy() {
  MissionManager* missions = _missions.Get();
  if (!missions || !_listening) return;
  missions->RemoveListenerMainUiTaskCardIdChange({this, "TaskCardItem.OnMainUiTaskCardIdChange"});
  missions->RemoveRefreshCurShowTaskCard({this, "TaskCardItem.OnTaskCardStateChange"});
  missions->RemoveTaskCardListenRefresh({this, "TaskCardItem.OnSomeTaskCompelted"});
}

// -1 means no mission: the card jumps to its hidden place and its contents are left alone. Another
// id slides it in from there, and the same id puts it at its shown place without replaying the
// slide.
void TaskCardItem::SetTaskID(int32_t value) {
  engine::RectTransform* rect = Rect();
  auto placeAt = [rect](float x) {
    if (!rect) return;
    // A slide still running would go on writing the position and undo the placement, so it is
    // ended first.
    engine::TweenKill(rect);
    engine::Vector2 pos = rect->anchoredPosition();
    pos.x = x;
    rect->SetAnchoredPosition(pos);
  };
  if (value == -1) {
    _taskID = -1;
    placeAt(_hideAnchorPosX);
    return;
  }
  if (value == _taskID) {
    placeAt(_showAnchorPosX);
  } else {
    placeAt(_hideAnchorPosX);
    if (rect) engine::TweenAnchorPosX(rect, _showAnchorPosX, AniCostTime);
  }
  // Must be set before the refresh, which looks the mission up by _taskID.
  _taskID = value;
  RefreshTaskCardView();
}

// Progress is held between MinProgressPercent and 1, so the fill keeps a minimum width and cannot
// outgrow its background. On a background 200 wide, progress 1.4 gives 200.
void TaskCardItem::SetBar(float progress) {
  engine::RectTransform* fill = progressFillImg.Get();
  engine::RectTransform* bg = progressBgImg.Get();
  if (!fill || !bg) return;
  const float width = bg->sizeDelta().x * std::clamp(progress, MinProgressPercent, 1.0f);
  fill->SetSizeDelta({width, fill->sizeDelta().y});
}

void TaskCardItem::RefreshTaskCardView() {
  if (!_missions) return;
  std::shared_ptr<MissionItemInfo> found;
  // The search does not stop at a match, so if two items shared an id the later one would be used.
  for (const auto& item : _missions->Items())
    if (item->MId == _taskID) found = item;
  if (!found) {
    // A claimed mission left the chain's list: the card keeps what it showed until the next choice.
    if (!_missionItemInfo || _missionItemInfo->MId != _taskID) return;
    found = _missionItemInfo;
  }
  // Item and config are stored before the null check, so after an early return the tick and the
  // tap see the missing config and do nothing.
  _missionItemInfo = found;
  _missionConfig = found->MissionConfig;
  if (!_missionConfig) return;
  auto* assets = Vosk::Service<AssetsManager>(ThisScope(), true);
  if (auto text = MissionDescription(assets, *found)) SetText(taskNameTxt, *text);
  _missionItemState = found->ItemState;
  if (engine::Image* logo = taskCardLogoImg.Get(); logo && assets && !_missionConfig->Texture.empty())
    logo->SetSprite(assets->GetFacilitySprite(_missionConfig->Texture));
  const bool completed = _missionItemState == MissionItemState::Completed;
  SetActive(completeTips, completed);
  // Hidden once completed, so the two hints are not shown together.
  SetActive(canFinishTaskTips, found->ShowRedDot && !completed);
  const MissionType type = _missionConfig->Type;
  // Building and upgrading show a remaining time while under way; other cases show current value
  // over target.
  const bool timed = (type == MissionType::Build || type == MissionType::BuildUpgrade) &&
                     _missionItemState == MissionItemState::UnderWay;
  if (timed) {
    engine::Ref<TaskCardItem> self(this);
    // The timer's text is filled in by RefreshTaskCardCutDownTime, so this branch does not set
    // progressTxt itself.
    LTimer::Instance().StartTimer(LTimerScheme::B(), LTimerKey::TaskCoroutineName, 1.0f, true, [self](LTimerInfo& info) {
      if (TaskCardItem* card = self.Get()) card->RefreshTaskCardCutDownTime(info.Count);
    });
    SetActive(underWayTips, true);
    SetActive(taskDescIconTxt, true);
  } else {
    SetText(progressTxt, found->CurValue.ToString() + "/" + found->TargetValue.ToString());
    SetActive(underWayTips, false);
    SetActive(taskDescIconTxt, false);
  }
  SetActive(progressTxt, !completed);
  SetActive(completeText, completed);
  SetBar(found->CurProgress);
  engine::Ref<TaskCardItem> self(this);
  Utils::OnClick(taskCardBtn.Get(), [self] {
    if (TaskCardItem* card = self.Get()) card->OnClickTaskCard();
  });
}

// Refreshes the item before reading its state, so the tick on which the work ends already takes
// the lower branch and redraws the card.
void TaskCardItem::RefreshTaskCardCutDownTime(int32_t count) {
  MissionItemInfo* item = _missionItemInfo.get();
  if (!item || !_missionConfig) return;
  if (_missions) _missions->RefreshMissionItem(*item);
  if (item->ItemState == MissionItemState::UnderWay) {
    const bool upgrade = _missionConfig->Type == MissionType::BuildUpgrade;
    const bool build = _missionConfig->Type == MissionType::Build;
    Building* building = item->Building.Get();
    BuildingSaveData* data = building ? building->Data.get() : nullptr;
    if ((upgrade || build) && data) {
      // When the count is 1 the remaining time is recalculated before it is read below.
      if (count == 1) BuildingManager::I().RefreshBuildRemainingTime(*data);
      const auto& text = upgrade ? data->UpgradeRemainingTimeStr() : data->BuildRemainingTimeStr();
      SetText(progressTxt, text.value_or(std::string()));
      SetBar(upgrade ? data->UpgradeProgress() : data->BuildProgress());
    } else {
      // Without building data there is no time to show: the text is cleared and the bar falls to
      // the minimum width SetBar allows.
      SetText(progressTxt, "");
      SetBar(0.0f);
    }
    return;
  }
  SetText(progressTxt, item->CurValue.ToString() + "/" + item->TargetValue.ToString());
  SetBar(item->CurProgress);
  // Stopped before the redraw, because RefreshTaskCardView may start a timer under the same key,
  // which a later stop would end.
  LTimer::Instance().StopTimer(LTimerScheme::B(), LTimerKey::TaskCoroutineName);
  RefreshTaskCardView();
}

void TaskCardItem::OnClickTaskCard() {
  // This copy keeps the item alive through the claim, even if a listener gives the card another
  // mission meanwhile.
  std::shared_ptr<MissionItemInfo> item = _missionItemInfo;
  if (!item || !_missionConfig) return;
  switch (item->ItemState) {
    case MissionItemState::Completed: {
      MissionClaimOptions options;
      // Tells the claim that it comes from the card and not from the mission list.
      options.fromTaskCard = true;
      const MissionClaimResult claim = ClaimMission(ThisScope(), *item, options);
      // Nothing to show: no pop-up will ask for the next mission when it closes, so ask now.
      if (claim.granted && !claim.queued && _missions) _missions->GetCurMissionFirstId();
      return;
    }
    case MissionItemState::UnderWay: MissionGoUnderWay(ThisScope(), *item, nullptr); return;
    case MissionItemState::NotStarted: MissionGoNotStarted(ThisScope(), *item, nullptr); return;
  }
}

ENGINE_COMPONENT_FIELDS(TaskCardItem, "TaskCardItem", [](engine::FieldList<TaskCardItem>& f) {
  f.Link("taskCardBtn", &TaskCardItem::taskCardBtn);
  f.Link("progressFillImg", &TaskCardItem::progressFillImg);
  f.Link("progressBgImg", &TaskCardItem::progressBgImg);
  f.Link("taskDescIconTxt", &TaskCardItem::taskDescIconTxt);
  f.Link("taskNameTxt", &TaskCardItem::taskNameTxt);
  f.Link("progressTxt", &TaskCardItem::progressTxt);
  f.Link("completeText", &TaskCardItem::completeText);
  f.Link("taskCardLogoImg", &TaskCardItem::taskCardLogoImg);
  f.Link("completeTips", &TaskCardItem::completeTips);
  f.Link("underWayTips", &TaskCardItem::underWayTips);
  f.Link("canFinishTaskTips", &TaskCardItem::canFinishTaskTips);
});

}  // namespace Marovia
