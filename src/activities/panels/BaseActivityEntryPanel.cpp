/*
 * Presents an activity before it is entered and keeps the pop-up current while it is open. Show
 * takes the activity's record, fills the reward line and the role card once, and draws the time
 * row, button and description; OnUpdate redraws those last three about once a second, so a change
 * of status in the shared record shows up without reopening. The leaderboard has a second status,
 * that of its race, which refines the Open status. Both buttons wait for the opening animation to
 * end, and the enter button checks the status itself, whatever the button looks like.
 */
#include "activities/panels/BaseActivityEntryPanel.h"

#include <string>

#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/records/ActivitySaveRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/scope/ILifeScope.h"
#include "framework/ui/UIExecutor.h"
#include "runtime/core/Args.h"
#include "runtime/text/Formatter.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace {

using EntryPopAId = MaroviaCommon::ActivityId;
using EntryPopSt = MaroviaCommon::ActivityDetailStatus;
using EntryPopRaceSt = MaroviaCommon::LeaderboardStatus;

void EntryPopText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

}  // namespace

BaseActivityEntryPanel::BaseActivityEntryPanel() { if_update = true; }
BaseActivityEntryPanel::~BaseActivityEntryPanel() = default;

void BaseActivityEntryPanel::UpdatePanel() {
  CommonPopUpPanel::UpdatePanel();
  // The handlers capture a reference that they test on each click, so a click does not reach a
  // panel that no longer exists.
  engine::Ref<BaseActivityEntryPanel> self(this);
  Utils::OnClick(enterBtn.Get(), [self] {
    if (BaseActivityEntryPanel* p = self.Get()) p->OnEnterBtnClick();
  });
  Utils::OnClick(closeBtn.Get(), [self] {
    if (BaseActivityEntryPanel* p = self.Get()) p->OnCloseBtnClick();
  });
}

void BaseActivityEntryPanel::Show(const sys::Args& args) {
  CommonPopUpPanel::Show(args);
  if (!_commonModule && ThisScope) _commonModule = ThisScope->Get<CommonModuleManager>(false);
  _activityData = sys::ArgAt<std::shared_ptr<ActivityDetailSaveData>>(args, 0);
  // Optional and not owned: the row must stay valid while the panel is shown. It only supplies the
  // opening level, which reads as 0 without it.
  _activityCarouselConfig = sys::HasArg(args, 1) ? sys::ArgAt<const ActivityCarouselConfig*>(args, 1) : nullptr;
  _timer = 0.0f;
  // Without a record or a module the role is None, which also keeps the role card hidden.
  _roleType = _activityData && _commonModule ? _commonModule->ActivityRoleType(static_cast<int32_t>(_activityData->Id))
                                             : MaroviaCommon::RoleType::None;
  if (_roleType != MaroviaCommon::RoleType::None && _commonModule) {
    const VisitorConfig* visitor = _commonModule->GetVisitorConfig(_roleType);
    // A role without a config row leaves the name empty, but the sentence is still written.
    const std::string name = visitor ? HudText::Get(visitor->Name) : std::string();
    EntryPopText(rewardText, HudText::Format("Activity_des_passenger2",
                                             sys::MakeArgs(std::string(RoleColorOpen) + name + RoleColorClose)));
  }
  // Must follow the lookup of the role above, because it reads the stored value. The card is not
  // refreshed later.
  InitRoleUI();
  RefreshTimeText();
  RefreshDetailText();
  // A fresh scale-in: the buttons wait for its end again.
  isTweenEnd = false;
  ShowAnim(true, nullptr, true);
}

// Adds up frame times until a second has passed. With frames of 0.4 s the sum goes 0.4, 0.8, 1.2,
// and the third frame refreshes and starts again from 0.
void BaseActivityEntryPanel::OnUpdate() {
  if (!_activityData) return;
  _timer += engine::Time::deltaTime();
  if (_timer < 1.0f) return;
  _timer = 0.0f;
  RefreshTimeText();
  RefreshDetailText();
}

// Decides whether the role card is seen at all. The leaderboard hides it even if a role was found
// for it.
void BaseActivityEntryPanel::InitRoleUI() {
  SetActive(roleItem, true);
  if (!_activityData || _activityData->Id == EntryPopAId::Leaderboard) {
    SetActive(roleItem, false);
    return;
  }
  // A row naming no role has no card to fill: the card stays hidden.
  if (_roleType == MaroviaCommon::RoleType::None) {
    SetActive(roleItem, false);
    return;
  }
  SetUpRoleUI(_roleType);
}

void BaseActivityEntryPanel::SetUpRoleUI(MaroviaCommon::RoleType roleType) {
  if (!_commonModule) return;
  const VisitorConfig* visitor = _commonModule->GetVisitorConfig(roleType);
  // AdditionalBenefits is a multiplier and the card shows only the gain: 1.25 gives (1.25 - 1) ×
  // 100, shown as "25%". A missing row shows "0%".
  const float bonus = visitor ? (visitor->AdditionalBenefits - 1.0f) * 100.0f : 0.0f;
  EntryPopText(coinText, sys::Format("{0}%", bonus));
  if (engine::Image* head = roleHeadImg.Get())
    head->SetSprite(_commonModule->GetVisitorIconSprite(sys::Format("img_photo_{0}", static_cast<int32_t>(roleType))));
}

// Changes only the look of the button. Whether a tap is accepted is decided in OnEnterBtnClick, so
// the black sprite alone does not block it.
void BaseActivityEntryPanel::SetButton(const char* textKey, const char* spriteName) {
  EntryPopText(enterBtnText, HudText::Get(textKey));
  if (engine::Image* img = btnImg.Get())
    if (_commonModule) img->SetSprite(_commonModule->GetCommonResSprite(spriteName));
}

// Draws the row, button and countdown for the current status. It runs repeatedly, so each case
// that draws sets all three rows, including those it hides.
void BaseActivityEntryPanel::RefreshTimeText() {
  if (!_activityData) return;
  const ActivityDetailSaveData& data = *_activityData;
  auto showRows = [this](bool preview, bool reward, bool open) {
    SetActive(previewTimeCon, preview);
    SetActive(rewardText, reward);
    SetActive(timeCon, open);
  };
  switch (data.Status) {
    case EntryPopSt::LvPreview: {
      showRows(true, false, false);
      SetButton("Activity_title_notenabled", "btn_black");
      const int32_t level = _activityCarouselConfig ? _activityCarouselConfig->OpenLevel : 0;
      EntryPopText(previewTimeText, HudText::Format("Activity_des_start2", sys::MakeArgs(level)));
      if (engine::Image* icon = previewIcon.Get()) icon->SetSprite(lockedSp);
      break;
    }
    case EntryPopSt::Preview: {
      showRows(true, false, false);
      SetButton("Activity_button_soon", "btn_black");
      const sys::TimeSpan left = data.PreviewRemainingTime();
      EntryPopText(previewTimeText,
                   HudText::Format("Activity_des_start1", sys::MakeArgs(left.Days() * 24 + left.Hours(), left.Minutes())));
      break;
    }
    case EntryPopSt::Open: {
      showRows(false, true, true);
      SetButton("Activity_button_start", "btn_green");
      if (_commonModule) EntryPopText(timeText, _commonModule->ActivityRemainingTimeStr(data.OpenRemainingTime()));
      // Other activities are finished here. The leaderboard goes on to adjust what was just drawn
      // according to its race.
      if (data.Id != EntryPopAId::Leaderboard || !_commonModule) break;
      auto race = _commonModule->LeaderboardSaveData();
      if (!race) break;
      switch (race->Status) {
        case EntryPopRaceSt::WaitToOpen:
        // These two keep the start button and the remaining time set above.
        case EntryPopRaceSt::Open: break;
        case EntryPopRaceSt::WaitToEnd:
          // The race is over while the activity is still open, so the countdown is taken away and
          // only the reward line stays.
          SetActive(timeCon, false);
          SetButton("Activity_des_finished", "btn_green");
          break;
        case EntryPopRaceSt::WaitToPreview:
        case EntryPopRaceSt::Preview: {
          // Between rounds the pop-up looks like a preview again, this time counting down to the
          // next round.
          showRows(true, false, false);
          SetButton("Activity_button_soon", "btn_black");
          const sys::TimeSpan left = race->NextRoundRemainingTime();
          EntryPopText(previewTimeText, HudText::Format("Activity_des_start1", sys::MakeArgs(left.Hours(), left.Minutes())));
          break;
        }
      }
      break;
    }
    case EntryPopSt::Finish:
      showRows(false, true, false);
      SetButton("Activity_des_finished", "btn_green");
      break;
    // A closed activity leaves the rows as they were last drawn.
    case EntryPopSt::Close: break;
  }
}

// Picks the description by activity and by whether it has opened yet. Both preview statuses count
// as early and share one text.
void BaseActivityEntryPanel::RefreshDetailText() {
  if (!_activityData) return;
  const EntryPopSt status = _activityData->Status;
  if (status == EntryPopSt::Close) return;
  const bool early = status == EntryPopSt::LvPreview || status == EntryPopSt::Preview;
  const char* key = nullptr;
  switch (_activityData->Id) {
    case EntryPopAId::GridBasedGame:
      key = early ? "OpenBox_des_activityIntroduction2" : "OpenBox_des_activityIntroduction1";
      break;
    case EntryPopAId::PuzzleMatch:
      key = early ? "PuzzleMatch_activityIntroduction2" : "PuzzleMatch_activityIntroduction1";
      break;
    case EntryPopAId::JigsawPuzzle:
      key = early ? "JigsawPuzzle_des_activityIntroduction2" : "JigsawPuzzle_des_activityIntroduction1";
      break;
    case EntryPopAId::Leaderboard: {
      if (early) {
        key = "Rankdes_activityIntroduction3";
        break;
      }
      // The default once the leaderboard is open. It stays when there is no race data, and for
      // race states not singled out below.
      key = "Rankdes_activityIntroduction1";
      if (status != EntryPopSt::Open || !_commonModule) break;
      auto race = _commonModule->LeaderboardSaveData();
      if (!race) break;
      if (race->Status == EntryPopRaceSt::Preview) {
        key = "Rankdes_activityIntroduction3";
      } else if (race->Status == EntryPopRaceSt::WaitToOpen && race->Round != -1) {
        switch (race->LastRoundRanking) {
          case 0: key = "Rankdes_activityIntroduction2"; break;
          case 1: key = "Rankdes_activityIntroduction5"; break;
          case 2: key = "Rankdes_activityIntroduction6"; break;
          default: key = "Rankdes_activityIntroduction4"; break;
        }
      }
      break;
    }
    // An activity without a case leaves the key null, and the description keeps its present text.
    default: break;
  }
  if (key) EntryPopText(detailText, HudText::Get(key));
}

// Enters the activity if its status allows it. Taps during the opening animation or in either
// preview status are ignored.
void BaseActivityEntryPanel::OnEnterBtnClick() {
  if (!isTweenEnd || !_activityData) return;
  if (_activityData->Status == EntryPopSt::LvPreview || _activityData->Status == EntryPopSt::Preview) return;
  if (_activityData->Id == EntryPopAId::Leaderboard) {
    auto race = _commonModule ? _commonModule->LeaderboardSaveData() : nullptr;
    // A leaderboard can be entered from here only while its race waits to open; missing race data
    // also stops it.
    if (!race || race->Status != EntryPopRaceSt::WaitToOpen) return;
  }
  // Set before the save below, so that the saved state can include it.
  _activityData->HadOpenPage = true;
  const EntryPopAId id = _activityData->Id;
  if (_commonModule) {
    _commonModule->SaveActivityCarouselData();
    _commonModule->EnterActivity(id);
  }
  if (Executor) Executor->Hide(true);
}

void BaseActivityEntryPanel::OnCloseBtnClick() {
  // As with entering, a tap before the scale-in has ended does nothing.
  if (!isTweenEnd) return;
  if (Executor) Executor->Hide(true);
}

// Links the template's fields to the members by name, after those of the base pop-up.
void BaseActivityEntryPanel::DeclareFields(engine::FieldList<BaseActivityEntryPanel>& f) {
  f.Base(&CommonPopUpPanel::DeclareFields);
  f.Link("enterBtn", &BaseActivityEntryPanel::enterBtn);
  f.Link("closeBtn", &BaseActivityEntryPanel::closeBtn);
  f.Link("timeText", &BaseActivityEntryPanel::timeText);
  f.Link("enterBtnText", &BaseActivityEntryPanel::enterBtnText);
  f.Link("detailText", &BaseActivityEntryPanel::detailText);
  f.Link("previewTimeText", &BaseActivityEntryPanel::previewTimeText);
  f.Link("rewardText", &BaseActivityEntryPanel::rewardText);
  f.Link("coinText", &BaseActivityEntryPanel::coinText);
  f.Link("btnImg", &BaseActivityEntryPanel::btnImg);
  f.Link("previewIcon", &BaseActivityEntryPanel::previewIcon);
  f.Link("roleHeadImg", &BaseActivityEntryPanel::roleHeadImg);
  f.Link("timeCon", &BaseActivityEntryPanel::timeCon);
  f.Link("previewTimeCon", &BaseActivityEntryPanel::previewTimeCon);
  f.Link("roleItem", &BaseActivityEntryPanel::roleItem);
  // A sprite taken as a value, not a link to a component; RefreshTimeText puts it on the preview
  // icon for a level-locked activity.
  f.Value("lockedSp", &BaseActivityEntryPanel::lockedSp);
}

}  // namespace Marovia
