/*
 * Keeps the saved record of the Halloween pass and moves it from waiting, through a run of counted
 * login days, to its end. Online minutes raise the counters of the unlocked days,
 * CheckIsCanReceiveReward turns reached thresholds into claimable rewards, and GetReward pays them
 * and marks them received. These steps share data_ and do nothing until InitData has read or built
 * it. OnInit has to come before InitData, since it fetches the reward table, the player's save and
 * the storage. Changes are written to storage, and the HUD and the pass panel hear of them by
 * message.
 */
#include "seasonal/halloween/HalloweenModelManager.h"

#include <algorithm>
#include <exception>

#include "common/ads/ADJUST_KEY.h"
#include "common/time/TimeSystem.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/profile/UserManager.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/storage/StorageSystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "game/skin/MaroviaSkinManager.h"
#include "online/track/TrackManager.h"
#include "runtime/text/Formatter.h"
#include "seasonal/halloween/HallowGetShipSkinPanelUIExecutor.h"
#include "seasonal/halloween/HalloweenPanelMsg.h"
#include "seasonal/halloween/HalloweenPanelUIExecutor.h"
#include "seasonal/halloween/HalloweenSysManager.h"
#include "seasonal/pass/PassTimeRewardGrant.h"
#include "seasonal/settings/SeasonalSettings.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/common/HudText.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using HwState = ActivityState;

sys::DateTime HalloweenBaseConfig::BeginConfigTime() { return SeasonalSettings::Current().halloweenBeginDate.Date(); }
sys::DateTime HalloweenBaseConfig::EndConfigTime() { return SeasonalSettings::Current().halloweenEndDate.Date(); }

namespace {

// Drops the hour, so comparisons with the configured dates and the stored days work in whole local
// days.
sys::DateTime HalloweenToday() { return TimeSystem::GetLocalTime().Date(); }

enum class HalloweenWindow { Before, In, After };

// Both end dates belong to the window. With 20 October to 5 November configured, 5 November is
// still In and 6 November is After.
HalloweenWindow HalloweenWindowOf(const sys::DateTime& today) {
  if (today < HalloweenBaseConfig::BeginConfigTime()) return HalloweenWindow::Before;
  if (today > HalloweenBaseConfig::EndConfigTime()) return HalloweenWindow::After;
  return HalloweenWindow::In;
}

}  // namespace

HalloweenModelManager::~HalloweenModelManager() = default;

void HalloweenModelManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  sys_ = scope->Get<HalloweenSysManager>(true);
  save_ = scope->Get<MaroviaSaveModel>(true);
  storage_ = scope->Get<Vosk::StorageSystem>(true);
  if (save_) {
    // Remembers which save model holds the listener, so that Disposeable removes it from that same
    // object.
    levelUpSource_ = save_;
    engine::Ref<HalloweenModelManager> self(this);
    save_->ListenLevelUp({this, "HalloweenModelManager.OnUserLvUp"}, [self](int32_t lv) {
      // The callback goes through a reference that is tested on each call, because the listener
      // could otherwise reach a manager that is gone.
      if (HalloweenModelManager* m = self.Get()) m->OnUserLvUp(lv);
    });
  }
}

void HalloweenModelManager::Disposeable(bool disposing) {
  AbstractModel::Disposeable(disposing);
  if (!disposing) return;
  // The owner and name must match the pair given in OnInit, or the listener stays registered.
  if (MaroviaSaveModel* save = levelUpSource_.Get()) save->RemoveLevelUp({this, "HalloweenModelManager.OnUserLvUp"});
  levelUpSource_ = nullptr;
}

int32_t HalloweenModelManager::Level() const {
  return save_ && save_->PropertySaveData ? save_->PropertySaveData->Lv : 0;
}

// ---- the record ----

void HalloweenModelManager::InitData() {
  const bool stored =
      storage_ && storage_->HasKey(HalloweenSaveDataPath, storage_->Storage().SaveMode, storage_->Storage().Encrypt);
  // A key that exists but reads back as null falls through to the creation below, as a first start
  // does.
  if (stored) data_ = storage_->ReadData<std::shared_ptr<Marovia::HalloweenSaveData>>(HalloweenSaveDataPath);
  if (data_) {
    // A loaded record gets the Online check straight away, so a run that ended or a new login day
    // since the last session is settled before anything is queried.
    CheckActivityState(RefreshStateType::Online);
    SaveData();
    return;
  }
  data_ = std::make_shared<Marovia::HalloweenSaveData>();
  data_->LastLoginDay = HalloweenToday();
  // This has to precede the filling of the days: the readiness test below reads the State and
  // CumulativeLoginDays that this check sets.
  CheckActivityState(RefreshStateType::Init);
  if (sys_) {
    for (const auto& [day, rows] : sys_->HalloweenTimePassMemoryConfigDic()) {
      HalloweenDayData& record = data_->rewardState[day];
      record.CardType = 0;
      record.OnlineTime = 0;
      for (const auto& [card, row] : rows) {
        auto& states = record.State[card];
        if (!row) continue;
        for (const HalloweenTimeRewardInfo& info : row->Infos) {
          // If the table repeats a gift id within one card, the first row counts and later ones
          // are skipped.
          if (states.ContainsKey(info.GiftBagId)) continue;
          // OnlineTime is 0 here, so only a normal card reward of an unlocked day with a threshold
          // of 0 starts as claimable. A 10 minute reward of day 1 starts as NotReach, as do all
          // premium card rewards.
          const bool ready = data_->State == HwState::Running && card == HalloweenCardType::NormalCard &&
                             data_->CumulativeLoginDays >= day && info.OnLineTime <= record.OnlineTime;
          states.Add(info.GiftBagId, ready ? RewardState::NotReceive : RewardState::NotReach);
        }
      }
    }
  }
  SaveData();
}

// A standard exception from storage is logged and goes no further, so a failed write leaves the
// record in memory and play continues. The counter rises on each call, even when nothing is
// written.
void HalloweenModelManager::SaveData() {
  ++saves_;
  if (!storage_ || !data_) return;
  try {
    storage_->SaveData(HalloweenSaveDataPath, data_);
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("The Halloween pass record could not be saved: ") + e.what());
  }
}

// ---- the state machine ----

void HalloweenModelManager::StartRun(const sys::DateTime& today) {
  data_->State = HwState::Running;
  data_->CumulativeLoginDays = 1;
  data_->HalloweenStartTime = today;
  // The end date itself still belongs to the run, since Running ends only when today is later. If
  // OpenContinueDays were 7, a start on the 20th would give the 27th as end and JoinEnd from the
  // 28th. The caller has to save, as nothing here does.
  data_->HalloweenEndTime = today.AddDays(HalloweenBaseConfig::OpenContinueDays);
  data_->LastLoginDay = today;
}

// The level is tested before the dates, so a player below StartLevel gets LvNotEnoughNotStart
// whatever the date. Like StartRun, this leaves saving and HUD messages to the caller.
void HalloweenModelManager::DecideStart(const sys::DateTime& today) {
  if (Level() < HalloweenBaseConfig::StartLevel) {
    data_->State = HwState::LvNotEnoughNotStart;
    return;
  }
  switch (HalloweenWindowOf(today)) {
    // An Online check sends this state through DecideStart again, so the run can still start once
    // the window opens.
    case HalloweenWindow::Before: data_->State = HwState::HalloweenSwitchNotOpen; break;
    case HalloweenWindow::In: StartRun(today); break;
    case HalloweenWindow::After: data_->State = HwState::NotJoinEnd; break;
  }
}

void HalloweenModelManager::SendHud(int32_t which) const {
  Vosk::ILifeScope* scope = ThisScope();
  auto* hud = scope ? scope->Get<MainUIExecutor>(true) : nullptr;
  if (which == 0) Vosk::Send(hud, MainPanelMsg::RefreshHalloweenBtn);
  else Vosk::Send(hud, MainPanelMsg::RefreshHalloweenBtnRedPoint);
}

void HalloweenModelManager::RefreshHud() {
  SendHud(0);
  SendHud(1);
}

// Applies one kind of trigger to the stored state: Init decides it for a new record, Online can
// move it from each state, UpDate handles the passing of time during play, and UpLv handles the
// level gate alone. The HUD is told after saving.
void HalloweenModelManager::CheckActivityState(RefreshStateType kind) {
  if (!data_) return;
  if (!SeasonalSettings::Current().hallowmasSwitch) {
    // When the switch is already recorded as off, repeated checks neither save nor send again.
    if (data_->State == HwState::HalloweenSwitchNotOpen) return;
    data_->State = HwState::HalloweenSwitchNotOpen;
    SaveData();
    RefreshHud();
    return;
  }
  const sys::DateTime today = HalloweenToday();
  const HalloweenWindow window = HalloweenWindowOf(today);
  const bool lowLevel = Level() < HalloweenBaseConfig::StartLevel;
  auto newLoginDay = [&] {
    // A login day is counted once per date, and skipped dates are not made up. With a count of 2
    // and a last login on the 20th, a check on the 23rd gives 3. A clock set back adds nothing,
    // because today is then not later than the stored day.
    if (today <= data_->LastLoginDay) return;
    data_->CumulativeLoginDays += 1;
    data_->LastLoginDay = today;
  };
  switch (kind) {
    case RefreshStateType::Init:
      DecideStart(today);
      SaveData();
      RefreshHud();
      return;
    case RefreshStateType::Online:
      switch (data_->State) {
        case HwState::HalloweenSwitchNotOpen: DecideStart(today); break;
        case HwState::LvNotEnoughNotStart:
          if (lowLevel) break;
          // The level is now high enough, so the date is the one remaining condition, and
          // TimeNotStart records that.
          if (window == HalloweenWindow::Before) data_->State = HwState::TimeNotStart;
          else if (window == HalloweenWindow::In) StartRun(today);
          else data_->State = HwState::NotJoinEnd;
          break;
        case HwState::TimeNotStart:
          if (window == HalloweenWindow::In) {
            // The level is tested again when the window opens, since a run must not start below
            // StartLevel.
            if (lowLevel) data_->State = HwState::LvNotEnoughNotStart;
            else StartRun(today);
          } else if (window == HalloweenWindow::After) {
            data_->State = HwState::NotJoinEnd;
          }
          break;
        case HwState::Running:
          // The end is tested before the login day, so a return after the end closes the run
          // without counting another day.
          if (today > data_->HalloweenEndTime) data_->State = HwState::JoinEnd;
          else newLoginDay();
          break;
        case HwState::JoinEnd:
        case HwState::NotJoinEnd: data_->State = HwState::JoinEnd; break;
      }
      SaveData();
      RefreshHud();
      return;
    case RefreshStateType::UpDate:
      // UpDate moves only TimeNotStart and Running; the other states are saved as they are and
      // wait for an Online or UpLv check.
      if (data_->State == HwState::TimeNotStart) {
        if (window == HalloweenWindow::Before) {
          SaveData();
          return;
        }
        if (window == HalloweenWindow::In) {
          if (lowLevel) data_->State = HwState::LvNotEnoughNotStart;
          else StartRun(today);
        } else {
          data_->State = HwState::NotJoinEnd;
        }
        SaveData();
        RefreshHud();
        return;
      }
      if (data_->State == HwState::Running && today > data_->HalloweenEndTime) {
        data_->State = HwState::JoinEnd;
        SaveData();
        RefreshHud();
        return;
      }
      if (data_->State == HwState::Running) newLoginDay();
      SaveData();
      return;
    case RefreshStateType::UpLv: {
      // A level up matters only to a record held back by the level, so a run in progress is never
      // started afresh by it.
      if (data_->State != HwState::LvNotEnoughNotStart) return;
      if (window == HalloweenWindow::Before) data_->State = HwState::TimeNotStart;
      else if (window == HalloweenWindow::After) data_->State = HwState::NotJoinEnd;
      else if (!lowLevel) StartRun(today);
      SaveData();
      if (data_->State == HwState::TimeNotStart || data_->State == HwState::Running || data_->State == HwState::NotJoinEnd) RefreshHud();
      return;
    }
  }
}

void HalloweenModelManager::OnUserLvUp(int32_t lv) {
  // Only reaching StartLevel itself triggers the check; later level ups cause no work.
  if (lv == HalloweenBaseConfig::StartLevel) CheckActivityState(RefreshStateType::UpLv);
}

// ---- minutes and rewards ----

void HalloweenModelManager::AddOnlineTimeOneMinute() {
  if (!data_ || data_->State != HwState::Running || !sys_) return;
  bool counted = false;
  for (int32_t day : sys_->GetCanReceiveRewardDays()) {
    // One minute counts for each unlocked day at once. With CumulativeLoginDays at 2, days 1 and 2
    // both gain it and day 3 gains nothing.
    if (day > data_->CumulativeLoginDays) continue;
    HalloweenDayData* record = data_->rewardState.Find(day);
    if (!record) continue;
    record->OnlineTime += 1;
    counted = true;
    SaveData();
  }
  // The check runs after the loop, so rewards that several days reach in the same minute go out in
  // one message.
  if (counted) CheckIsCanReceiveReward();
  SaveData();
}

void HalloweenModelManager::CheckIsCanReceiveReward() {
  if (!data_ || data_->State != HwState::Running || !sys_) return;
  HalloweenRewardChanges changes;
  for (auto& [day, record] : data_->rewardState) {
    if (day > data_->CumulativeLoginDays) continue;
    for (auto& [card, states] : record.State) {
      // Premium rewards stay NotReach until the card is bought. The check made after the purchase
      // then opens all those whose minutes have already been reached.
      if (card == HalloweenCardType::VipCard && record.CardType != 1) continue;
      for (auto& [gift, state] : states) {
        if (state != RewardState::NotReach) continue;
        // The threshold is inclusive: a 30 minute reward opens when OnlineTime reaches 30.
        if (sys_->GetOnlineTimeByDayCardType(day, static_cast<int32_t>(card), gift) > record.OnlineTime) continue;
        state = RewardState::NotReceive;
        changes[day][card].push_back(gift);
      }
    }
  }
  // With nothing newly claimable, the panel and the red point are left alone.
  if (changes.Count() == 0) return;
  SaveData();
  if (Vosk::ILifeScope* scope = ThisScope())
    Vosk::Send(scope->Get<HalloweenPanelUIExecutor>(true), HalloweenPanelMsg::RefreshRewardItem,
               std::make_shared<HalloweenRewardChanges>(changes));
  SendHud(1);
}

// Pays a reward only from NotReceive, so a second request for the same gift finds Received and
// gives nothing. The run state is not tested, so a reward that became claimable during the run can
// still be taken after it.
void HalloweenModelManager::GetReward(int32_t cardType, int32_t day, int32_t giftBagId) {
  if (!data_ || !sys_) return;
  HalloweenDayData* record = data_->rewardState.Find(day);
  if (!record) return;
  const auto card = static_cast<HalloweenCardType>(cardType);
  if (card == HalloweenCardType::VipCard && record->CardType != 1) return;
  auto* states = record->State.Find(card);
  RewardState* state = states ? states->Find(giftBagId) : nullptr;
  if (!state || *state != RewardState::NotReceive) return;
  // A reward the table no longer lists (the day records are made once) is recorded as received
  // with nothing given, so its red point does not stay for good.
  const HalloweenTimeRewardInfo* reward = sys_->GetInfoByDayCardType(day, cardType, giftBagId);
  if (!reward) {
    engine::Debug::LogWarning("HalloweenModelManager: reward " + std::to_string(giftBagId) + " of day " +
                              std::to_string(day) + " is not in the table; it is recorded as received");
    *state = RewardState::Received;
    SendHud(1);
    Vosk::Send(ThisScope() ? ThisScope()->Get<HalloweenPanelUIExecutor>(true) : nullptr, HalloweenPanelMsg::RefreshHalloweenTag);
    SaveData();
    return;
  }

  Vosk::ILifeScope* scope = ThisScope();
  // GrantPassTimeReward is handed this list for its popups; they are queued near the end, once the
  // reward is marked as received.
  std::vector<Vosk::PanelPopData> pops;
  auto* track = scope ? scope->Get<TrackManager>(true) : nullptr;
  switch (reward->GoodsType) {
    case mc::GoodsType::DIYShin: break;
    case mc::GoodsType::Skin:
      if (auto* skins = scope ? scope->Get<MaroviaSkinManager>(true) : nullptr) {
        skins->AddSkin(mc::MaroviaSkinType::Halloween2024, mc::PropertyType::skin_halloween_pass,
                       mc::AddPropertyType::halloween_pass, false);
        if (track) track->AdjustEvent(ADJUST_KEY::Halloween_Skin);
        // The skin is added first and then put on, so the change finds it owned.
        skins->ChangeSkin(mc::MaroviaSkinType::Halloween2024);
      }
      if (auto* shown = scope ? scope->Get<HallowGetShipSkinPanelUIExecutor>(true) : nullptr) shown->Show({});
      break;
    case mc::GoodsType::MaroviaHead:
      if (track) track->AdjustEvent(ADJUST_KEY::Halloween_Head);
      GrantPassTimeReward(scope, {reward->GoodsType, reward->GoodsValue, reward->GoodsId},
                          mc::GetRewardPanelType::HalloweenProgress, pops);
      break;
    default:
      GrantPassTimeReward(scope, {reward->GoodsType, reward->GoodsValue, reward->GoodsId},
                          mc::GetRewardPanelType::HalloweenProgress, pops);
      break;
  }
  *state = RewardState::Received;
  // The state is already Received here, so a receiver that asks for the red point no longer counts
  // this reward.
  SendHud(1);
  auto* panel = scope ? scope->Get<HalloweenPanelUIExecutor>(true) : nullptr;
  Vosk::Send(panel, HalloweenPanelMsg::RefreshHalloweenTag);
  if (track) track->HalloweenTrackEvent(day, cardType, giftBagId);
  if (reward->GoodsType == mc::GoodsType::Visitor) Vosk::Send(panel, HalloweenPanelMsg::InvokeHidePanel);
  // A skin is shown by its own panel above, so only other rewards put popups at the front of the
  // queue.
  if (reward->GoodsType != mc::GoodsType::Skin && !pops.empty())
    AutoPopLayerManger::I().InsertPopDatasAtFirst(pops, true, true);
  SaveData();
}

// Marks the day's premium card as bought and then looks for rewards this opens. With 40 minutes
// already counted, a premium reward at 30 becomes claimable at once.
void HalloweenModelManager::OnUserBuyPassCardSucceed(int32_t day, int32_t cardType) {
  if (!data_) return;
  HalloweenDayData* record = data_->rewardState.Find(day);
  if (!record) {
    // A paid card of a day the record lacks (the table gained days after the record was made):
    // while the run lasts and the table lists the day, its record is made as creation does.
    const auto* rows = sys_ && data_->State == HwState::Running ? sys_->HalloweenTimePassMemoryConfigDic().Find(day) : nullptr;
    if (!rows) {
      engine::Debug::LogError("HalloweenModelManager: a premium card of day " + std::to_string(day) +
                              " is bought, but the pass has no such day");
      return;
    }
    record = &data_->rewardState[day];
    for (const auto& [card, row] : *rows) {
      auto& states = record->State[card];
      if (!row) continue;
      // New entries start as NotReach; the check at the end opens those that are due.
      for (const HalloweenTimeRewardInfo& info : row->Infos)
        if (!states.ContainsKey(info.GiftBagId)) states.Add(info.GiftBagId, RewardState::NotReach);
    }
  }
  if (static_cast<HalloweenCardType>(cardType) == HalloweenCardType::VipCard) {
    record->CardType = 1;
    SaveData();
  }
  CheckIsCanReceiveReward();
}

// ---- queries ----

bool HalloweenModelManager::IsNeedShowHalloweenBtn() const {
  const HwState s = State();
  return s != HwState::HalloweenSwitchNotOpen && s != HwState::JoinEnd && s != HwState::NotJoinEnd;
}

bool HalloweenModelManager::ActiveRowHasClaim(const HalloweenDayData& record) const {
  for (const auto& [card, states] : record.State) {
    // Claimable premium rewards are ignored without the card, matching the refusal in GetReward,
    // so no red point leads to a reward that cannot be taken.
    if (card == HalloweenCardType::VipCard && record.CardType != 1) continue;
    for (const auto& [gift, state] : states)
      if (state == RewardState::NotReceive) return true;
  }
  return false;
}

bool HalloweenModelManager::IsNeedShowMainRedPoint() const {
  if (!data_) return false;
  for (const auto& [day, record] : data_->rewardState)
    if (day <= data_->CumulativeLoginDays && ActiveRowHasClaim(record)) return true;
  return false;
}

bool HalloweenModelManager::IsNeedShowRedPointByDay(int32_t day) const {
  const HalloweenDayData* record = data_ ? data_->rewardState.Find(day) : nullptr;
  return record && ActiveRowHasClaim(*record);
}

bool HalloweenModelManager::CheckIsUnlock(int32_t day) const { return data_ && data_->CumulativeLoginDays >= day; }

RewardState HalloweenModelManager::GetRewardState(int32_t day, int32_t cardType, int32_t giftBagId) const {
  const HalloweenDayData* record = data_ ? data_->rewardState.Find(day) : nullptr;
  const auto* states = record ? record->State.Find(static_cast<HalloweenCardType>(cardType)) : nullptr;
  const RewardState* state = states ? states->Find(giftBagId) : nullptr;
  // None means that the day, the card or the gift is not in the record, which differs from
  // NotReach, a known reward still waiting for minutes.
  return state ? *state : RewardState::None;
}

bool HalloweenModelManager::IsVipCardByDay(int32_t day) const {
  const HalloweenDayData* record = data_ ? data_->rewardState.Find(day) : nullptr;
  return record && record->CardType == 1;
}

int32_t HalloweenModelManager::GetOnlineTimeByDay(int32_t day) const {
  const HalloweenDayData* record = data_ ? data_->rewardState.Find(day) : nullptr;
  return record ? record->OnlineTime : 0;
}

float HalloweenModelManager::GetOnlineTimeProgressPercent(int32_t day) const {
  const auto* infos = sys_ ? sys_->GetRewardConfigByDay(0, day) : nullptr;
  // The last normal card row is taken as the full bar. With no rows or no positive threshold the
  // bar is full, which also avoids a division by zero. With 30 minutes of 120 the result is 0.25.
  if (!infos || infos->empty() || infos->back().OnLineTime <= 0) return 1.0f;
  const float p = static_cast<float>(GetOnlineTimeByDay(day)) / static_cast<float>(infos->back().OnLineTime);
  return std::clamp(p, 0.0f, 1.0f);
}

// Counts down to the midnight on which the day unlocks if the player logs in daily. With a count
// of 1 on the 20th, day 3 unlocks on the 22nd, so at 18:00 on the 20th 30 hours remain. Days
// already unlocked give zero or less.
sys::TimeSpan HalloweenModelManager::GetNeedHoursByDay(int32_t curDay) const {
  if (!data_) return sys::TimeSpan::Zero();
  return data_->LastLoginDay.AddDays(curDay - data_->CumulativeLoginDays) - TimeSystem::GetLocalTime();
}

std::string HalloweenModelManager::ActivityCutTime() const {
  if (!data_) return "00h00m";
  const sys::TimeSpan left = data_->HalloweenEndTime - TimeSystem::GetLocalTime();
  // The run's last date counts down to its start; past it the text stays at zero.
  if (left.Ticks() <= 0) return "00h00m";
  // Whole days are folded into the hours: 2 days, 3 hours and 5 minutes give "51h05m".
  return sys::Format("{0:D2}h{1:D2}m", static_cast<int32_t>(left.TotalHours()), left.Minutes());
}

std::string HalloweenModelManager::PassTitleStr(int32_t day) const {
  switch (day) {
    case 1: return HudText::Get("Halloween_title_trick");
    case 2: return HudText::Get("Halloween_title_ball");
    case 3: return HudText::Get("Halloween_title_hauntedhouse");
    // A day beyond the third has no title and gets an empty string.
    default: return std::string();
  }
}

std::shared_ptr<std::vector<AdvanceViewDayData>> HalloweenModelManager::GetAdvanceViewData() const {
  const HwState s = State();
  // A null result means the state has no preview, while an empty list means the reward table is
  // not available.
  if (s != HwState::Running && s != HwState::LvNotEnoughNotStart && s != HwState::TimeNotStart) return nullptr;
  auto rows = std::make_shared<std::vector<AdvanceViewDayData>>();
  if (!sys_) return rows;
  for (int32_t day : sys_->GetCanReceiveRewardDays()) {
    AdvanceViewDayData row;
    row.Day = day;
    row.Title = PassTitleStr(day);
    // The last reward of the premium card's row is shown as the day's main prize; a day without
    // premium rewards keeps the default.
    if (const auto* vip = sys_->GetRewardConfigByDay(1, day); vip && !vip->empty()) row.BigRewardInfo = vip->back();
    if (s == HwState::Running) {
      // State is 1 for an unlocked day and 0 for one still to come; -1 below marks a pass held
      // back by the level. This reads data_ unchecked, so State() must not report Running without
      // a record.
      row.State = data_->CumulativeLoginDays >= day ? 1 : 0;
      if (row.State == 0) row.OpenTime = data_->LastLoginDay.AddDays(day - data_->CumulativeLoginDays);
    } else if (s == HwState::LvNotEnoughNotStart) {
      row.State = -1;
      row.NotOpenByLv = HalloweenBaseConfig::StartLevel;
    } else {
      row.State = 0;
      row.OpenTime = HalloweenBaseConfig::BeginConfigTime().AddDays(day);
    }
    rows->push_back(row);
  }
  return rows;
}

// Updates a row made earlier without rebuilding the list. A day that has unlocked changes State
// from 0 to 1 and keeps its old OpenTime, so State has to be read first.
void HalloweenModelManager::RefreshActivityData(AdvanceViewDayData& data) const {
  const HwState s = State();
  if (s == HwState::Running) {
    data.State = data_->CumulativeLoginDays >= data.Day ? 1 : 0;
    if (data.State == 0) data.OpenTime = data_->LastLoginDay.AddDays(data.Day - data_->CumulativeLoginDays);
  } else if (s == HwState::TimeNotStart) {
    data.OpenTime = HalloweenBaseConfig::BeginConfigTime();
  }
}

}  // namespace Marovia
