/*
 * Keeps the player's online-time pass record in step with the calendar and the season tables.
 * InitData loads or creates the record, and AnalysisSeasonId then drives the rest: it checks the
 * switch and level gates, picks the season whose window holds the present time, and lets
 * SetSeasonId follow that season or start it afresh. An UpDate pass also counts one online unit.
 * CheckReward moves reached rewards from NotReach to NotReceive, and GetReward moves them on to
 * Received. The methods share data_, which stays null until InitData has run with the switch open,
 * and they report changes by messages to the pass panel and the main HUD.
 */
#include "seasonal/pass/TimePassCardModelManager.h"

#include <exception>
#include <string>

#include "common/time/TimeSystem.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "framework/storage/StorageSystem.h"
#include "game/popup/AutoPopLayerManger.h"
#include "online/track/TrackManager.h"
#include "seasonal/pass/EdPassCardSysManager.h"
#include "seasonal/pass/PassTimeRewardGrant.h"
#include "seasonal/pass/TimePassCardPanelMsg.h"
#include "seasonal/pass/TimePassCardPanelUIExecutor.h"
#include "seasonal/pass/TimePassCardSysManager.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using TpState = TimePassActivityState;

TimePassCardModelManager::~TimePassCardModelManager() = default;

void TimePassCardModelManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  sys_ = scope->Get<TimePassCardSysManager>(true);
  save_ = scope->Get<MaroviaSaveModel>(true);
  storage_ = scope->Get<Vosk::StorageSystem>(true);
  if (save_) {
    // levelUpSource_ holds the save model as a checked reference, so that disposal can tell
    // whether the model still exists before removing the listener.
    levelUpSource_ = save_;
    engine::Ref<TimePassCardModelManager> self(this);
    save_->ListenLevelUp({this, "TimePassCardModelManager.OnUserLvUp"}, [self](int32_t lv) {
      if (TimePassCardModelManager* m = self.Get()) m->OnUserLvUp(lv);
    });
  }
}

void TimePassCardModelManager::Disposeable(bool disposing) {
  AbstractModel::Disposeable(disposing);
  if (!disposing) return;
  // The owner and name must be the same pair that OnInit registered with, as they are what
  // identifies the listener.
  if (MaroviaSaveModel* save = levelUpSource_.Get()) save->RemoveLevelUp({this, "TimePassCardModelManager.OnUserLvUp"});
  levelUpSource_ = nullptr;
}

// ---- the record ----

void TimePassCardModelManager::InitData() {
  // With the switch off data_ stays null, and the other methods take that as having no pass.
  if (!sys_ || !sys_->IsSwitchOpen()) return;
  const bool stored =
      storage_ && storage_->HasKey(TimePassCardSavePath, storage_->Storage().SaveMode, storage_->Storage().Encrypt);
  if (stored) data_ = storage_->ReadData<std::shared_ptr<Marovia::TimePassCardSaveData>>(TimePassCardSavePath);
  if (data_) {
    // A loaded record is analysed with a kind other than UpDate, so opening the game counts no
    // online unit by itself.
    AnalysisSeasonId(RefreshActivityState::OnLineRefresh);
    return;
  }
  data_ = std::make_shared<Marovia::TimePassCardSaveData>();
  data_->Reset();
  AnalysisSeasonId(RefreshActivityState::InitData);
}

void TimePassCardModelManager::SaveData() {
  // Counted before the guard and before the write, so a watcher of Saves() sees the change even
  // when storage is absent or the write fails.
  ++saves_;
  if (!storage_ || !data_) return;
  try {
    storage_->SaveData(TimePassCardSavePath, data_);
  } catch (const std::exception& e) {
    // A failed write is logged and goes no further; the record in memory keeps its changes, and
    // the next save writes it whole again.
    engine::Debug::LogError(std::string("The online-time pass record could not be saved: ") + e.what());
  }
}

// ---- seasons ----

void TimePassCardModelManager::OnUserLvUp(int32_t lv) {
  // Just a record waiting at the level gate reacts. In the other states a level gain changes
  // nothing about the season.
  if (!sys_ || !sys_->IsSwitchOpen() || !data_ || data_->TimePassActivityState != TpState::LvNotEnoughNotStart) return;
  const PassSeasonCacheData* seasons = sys_->TimePassSeasonCacheData();
  // Without season data the threshold falls to 0, so the analysis runs and applies its own level
  // gate.
  if (lv >= (seasons ? seasons->UnLockLevel : 0)) AnalysisSeasonId(RefreshActivityState::UpLv);
}

// Needs data_ to be set. The early return matters because the analysis is repeated: without it a
// closed gate would reset and save the record at each check.
bool TimePassCardModelManager::EnterGate(TimePassActivityState state) {
  if (data_->TimePassActivityState == state) return false;
  data_->Reset();
  data_->TimePassActivityState = state;
  SaveData();
  return true;
}

// Runs the gates in order, switch before level, and either one ends the pass with a cleared
// record. After that it picks a season, lets SetSeasonId bring the phase up to date, and splits by
// kind: UpDate counts time while the season runs, and the other kinds go straight to the reward
// check.
void TimePassCardModelManager::AnalysisSeasonId(RefreshActivityState kind) {
  if (!data_ || !sys_) return;
  if (!sys_->IsSwitchOpen()) {
    EnterGate(TpState::SwitchNotOpen);
    return;
  }
  if (!sys_->IsEnoughLvOpen()) {
    EnterGate(TpState::LvNotEnoughNotStart);
    return;
  }
  int32_t chosen = -1;
  if (const PassSeasonCacheData* seasons = sys_->TimePassSeasonCacheData(); seasons && seasons->PassSeasonsDoublyLinkedList) {
    const sys::DateTime now = TimeSystem::GetLocalTime();
    for (auto* n = seasons->PassSeasonsDoublyLinkedList->GetHead(); n; n = n->Next()) {
      const PassSeasonInfo& info = n->Data();
      // Both ends of the window count as inside. The first match in list order wins, so the order
      // of the list decides between overlapping seasons.
      if (now < EdPassCardSysManager::SeasonStart(info) || now > EdPassCardSysManager::SeasonEnd(info)) continue;
      chosen = info.SeasonId;
      break;
    }
  }
  // Called for -1 too, since that is how a record of a finished season gets cleared.
  SetSeasonId(chosen);
  if (chosen == -1) return;
  if (kind != RefreshActivityState::UpDate) {
    CheckReward();
    return;
  }
  // SetSeasonId has just refreshed this state, so units are counted in the running phase and not
  // in the notice or ending phases.
  if (data_->TimePassActivityState != TpState::Running) return;
  // Cutting the time of day makes the stored login date a midnight, from which GetNeedHoursByDay
  // can add whole days.
  const sys::DateTime today = TimeSystem::GetLocalTime().Date();
  if (today > data_->lastLoginDateTime) {
    data_->CumulativeLoginDays += 1;
    data_->lastLoginDateTime = today;
  }
  // Each day opened so far gains the unit, not just the current one. With CumulativeLoginDays at
  // 3, the records of days 1, 2 and 3 each grow by one, so a player can still finish an earlier
  // day.
  for (auto& [day, record] : data_->TimePassDayDateDic)
    if (day <= data_->CumulativeLoginDays) record.OnlineTime += 1;
  // Written at once, so the units of the last check before the game closes are kept.
  SaveData();
  if (Vosk::ILifeScope* scope = ThisScope())
    Vosk::Send(scope->Get<TimePassCardPanelUIExecutor>(true), TimePassCardPanelMsg::CmdRefreshTimeProgress);
  if (data_->CumulativeLoginDays != 0) CheckReward();
}

// Takes one of three ways. An id of -1 clears the record, the id already held refreshes the phase
// and keeps the rewards, and a different id throws the old record away and builds a new one.
void TimePassCardModelManager::SetSeasonId(int32_t seasonId) {
  if (seasonId == -1) {
    data_->Reset();
    data_->SeasonId = -1;
    data_->TimePassActivityState = TpState::NoEnableSeasonId;
    SaveData();
    return;
  }
  if (seasonId == data_->SeasonId) {
    AnalysisSeasonState(seasonId);
    return;
  }
  NewSeasonStart(seasonId);
  SaveData();
}

// Lays three phases end to end from the season's start, each including its first moment and
// excluding its last. With AdvanceDays 2, ContinueDays 5 and EndDays 3, the notice covers days 0
// to 2 after the start, running 2 to 7 and ending 7 to 10.
void TimePassCardModelManager::AnalysisSeasonState(int32_t seasonId) {
  const PassSeasonInfo* info = sys_ ? sys_->SeasonInfo(seasonId) : nullptr;
  const sys::DateTime now = TimeSystem::GetLocalTime();
  if (info) {
    const sys::DateTime start = EdPassCardSysManager::SeasonStart(*info);
    const sys::DateTime running = start.AddDays(info->AdvanceDays);
    const sys::DateTime ending = running.AddDays(info->ContinueDays);
    const sys::DateTime end = ending.AddDays(info->EndDays);
    if (now >= start && now < running) {
      data_->TimePassActivityState = TpState::AdvanceNotice;
      data_->CumulativeLoginDays = 0;
      SaveData();
      return;
    }
    if (now >= running && now < ending) {
      data_->TimePassActivityState = TpState::Running;
      // The day number comes from the calendar, so days without a login count too. At 1.5 days
      // into the running phase Days() gives 1, and adding 1 makes it day 2.
      data_->CumulativeLoginDays = (now - running).Days() + 1;
      SaveData();
      return;
    }
    if (now >= ending && now < end) {
      data_->TimePassActivityState = TpState::Ending;
      // Holding the count at the full length keeps the rewards of all the running days within
      // CheckReward's reach.
      data_->CumulativeLoginDays = info->ContinueDays;
      SaveData();
      return;
    }
  }
  data_->TimePassActivityState = TpState::None;
  data_->CumulativeLoginDays = 0;
  engine::Debug::LogError("当前时间不在任何时间段内");
}

void TimePassCardModelManager::NewSeasonStart(int32_t seasonId) {
  data_->Reset();
  data_->SeasonId = seasonId;
  // This may save the record while it has no day rows yet. SetSeasonId saves again after this
  // method returns, and that write holds the rows.
  AnalysisSeasonState(seasonId);
  const TimePassCardSysManager::DayConfigs* configs = sys_ ? sys_->TimePassCardCacheConfigs() : nullptr;
  if (!configs) return;
  for (const auto& [day, cards] : *configs) {
    TimePassDayDate& record = data_->TimePassDayDateDic[day];
    for (const auto& [type, config] : cards) {
      // Makes the row's entry even when its config is missing, so the day lists the same card
      // types as the table.
      auto& states = record.State[type];
      if (!config || !config->DayLinkedListRewardInfos) continue;
      // A gift id listed twice keeps its first entry.
      for (auto* n = config->DayLinkedListRewardInfos->GetHead(); n; n = n->Next())
        if (!states.ContainsKey(n->Data().GiftBagId)) states.Add(n->Data().GiftBagId, RewardState::NotReach);
    }
  }
}

// ---- rewards ----

void TimePassCardModelManager::CheckReward() {
  if (!data_ || !sys_) return;
  TimePassRewardChanges changes;
  for (auto& [day, record] : data_->TimePassDayDateDic) {
    if (day > data_->CumulativeLoginDays) continue;
    for (auto& [type, states] : record.State) {
      // Premium rewards of a day without its card stay NotReach however much time has passed.
      // Buying the card calls this method again, which then catches up on them.
      if (type == TimePassCardType::VipCard && record.CardType == 0) continue;
      for (auto& [gift, state] : states) {
        const TimePassCardRewardInfo* reward = sys_->RewardInfo(day, type, gift);
        // Starting from NotReach alone means a claimed reward never becomes claimable again. The
        // limit is inclusive: with OnLineTime 30, a record at 30 units qualifies and one at 29
        // does not.
        if (!reward || state != RewardState::NotReach || record.OnlineTime < reward->OnLineTime) continue;
        // `state` refers into the record itself, so this assignment is the change that gets saved
        // below.
        state = RewardState::NotReceive;
        changes[day][type].push_back(gift);
      }
    }
  }
  if (changes.Count() == 0) return;
  SaveData();
  if (Vosk::ILifeScope* scope = ThisScope())
    Vosk::Send(scope->Get<TimePassCardPanelUIExecutor>(true), TimePassCardPanelMsg::RefreshRewardState,
               std::make_shared<TimePassRewardChanges>(changes));
  SendHudRedPoint();
}

void TimePassCardModelManager::SendHudRedPoint() {
  if (Vosk::ILifeScope* scope = ThisScope())
    Vosk::Send(scope->Get<MainUIExecutor>(true), MainPanelMsg::RefreshTimePassCardBtnRedPoint);
}

// Claims one reward. It returns false, leaving the record as it was, when the reward is unknown,
// not ready, or premium without the day's card. Otherwise the reward ends as Received and true is
// returned.
bool TimePassCardModelManager::GetReward(int32_t day, int32_t cardType, int32_t giftId) {
  if (!data_ || !sys_) return false;
  TimePassDayDate* record = data_->TimePassDayDateDic.Find(day);
  const auto type = static_cast<TimePassCardType>(cardType);
  auto* states = record ? record->State.Find(type) : nullptr;
  RewardState* state = states ? states->Find(giftId) : nullptr;
  if (!state) return false;
  if (type == TimePassCardType::VipCard && record->CardType != 1) {
    engine::Debug::LogError("当前通行证不是VIP通行证");
    return false;
  }
  // This also stops a second click, because the first claim has already left the state at
  // Received.
  if (*state != RewardState::NotReceive) return false;
  // While the season's rows are not to hand (outside every window for a moment) nothing is
  // claimed; a reward the rows no longer list is recorded as received with nothing given, so
  // its red point does not stay for good.
  if (!sys_->TimePassCardCacheConfigs()) return false;
  const TimePassCardRewardInfo* reward = sys_->RewardInfo(day, type, giftId);
  if (!reward) {
    engine::Debug::LogWarning("TimePassCardModelManager: reward " + std::to_string(giftId) + " of day " +
                              std::to_string(day) + " is not in the table; it is recorded as received");
    *state = RewardState::Received;
    SaveData();
    SendHudRedPoint();
    return true;
  }

  Vosk::ILifeScope* scope = ThisScope();
  std::vector<Vosk::PanelPopData> pops;
  if (reward->GoodsType == mc::GoodsType::DIYShin) engine::Debug::LogError("暂时不支持DIY奖励");
  else if (reward->GoodsType == mc::GoodsType::Skin) engine::Debug::LogError("暂时不支持皮肤奖励");
  else
    GrantPassTimeReward(scope, {reward->GoodsType, reward->GoodsValue, reward->GoodsId},
                        mc::GetRewardPanelType::TimePassCard, pops);
  *state = RewardState::Received;
  // The new state is stored before the panel is told, so a panel that redraws on the message reads
  // Received from GetRewardState.
  SaveData();
  SendHudRedPoint();
  if (scope) {
    TimePassRewardChanges claimed;
    claimed[day][type].push_back(giftId);
    Vosk::Send(scope->Get<TimePassCardPanelUIExecutor>(true), TimePassCardPanelMsg::RefreshRewardState,
               std::make_shared<TimePassRewardChanges>(claimed));
    if (auto* track = scope->Get<TrackManager>(true)) track->TimePassCardTrackEvent(data_->SeasonId, day, cardType, giftId);
  }
  // Pop-ups come last, after the save and the refresh, and go to the front of the queue.
  if (reward->GoodsType != mc::GoodsType::Skin && !pops.empty()) AutoPopLayerManger::I().InsertPopDatasAtFirst(pops, true, true);
  return true;
}

// ---- queries ----

bool TimePassCardModelManager::IsActivity() const {
  if (!sys_ || !sys_->IsSwitchOpen() || !data_) return false;
  const TpState s = data_->TimePassActivityState;
  return s == TpState::AdvanceNotice || s == TpState::Running || s == TpState::Ending;
}

// While the season runs, a day is open once the day count reaches it: at count 3, day 3 is open
// and day 4 is not. In the ending phase all days are open, and in the other states none is.
bool TimePassCardModelManager::CheckDayIsUnlock(int32_t day) const {
  if (!data_) return false;
  if (data_->TimePassActivityState == TpState::Running) return data_->CumulativeLoginDays >= day;
  return data_->TimePassActivityState == TpState::Ending;
}

// Counts from the midnight of the last login day. With a day count of 2, day 4 opens two midnights
// later, so at 18:00 on the login day the result is 48 - 18 = 30 hours. For a day already open the
// result can be negative.
sys::TimeSpan TimePassCardModelManager::GetNeedHoursByDay(int32_t day) const {
  if (!data_) return sys::TimeSpan::Zero();
  return data_->lastLoginDateTime.AddDays(day - data_->CumulativeLoginDays) - TimeSystem::GetLocalTime();
}

bool TimePassCardModelManager::IsVipCard(int32_t day) const {
  const TimePassDayDate* record = data_ ? data_->TimePassDayDateDic.Find(day) : nullptr;
  return record && record->CardType == 1;
}

// None means that the record has no such reward, which is different from NotReach, a known reward
// still waiting for time.
RewardState TimePassCardModelManager::GetRewardState(int32_t day, int32_t cardType, int32_t giftId) const {
  const TimePassDayDate* record = data_ ? data_->TimePassDayDateDic.Find(day) : nullptr;
  const auto* states = record ? record->State.Find(static_cast<TimePassCardType>(cardType)) : nullptr;
  const RewardState* state = states ? states->Find(giftId) : nullptr;
  return state ? *state : RewardState::None;
}

// Folds the card rows of each day into one flag. Premium rows count just when the day's card is
// owned, so an unowned card raises no point.
sys::Dictionary<int32_t, bool> TimePassCardModelManager::GetDayRedPointData() const {
  sys::Dictionary<int32_t, bool> points;
  if (!data_) return points;
  for (const auto& [day, record] : data_->TimePassDayDateDic) {
    for (const auto& [type, states] : record.State) {
      if (type == TimePassCardType::VipCard && record.CardType != 1) continue;
      bool claimable = false;
      for (const auto& [gift, state] : states) claimable = claimable || state == RewardState::NotReceive;
      // Looking the day up creates it with false, so a day without anything to claim is still
      // listed, and a later row can turn the flag on but not off.
      bool& entry = points[day];
      entry = entry || claimable;
    }
  }
  return points;
}

bool TimePassCardModelManager::IsNeedShowRedPointByDay(int32_t day) const {
  const auto points = GetDayRedPointData();
  const bool* point = points.Find(day);
  return point && *point;
}

bool TimePassCardModelManager::GetMainTimePassCardRedPoint() const {
  for (const auto& [day, point] : GetDayRedPointData())
    if (point) return true;
  return false;
}

// Records the bought card for the day, tells an open panel, and then checks the rewards. CardType
// has to be set before CheckReward, which passes over premium rewards while it is 0.
void TimePassCardModelManager::OnUserBuyPassCardSucceed(int32_t day, int32_t isVip) {
  if (!data_ || !sys_) return;
  TimePassDayDate* record = data_->TimePassDayDateDic.Find(day);
  if (!record) {
    // A paid card of a day the record lacks (the table gained days after the season started):
    // while the pass runs and the table lists the day, its record is made as a new season's is.
    const auto* configs = IsActivity() ? sys_->TimePassCardCacheConfigs() : nullptr;
    const auto* cards = configs ? configs->Find(day) : nullptr;
    if (!cards) {
      engine::Debug::LogError("TimePassCardModelManager: a premium card of day " + std::to_string(day) +
                              " is bought, but the pass has no such day");
      return;
    }
    record = &data_->TimePassDayDateDic[day];
    for (const auto& [type, config] : *cards) {
      auto& states = record->State[type];
      if (!config || !config->DayLinkedListRewardInfos) continue;
      for (auto* n = config->DayLinkedListRewardInfos->GetHead(); n; n = n->Next())
        if (!states.ContainsKey(n->Data().GiftBagId)) states.Add(n->Data().GiftBagId, RewardState::NotReach);
    }
  }
  record->CardType = isVip;
  // Saved here because CheckReward saves nothing when no reward becomes ready.
  SaveData();
  // An open panel drops the day's lock and price at once, not on the next reopening.
  TimePassRewardChanges bought;
  // The bare lookup is intended: it adds the day with no gifts, and the panel looks for the day's
  // key to decide which tag to redraw.
  bought[day];
  if (Vosk::ILifeScope* scope = ThisScope())
    Vosk::Send(scope->Get<TimePassCardPanelUIExecutor>(true), TimePassCardPanelMsg::RefreshRewardState,
               std::make_shared<TimePassRewardChanges>(bought));
  CheckReward();
}

}  // namespace Marovia
