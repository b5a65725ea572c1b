/*
 * Fills a mission row from its shared record and answers its button. Init binds the record, looks
 * up the services once, sets every widget for the lock, completion and progress state, fills the
 * reward slots and hooks up the click and, for some rows, a timer. It leaves the bar at the last
 * progress shown; PlayProgressAnim then moves it to the current one, so it belongs after Init. A
 * click claims a completed mission or hands over to the shared go functions, with a callback that
 * closes the panel.
 */
#include "progression/missions/MissionItem.h"

#include <algorithm>

#include "common/enums/GameEnums.h"
#include "common/timers/LTimer.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/templates/FieldList.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformShortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "facilities/core/Building.h"
#include "framework/scope/ScopeService.h"
#include "framework/scope/Send.h"
#include "framework/scope/GameScopeType.h"
#include "progression/missions/MissionClaim.h"
#include "progression/missions/MissionGo.h"
#include "progression/missions/MissionManager.h"
#include "progression/missions/MissionPanelMsg.h"
#include "progression/missions/MissionTexts.h"
#include "progression/missions/MissionUIExecutor.h"
#include "tutorial/TutorialManager.h"
#include "ui/UiShown.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// ---- one reward ----

MissionRewardItem::~MissionRewardItem() = default;

std::type_index MissionRewardItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Switches the view on, then picks a sprite and an amount for the kind. InitRewardItems hides all
// the views first and calls this only for rewards the row grants, so no amount is checked here.
void MissionRewardItem::Init(const MissionItemInfo& info, MissionRewardType kind) {
  const MissionConfig* row = info.MissionConfig;
  if (!row) return;
  gameObject()->SetActive(true);
  auto* assets = Vosk::Service<AssetsManager>(ThisScope(), true);
  std::shared_ptr<engine::Sprite> sprite;
  std::string text;
  auto plus = [](int32_t v) { return "+" + std::to_string(v); };
  switch (kind) {
    case MissionRewardType::CoinReward:
      if (assets) sprite = assets->GetCommonSprite("img_get_resource_coin_1");
      text = plus(row->CoinReward);
      break;
    case MissionRewardType::DiamondReward:
      if (assets) sprite = assets->GetCommonSprite("img_get_resource_diamond_1");
      text = plus(row->DiamondReward);
      break;
    case MissionRewardType::ExpReward:
      if (assets) sprite = assets->GetCommonSprite("ic_common_exp_b");
      text = plus(row->ExpReward);
      break;
    case MissionRewardType::InvestReward:
      if (assets) sprite = assets->GetShopPanelSprite("PIC_port_invest_coin_1");
      text = plus(row->InvestReward);
      break;
    case MissionRewardType::CertificateReward:
      if (assets) sprite = assets->GetCommonSprite("img_certificate_more");
      text = plus(row->CertificateReward);
      break;
    // Shards are looked up by Roleid and the visitor below by Passengerid, two separate ids in the
    // row. A visitor has no amount field, so its text is fixed at +1.
    case MissionRewardType::RoleShred:
      if (assets) sprite = assets->GetVisitorSherdSp(row->Roleid);
      text = plus(row->RoleValue);
      break;
    case MissionRewardType::Visitor:
      if (assets) sprite = assets->GetVisitorPopHeadSprite(row->Passengerid);
      text = "+1";
      break;
  }
  // With no sprite found, the icon keeps the image it already had, while the amount is still
  // written.
  if (engine::Image* image = icon.Get(); image && sprite) image->SetSprite(sprite);
  SetText(numText, text);
  SetActive(starCon, kind == MissionRewardType::RoleShred || kind == MissionRewardType::Visitor);
}

ENGINE_COMPONENT_FIELDS(MissionRewardItem, "MissionRewardItem", [](engine::FieldList<MissionRewardItem>& f) {
  f.Link("icon", &MissionRewardItem::icon);
  f.Link("numText", &MissionRewardItem::numText);
  f.Link("starCon", &MissionRewardItem::starCon);
});

// ---- the row ----

MissionItem::~MissionItem() = default;

std::type_index MissionItem::LifeScopeType() const { return Vosk::GameScopeType(); }

// Looks the services up on the first bind only; later calls return at once when the mission
// manager was found. If it was not, the next Init tries again.
void MissionItem::Resolve() {
  if (_missions) return;
  _missions = Vosk::Service<MissionManager>(ThisScope(), true);
  _assets = Vosk::Service<AssetsManager>(ThisScope(), true);
}

float MissionItem::BarWidth() const {
  engine::RectTransform* bar = missionSlider.Get();
  return bar ? bar->sizeDelta().x : 0.0f;
}

// Clamps to the drawable range of 14 to 517, so no progress value can shrink the bar below its
// minimum or push it past its frame. The height is kept.
void MissionItem::SetBarWidth(float width) {
  if (engine::RectTransform* bar = missionSlider.Get())
    bar->SetSizeDelta({std::clamp(width, progressMin, progressMax), bar->sizeDelta().y});
}

// May run again on the same row with another record, so each widget that depends on state is set
// both ways and not only switched on. A null record, a missing config row or a missing manager
// stops it before any widget is touched.
void MissionItem::Init(std::shared_ptr<MissionItemInfo> info) {
  _info = std::move(info);
  if (!_info) return;
  _missionConfig = _info->MissionConfig;
  Resolve();
  // Equals progressMax minus progressMin, so a progress of 1 lands exactly on the maximum: 503 * 1
  // + 14 = 517.
  progressW = 503.0f;
  if (!_missionConfig || !_missions) return;
  const MissionConfig& row = *_missionConfig;
  auto* tutorialRuns = Vosk::Service<TutorialManager>(ThisScope(), true);

  SetText(orderNum, std::to_string(_info->ChapterId) + "-" + std::to_string(row.NumberId));
  // Hides the label's parent, and with it whatever else sits under it, for daily, login and
  // questionnaire missions.
  if (engine::Text* order = orderNum.Get(); order && order->transform()->parent())
    order->transform()->parent()->gameObject()->SetActive(!_info->IsDaily && row.Type != MissionType::Login &&
                                                          row.Type != MissionType::Questionnaire);
  SetText(totalTime, _info->Time);
  SetActive(timeBg, row.Trigger);
  // A true result is treated as available here: it shows lockCon and hides unLockCon, which
  // carries the unlock condition. Keep this sense when changing either side.
  const bool available = _missions->IsLockMission(_info->MId);
  SetActive(lockCon, available);
  SetActive(unLockCon, !available);
  // A mission with a known predecessor names it by chapter and number, such as 2-3. Without one,
  // or when its row cannot be found, the text gives the required level instead.
  if (!available) {
    const MissionConfig* front = row.FrontId != 0 && _assets ? _assets->GetMissionConfig(row.FrontId) : nullptr;
    if (front)
      SetText(unLockDes, HudText::Format("Task_des_unlockcondition",
                                         sys::MakeArgs(std::to_string(front->ChapterId) + "-" + std::to_string(front->NumberId))));
    else
      SetText(unLockDes, HudText::Format("Task_des_unlockcondition2", sys::MakeArgs(row.Level)));
  }
  // Differs from the Completed item state. That state shows a claim button, while this flag marks
  // a mission that is finished with: it dims the row and removes the button further down.
  isComplete = _missions->IsMissionComplete(_info->MId);
  if (_assets) {
    // The card turns gray for an unavailable or a complete mission, the head only for a complete
    // one.
    if (engine::Image* bg = cardBg.Get())
      bg->SetSprite(_assets->GetMissionUISprite(!available || isComplete ? "bg_mission_list_card_gray" : "bg_mission_list_card_light"));
    if (engine::Image* head = iconBg.Get())
      head->SetSprite(_assets->GetMissionUISprite(isComplete ? "bg_mission_list_head_gray" : "bg_mission_list_head_light"));
    if (engine::Image* image = icon.Get(); image && !row.Texture.empty()) image->SetSprite(_assets->GetFacilitySprite(row.Texture));
  }
  SetActive(tagTip, _info->UrgencyMark);
  // The background button is disabled while a tutorial runs, so a click on it cannot interrupt the
  // guided steps.
  if (engine::Button* bg = bgBtn.Get()) bg->SetInteractable(!TutorialManager::Runs(tutorialRuns));
  SetActive(ItemText, true);
  SetActive(giftIcon, false);
  SetActive(speedUpCon, false);
  SetActive(tips, _info->ShowRedDot && _info->ItemState != MissionItemState::Completed);
  DescribeUI();

  // Starts from the last progress shown, not the current one, so the later animation has a
  // distance to cover. At 0.5 this is 503 * 0.5 + 14 = 265.5.
  float width = progressW * _info->LastProgress + progressMin;
  const bool timed = (row.Type == MissionType::Build || row.Type == MissionType::BuildUpgrade) &&
                     _info->ItemState == MissionItemState::UnderWay;
  // A build or upgrade under way shows its remaining time in place of the count. Without a
  // building or its data the text is empty, but the clock and the speed-up mark still appear.
  if (timed) {
    Building* building = _info->Building.Get();
    BuildingSaveData* data = building ? building->Data.get() : nullptr;
    std::string text;
    if (data) text = (row.Type == MissionType::Build ? data->BuildRemainingTimeStr() : data->UpgradeRemainingTimeStr()).value_or("");
    SetText(progressTxt, text);
    SetActive(speedUpCon, true);
    SetActive(countDownIcon, true);
  } else {
    width = SetProgress();
    SetActive(countDownIcon, false);
  }
  auto button = [this](const char* sprite) {
    if (engine::Image* image = ItemBtnImage.Get(); image && _assets) image->SetSprite(_assets->GetCommonSprite(sprite));
  };
  // Sets the button for the three states. UnderWay hides the caption, because the speed-up mark
  // shown above takes its place for a timed row.
  switch (_info->ItemState) {
    case MissionItemState::Completed:
      SetText(ItemText, HudText::Get("Achieve_button_claimrewards"));
      button("btn_yellow_s");
      SetActive(giftIcon, true);
      break;
    case MissionItemState::UnderWay:
      SetActive(ItemText, false);
      button("btn_main_s");
      break;
    case MissionItemState::NotStarted:
      button("btn_main_s");
      SetText(ItemText, HudText::Get("Task_button_go"));
      break;
  }
  // Restores the look of an unfinished row first, so a row that showed a complete mission before
  // does not stay dim or keep its button off. The block for complete missions then overrides it.
  SetActive(completeCon, false);
  SetActive(proCon, true);
  SetActive(ItemBtnCon, true);
  if (engine::Button* btn = ItemBtn.Get()) btn->SetInteractable(true);
  if (engine::CanvasGroup* group = dardCon.Get()) group->SetAlpha(1.0f);
  SetText(title, HudText::Get(row.Title));
  if (isComplete) {
    SetActive(proCon, false);
    SetActive(ItemBtnCon, false);
    SetActive(completeCon, true);
    if (engine::Button* btn = ItemBtn.Get()) btn->SetInteractable(false);
    button("btn_disable_selected_type_2_s");
    if (engine::CanvasGroup* group = dardCon.Get()) group->SetAlpha(0.6f);
    // A complete mission gets a full bar whatever its stored progress says.
    width = progressMax;
  }
  SetBarWidth(width);
  // Fits the countdown box to its content, so it must run after the text is set and the clock
  // switched on or off. A text 80 wide with a clock 24 wide gives 80 + 3 + 24 = 107; without the
  // clock it is 83.
  if (engine::RectTransform* con = countDownCon.Get()) {
    float w = (progressTxt ? progressTxt->preferredWidth() : 0.0f) + CountDownPadding;
    if (engine::GameObject* clock = countDownIcon.Get(); clock && clock->activeSelf())
      if (auto* rect = dynamic_cast<engine::RectTransform*>(clock->transform())) w += rect->sizeDelta().x;
    con->SetSizeDelta({w, con->sizeDelta().y});
  }
  InitRewardItems();
  // The click and timer callbacks can outlive the row, so they hold a reference and check it on
  // each call instead of capturing this.
  engine::Ref<MissionItem> self(this);
  Utils::OnClick(ItemBtn.Get(), [self] {
    if (MissionItem* item = self.Get()) item->ItemBtnClick();
  });
  // Only a triggered mission not yet started needs its time label kept current. The callback has
  // the manager refresh the shared record, then copies the new time to the label; the other
  // widgets are not redrawn. It reads the row's present record, so a rebound row does not refresh
  // the old one.
  if (row.Trigger && _info->ItemState == MissionItemState::NotStarted && timeBg) {
    LTimer::Instance().StartTimer(timeBg.Get(), 1.0f, false, [self](LTimerInfo&) {
      MissionItem* item = self.Get();
      if (!item || !item->_info || !item->_missions) return;
      item->_missions->RefreshMissionItem(*item->_info);
      SetText(item->totalTime, item->_info->Time);
    });
  }
}

// When no description comes back, the text already on the row stays.
void MissionItem::DescribeUI() {
  if (!_info) return;
  if (auto text = MissionDescription(_assets, *_info)) SetText(missionDes, *text);
}

// Writes the count, such as 3/10, and returns the bar width for the last progress without applying
// it; Init passes the width on to SetBarWidth.
float MissionItem::SetProgress() {
  if (!_info) return progressMin;
  SetText(progressTxt, _info->CurValue.ToString() + "/" + _info->TargetValue.ToString());
  return progressW * _info->LastProgress + progressMin;
}

// Packs the granted rewards into the four views without gaps. With 100 coins, no diamonds and 20
// experience, coins take the first view and experience the second, and the other two stay hidden.
void MissionItem::InitRewardItems() {
  MissionRewardItem* views[] = {reward0.Get(), reward1.Get(), reward2.Get(), reward3.Get()};
  for (MissionRewardItem* view : views)
    if (view) view->gameObject()->SetActive(false);
  if (!_missionConfig || !_info) return;
  const MissionConfig& row = *_missionConfig;
  // This array sets the display order and the priority, and it is not the enum's order. Amounts
  // below 1 are skipped; a visitor counts as 1 when the row names one.
  const std::pair<int32_t, MissionRewardType> order[] = {
      {row.CoinReward, MissionRewardType::CoinReward},
      {row.DiamondReward, MissionRewardType::DiamondReward},
      {row.ExpReward, MissionRewardType::ExpReward},
      {row.CertificateReward, MissionRewardType::CertificateReward},
      {row.InvestReward, MissionRewardType::InvestReward},
      {row.RoleValue, MissionRewardType::RoleShred},
      {row.Passengerid != mc::RoleType::None ? 1 : 0, MissionRewardType::Visitor},
  };
  size_t next = 0;
  for (const auto& [amount, kind] : order) {
    if (amount < 1) continue;
    // Once four rewards are placed, the later ones are not shown on the row, though the config
    // still holds them.
    if (next >= std::size(views)) break;
    if (MissionRewardItem* view = views[next]) view->Init(*_info, kind);
    // Advances even when the view is not linked, so that reward goes undrawn and does not shift
    // into the next view.
    ++next;
  }
}

// Runs only when the current progress is above the last one shown, so the bar never animates
// backwards. From 0.2 to 0.6 it grows from 114.6 to 315.8. The record is not changed here, so a
// second call animates again until the last progress is updated elsewhere.
void MissionItem::PlayProgressAnim() {
  if (!_info || !_info->IsProgressChanged()) return;
  if (isComplete) {
    SetBarWidth(progressMax);
    return;
  }
  engine::RectTransform* bar = missionSlider.Get();
  if (!bar) return;
  // Stops a tween still running on the bar, so that two do not set its size at once.
  engine::TweenKill(bar);
  const float width = std::clamp(progressW * _info->CurProgress + progressMin, progressMin, progressMax);
  engine::TweenSizeDelta(bar, {width, bar->sizeDelta().y}, ProgressAnimDua)->SetEase(engine::Ease::Flash);
}

// Gives an empty reference when the button is missing or its transform is not a RectTransform, so
// callers must check it.
engine::Ref<engine::RectTransform> MissionItem::ItemBtnRect() const {
  engine::Button* btn = ItemBtn.Get();
  return engine::Ref<engine::RectTransform>(btn ? dynamic_cast<engine::RectTransform*>(btn->transform()) : nullptr);
}

void MissionItem::HidePanel() { Vosk::Send(Vosk::Service<MissionUIExecutor>(ThisScope(), true), MissionPanelMsg::Close); }

void MissionItem::ItemBtnClick() {
  if (!_info) return;
  switch (_info->ItemState) {
    case MissionItemState::Completed: {
      // This copy keeps the record alive through the claim, which takes it by reference, even if
      // closing the panel rebinds or destroys the row. The scope is fetched up front for the same
      // reason.
      std::shared_ptr<MissionItemInfo> item = _info;
      Vosk::ILifeScope* scope = ThisScope();
      engine::Ref<MissionItem> self(this);
      MissionClaimOptions options;
      // Closes the panel once the claim is recorded and before the pop-ups are queued, so they do
      // not open beneath it.
      options.afterRecord = [self] {
        if (MissionItem* row = self.Get()) row->HidePanel();
      };
      ClaimMission(scope, *item, options);
      return;
    }
    case MissionItemState::UnderWay: HandleUnderWay(); return;
    case MissionItemState::NotStarted: HandleNotStarted(); return;
  }
}

// Passes the close as a callback because only the chosen branch knows whether the panel should go.
// The copied record stays valid if the row is gone by then.
void MissionItem::HandleNotStarted() {
  if (!_info) return;
  engine::Ref<MissionItem> self(this);
  std::shared_ptr<MissionItemInfo> item = _info;
  MissionGoNotStarted(ThisScope(), *item, [self] {
    if (MissionItem* row = self.Get()) row->HidePanel();
  });
}

// Same ownership as in HandleNotStarted, with the speed-up pop-up as the target.
void MissionItem::HandleUnderWay() {
  if (!_info) return;
  engine::Ref<MissionItem> self(this);
  std::shared_ptr<MissionItemInfo> item = _info;
  MissionGoUnderWay(ThisScope(), *item, [self] {
    if (MissionItem* row = self.Get()) row->HidePanel();
  });
}

// Ties each widget field to its name for the component system. A widget added to the class needs a
// link here as well, and the code above checks widgets for null before using them directly.
ENGINE_COMPONENT_FIELDS(MissionItem, "MissionItem", [](engine::FieldList<MissionItem>& f) {
  f.Link("orderNum", &MissionItem::orderNum);
  f.Link("totalTime", &MissionItem::totalTime);
  f.Link("timeBg", &MissionItem::timeBg);
  f.Link("lockCon", &MissionItem::lockCon);
  f.Link("unLockCon", &MissionItem::unLockCon);
  f.Link("unLockDes", &MissionItem::unLockDes);
  f.Link("cardBg", &MissionItem::cardBg);
  f.Link("iconBg", &MissionItem::iconBg);
  f.Link("icon", &MissionItem::icon);
  f.Link("tagTip", &MissionItem::tagTip);
  f.Link("bgBtn", &MissionItem::bgBtn);
  f.Link("ItemText", &MissionItem::ItemText);
  f.Link("giftIcon", &MissionItem::giftIcon);
  f.Link("speedUpCon", &MissionItem::speedUpCon);
  f.Link("tips", &MissionItem::tips);
  f.Link("missionDes", &MissionItem::missionDes);
  f.Link("progressTxt", &MissionItem::progressTxt);
  f.Link("countDownIcon", &MissionItem::countDownIcon);
  f.Link("countDownCon", &MissionItem::countDownCon);
  f.Link("ItemBtn", &MissionItem::ItemBtn);
  f.Link("ItemBtnImage", &MissionItem::ItemBtnImage);
  f.Link("completeCon", &MissionItem::completeCon);
  f.Link("proCon", &MissionItem::proCon);
  f.Link("ItemBtnCon", &MissionItem::ItemBtnCon);
  f.Link("dardCon", &MissionItem::dardCon);
  f.Link("title", &MissionItem::title);
  f.Link("missionSlider", &MissionItem::missionSlider);
  f.Link("reward0", &MissionItem::reward0);
  f.Link("reward1", &MissionItem::reward1);
  f.Link("reward2", &MissionItem::reward2);
  f.Link("reward3", &MissionItem::reward3);
});

}  // namespace Marovia
