// The offers that run in timed rounds: the piggy bank, the sailing star and the endless offer open a
// round, end it by expiry or a purchase rule, cool down and open the next by themselves; the daily
// offer stays open and resets at local midnight. The end dates decide; `time` is a display copy.
#include <algorithm>
#include <vector>

#include "data/assets/AssetsManager.h"
#include "data/assets/OfferTables.h"
#include "data/config/records/OfferConfigRecords.h"
#include "framework/scope/Send.h"
#include "runtime/math/Math.h"
#include "store/offers/DailyGiftExecutor.h"
#include "store/offers/DailyGiftPanelMsg.h"
#include "store/offers/EndlessGiftExecutor.h"
#include "store/offers/EndlessGiftPanelMsg.h"
#include "store/offers/GiftManagerImpl.h"
#include "store/offers/SailingStarGiftExecutor.h"
#include "store/offers/SailingStarGiftPanelMsg.h"
#include "store/offers/SavingGiftExecutor.h"
#include "store/offers/SavingGiftPanelMsg.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

namespace {

Vosk::DateTimeEx* DateOf(const DateRef& date) { return date.get(); }
DateRef DateAt(sys::DateTime when) { return std::make_shared<Vosk::DateTimeEx>(when); }

}  // namespace

// ---- piggy bank ----

void GiftManager::InitSavingGift() {
  Marovia::GiftSaveData& bank = *giftSaveData;
  // Only a bank in None may open, so a running round keeps its deadline and diamonds, and a
  // cooling one cannot be skipped. InitSavingGiftData sets None when the cool-down is over.
  if (bank.giftState != ExternalGiftState::None) return;
  const GiftTimeConfig* row = TimeRow(GiftType::gift_Saving);
  // Both table rows are needed before anything changes; if one is missing, the bank stays in None
  // and a later call can try again.
  if (!row || !PiggyRow()) return;
  bank.time = row->LimitedTime;
  bank.EndDateTimeEx = DateAt(LaterBy(Now(), bank.time));
  // A new round starts empty. RoundCount is not reset with the rest, as it counts across rounds.
  bank.SavingGiftDiamond = bank.PayMaxCount = bank.LastDiamond = 0;
  bank.giftState = ExternalGiftState::Start;
  bank.RoundCount += 1;
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSavingDiamond);
  SaveSavingGiftData();
}

// Brings the saved bank in line with the clock, one step per call: a finished cool-down opens a
// round, an expired round enters its cool-down. A bank in None or End is left as it is.
void GiftManager::InitSavingGiftData() {
  Marovia::GiftSaveData& bank = *giftSaveData;
  if (bank.giftState == ExternalGiftState::CD) {
    // A missing cool-down date counts as elapsed, so a record without one cannot keep the bank
    // shut.
    if (!bank.CDTimeEx || SecondsLeft(*bank.CDTimeEx) < 1) {
      // InitSavingGift accepts only None, so the state has to be cleared first; left at CD, the
      // call would do nothing.
      bank.giftState = ExternalGiftState::None;
      InitSavingGift();
    }
  } else if (bank.giftState == ExternalGiftState::Start) {
    // The seconds are worked out again from the end date, which makes time with the game closed
    // count. A missing date counts as expired.
    bank.time = bank.EndDateTimeEx ? SecondsLeft(*bank.EndDateTimeEx) : 0;
    if (bank.time <= 0) {
      bank.time = 0;
      Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSavingDiamond);
      Vosk::Send(Find<SavingGiftExecutor>(), SavingGiftPanelMsg::HidePanel);
      bank.giftState = ExternalGiftState::End;
      // Needs the state End set just above. The cool-down runs from this call, not from the missed
      // deadline: a round that expired two days ago still has its whole CDTime to wait.
      InitGiftSavingStartCD();
    }
    SaveSavingGiftData();
  }
}

// Gives the countdown text and ends the round when it finds the deadline passed, so the call can
// change and save the record.
std::string GiftManager::SetSavingTime() {
  Marovia::GiftSaveData& bank = *giftSaveData;
  if (bank.giftState != ExternalGiftState::Start || !bank.EndDateTimeEx) {
    // Asked after the end: the panel that asks closes; the record stays as the end left it.
    Vosk::Send(Find<SavingGiftExecutor>(), SavingGiftPanelMsg::HidePanel);
    return GiftRemainingTimeStr(sys::TimeSpan());
  }
  const sys::TimeSpan left = bank.EndDateTimeEx->DateTime() - Now();
  bank.time = SecondsLeft(*bank.EndDateTimeEx);
  // A remainder of 0 still belongs to the round here; only a negative one ends it.
  // InitSavingGiftData already treats 0 as the end.
  if (bank.time < 0) {
    bank.time = 0;
    bank.giftState = ExternalGiftState::End;
    Vosk::Send(Find<SavingGiftExecutor>(), SavingGiftPanelMsg::HidePanel);
    Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSavingDiamond);
    InitGiftSavingStartCD();
    SaveSavingGiftData();
  }
  return GiftRemainingTimeStr(left);
}

// Moves End to CD and does nothing in other states, so a cool-down under way is not restarted. It
// does not save: that is left to the methods that lead here.
void GiftManager::InitGiftSavingStartCD() {
  Marovia::GiftSaveData& bank = *giftSaveData;
  if (bank.giftState != ExternalGiftState::End) return;
  const GiftTimeConfig* row = TimeRow(GiftType::gift_Saving);
  if (!row) return;  // no cool-down to wait out: the bank stays closed
  bank.giftState = ExternalGiftState::CD;
  bank.CDTimeEx = DateAt(LaterBy(Now(), row->CDTime));
}

void GiftManager::SaveStartSavingGiftData() {
  // Writes the record only if none is stored yet; the button is refreshed either way.
  if (!HasKey(SavingGiftStartData)) SaveSavingGiftData();
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSavingDiamond);
}

// Two values share a name: the manager's SavingGiftDiamond is the share of this one gain, while
// the bank's own is the total of the round. A bank that is closed, full or without a table row
// sets the share to 0.
void GiftManager::SavingGiftAddDiamond(int32_t diamond) {
  Marovia::GiftSaveData& bank = *giftSaveData;
  if (bank.giftState == ExternalGiftState::End || bank.giftState == ExternalGiftState::CD) {
    SavingGiftDiamond = 0;
    return;
  }
  const PiggyBankConfig* row = PiggyRow();
  if (!row) {
    SavingGiftDiamond = 0;
    return;
  }
  // With a Proportion of 0.5, a gain of 30 diamonds gives a share of 15.
  SavingGiftDiamond = sys::RoundToInt(row->Proportion * static_cast<float>(diamond));
  if (bank.SavingGiftDiamond < row->GoodsValue2) {
    // Added in 64 bits so that a large gain cannot overflow before it is clamped. With a
    // GoodsValue2 of 100, a bank at 90 and a share of 15 make 105, which is stored as 100.
    const int64_t sum = static_cast<int64_t>(bank.SavingGiftDiamond) + SavingGiftDiamond;
    bank.SavingGiftDiamond = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, row->GoodsValue2));
  } else {
    SavingGiftDiamond = 0;
  }
  SaveSavingGiftData();
}

// A purchase ends the round at once, whatever time was left. The save comes last because
// EndSavingGift does not save by itself, and it then covers the count, the end and the cool-down
// together.
void GiftManager::SavingPayMaxCount() {
  giftSaveData->PayMaxCount += 1;
  EndSavingGift();
  SaveSavingGiftData();
}

void GiftManager::EndSavingGift() {
  Marovia::GiftSaveData& bank = *giftSaveData;
  // The deadline is pulled back to now, so the date agrees with a round ended early.
  bank.EndDateTimeEx = DateAt(Now());
  bank.time = 0;
  bank.giftState = ExternalGiftState::End;
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSavingDiamond);
  Vosk::Send(Find<SavingGiftExecutor>(), SavingGiftPanelMsg::HidePanel);
  InitGiftSavingStartCD();
}

void GiftManager::SaveSavingGiftData() { Save(SavingGiftStartData, giftSaveData); }

// ---- sailing star ----

void GiftManager::InitSalingStarTime() {
  Marovia::SailingStarGiftData& star = *SailingStarData;
  // Ended and cooling rounds hold a time of 0, and this test keeps them out. Without it, the
  // assignment of Start further down would reopen them.
  if (!HasKey(SailingStarGiftData) || star.time < 1) return;
  // A record with time but no round yet gets its deadline from the stored seconds. A round already
  // begun keeps its saved date, so restarting the game does not extend it.
  if (star.giftState == InsideGiftState::None) {
    star.dateTimeEx = DateAt(LaterBy(Now(), star.time));
    star.RoundCount += 1;
  }
  star.giftState = InsideGiftState::Start;
  star.time = star.dateTimeEx ? SecondsLeft(*star.dateTimeEx) : 0;
  // The end also sets up the cool-down and hides the panel, so a round that expired while the game
  // was closed does not appear again.
  if (star.time <= 0) EndSailingStarGift();
  SetSalingStarData();
}

void GiftManager::InitSailingStarGift() {
  if (SailingStarData->giftState != InsideGiftState::None) return;
  const GiftTimeConfig* row = TimeRow(GiftType::Gift_Limitedtime);
  if (!row) return;
  // Each round gets a new record, which drops the purchase counts and chosen goods of the last
  // one; only RoundCount is carried over, read before the pointer is replaced. A reference into
  // the old record must not be kept across this call.
  auto fresh = std::make_shared<Marovia::SailingStarGiftData>();
  fresh->giftState = InsideGiftState::Start;
  fresh->RoundCount = SailingStarData->RoundCount + 1;
  SailingStarData = fresh;
  AddGift(GiftType::Gift_Limitedtime);
  SailingStarData->dateTimeEx = DateAt(LaterBy(Now(), row->LimitedTime));
  SailingStarData->time = row->LimitedTime;
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSailingStarBtn);
  SetSalingStarData();
}

// Accepts only End and does not save; EndSailingStarGift sets that state before the call and saves
// after it. Without a table row the star stays in End.
void GiftManager::InitSailingStarGiftStartCD() {
  Marovia::SailingStarGiftData& star = *SailingStarData;
  if (star.giftState != InsideGiftState::End) return;
  const GiftTimeConfig* row = TimeRow(GiftType::Gift_Limitedtime);
  if (!row) return;
  star.giftState = InsideGiftState::CD;
  star.time = 0;
  // Overwrites the round's deadline with the moment of ending; the date that the cool-down waits
  // for is kept apart in CDTimeEx.
  star.dateTimeEx = DateAt(Now());
  star.CDTimeEx = DateAt(LaterBy(Now(), row->CDTime));
}

// The one path out of a running star round. The state passes through End because
// InitSailingStarGiftStartCD starts from nothing else, and normally it is CD by the time the
// button and panel are told.
void GiftManager::EndSailingStarGift() {
  SailingStarData->giftState = InsideGiftState::End;
  SailingStarData->time = 0;
  InitSailingStarGiftStartCD();
  SetGiftState(GiftType::Gift_Limitedtime);
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshSailingStarBtn);
  Vosk::Send(Find<SailingStarGiftExecutor>(), SailingStarGiftPanelMsg::HidePanel);
  SetSalingStarData();
}

std::string GiftManager::SetSailingTime() {
  Marovia::SailingStarGiftData& star = *SailingStarData;
  // Without a date there is nothing to count down, so the text is empty rather than a zero time.
  if (!DateOf(star.dateTimeEx)) return "";
  if (star.giftState != InsideGiftState::Start) {
    Vosk::Send(Find<SailingStarGiftExecutor>(), SailingStarGiftPanelMsg::HidePanel);
    return GiftRemainingTimeStr(sys::TimeSpan());
  }
  // Taken before the round may end below, since the end replaces this same date with the current
  // moment.
  const sys::TimeSpan left = star.dateTimeEx->DateTime() - Now();
  star.time = SecondsLeft(*star.dateTimeEx);
  if (star.time < 0) EndSailingStarGift();
  return GiftRemainingTimeStr(left);
}

void GiftManager::AddPaySailingStarGoodsDic(const sys::Dictionary<MaroviaCommon::GoodsType, int32_t>& goods) {
  SailingStarGoodsDic = goods;
}

// Works out what a purchase of this row delivers: the fixed goods plus the player's choice for
// each slot. The result can be partial, so a caller that needs the full set has to look at
// complete.
sys::Dictionary<MaroviaCommon::GoodsType, int32_t> GiftManager::SailingStarGoodsOf(const SelectableConfig& row, bool* complete) const {
  std::vector<const Selectable*> options;
  const Selectable* fixed = nullptr;
  for (const Selectable& s : row.Infos) {
    if (s.Recruit) {
      // Only the first row marked Recruit is the fixed part; a second one is neither added nor
      // offered as a choice.
      if (!fixed) fixed = &s;
    } else {
      // Choices are positions in this list, not in row.Infos. With rows A, B (Recruit) and C, the
      // options are A and C, so choice 1 means C.
      options.push_back(&s);
    }
  }
  sys::Dictionary<MaroviaCommon::GoodsType, int32_t> goods;
  // Goods of the same type are added up: 100 chosen and 50 fixed of one type become a single entry
  // of 150.
  auto add = [&](const Selectable& s) {
    if (int32_t* have = goods.Find(s.GoodsType)) *have += s.GoodsValue;
    else goods.Add(s.GoodsType, s.GoodsValue);
  };
  bool all = true;
  int32_t chosen = 0;
  if (const auto* choices = GetSelectGoodsList(row.Id))
    for (const auto& [slot, option] : *choices) {
      // A saved choice may not fit the current table. It is skipped, which avoids reading past the
      // options, and it marks the whole selection as incomplete.
      if (option < 0 || option >= static_cast<int32_t>(options.size())) {
        all = false;
        continue;
      }
      add(*options[static_cast<size_t>(option)]);
      ++chosen;
    }
  if (fixed) add(*fixed);
  // With an OptionalQuantity of 2, one valid choice is incomplete and two are complete, unless a
  // third one is out of range. Callers that pass null just get the goods.
  if (complete) *complete = all && chosen >= row.OptionalQuantity;
  return goods;
}

int32_t GiftManager::GetSalingStarPayCount(const std::string& productId) const {
  const int32_t* count = SailingStarData->PayGiftCount.Find(productId);
  return count ? *count : 0;
}

// The first purchase creates the entry at 1, later ones raise it. The counts last for one round,
// as InitSailingStarGift starts with a new record.
void GiftManager::AddSalingStarPayCount(const std::string& productId) {
  if (int32_t* count = SailingStarData->PayGiftCount.Find(productId)) {
    *count += 1;
  } else {
    SailingStarData->PayGiftCount.Add(productId, 1);
  }
  SetSalingStarData();
}

void GiftManager::AddSelectGoods(int32_t id, int32_t btnIndex, int32_t goodsIndex) {
  // Creates the row's choices on first use and replaces an earlier choice for the same button.
  // Nothing is saved here; the choice reaches storage with the next SetSalingStarData.
  SailingStarData->SelectGoodsID[id].Set(btnIndex, goodsIndex);
}

// Points into the live record and is null when nothing was chosen for the row. It should be used
// at once, since a new round replaces the record.
const sys::Dictionary<int32_t, int32_t>* GiftManager::GetSelectGoodsList(int32_t id) const {
  return SailingStarData->SelectGoodsID.Find(id);
}

bool GiftManager::RefreshSailingStarRedDot() const {
  AssetsManager* assets = Assets();
  if (!assets) return false;
  for (const auto& [id, row] : assets->Offers().gift_limitedtime) {
    // The first advert row found decides the answer. With a Homebu of 3, two counted purchases
    // leave 1 and show the dot, and three leave 0 and hide it.
    if (!row || row->CostType != MaroviaCommon::CostType::Ad) continue;
    // Purchases are counted under the row's table key, the id a purchase carries.
    return row->Homebu - GetSalingStarPayCount(id) > 0;
  }
  return false;
}

void GiftManager::SetSalingStarData() { Save(SailingStarGiftData, SailingStarData); }

// ---- endless ----

void GiftManager::InitEndlessTime() {
  Marovia::EndlessGiftData& endless = *EndlessGiftData;
  // An ended or cooling offer has a time of 0 and stops here; otherwise it would be set back to
  // Start below.
  if (!HasKey(EndlessGiftSaveData) || endless.time < 1) return;
  if (endless.giftState == InsideGiftState::None) {
    endless.dateTimeEx = DateAt(LaterBy(Now(), endless.time));
    endless.RoundCount += 1;
  }
  endless.giftState = InsideGiftState::Start;
  endless.time = endless.dateTimeEx ? SecondsLeft(*endless.dateTimeEx) : 0;
  // A deadline that passed while the game was closed leads straight into the cool-down.
  if (endless.time <= 0) EndlessEnterCd();
  SaveEndlessGiftData();
}

void GiftManager::InitEndlessGift() {
  Marovia::EndlessGiftData& endless = *EndlessGiftData;
  if (endless.giftState != InsideGiftState::None) return;
  const GiftTimeConfig* row = TimeRow(GiftType::gift_Endless);
  if (!row) return;
  endless.giftState = InsideGiftState::Start;
  // The record is reused for the new round, so the list of finished rows must be emptied; kept, it
  // would count toward the next completion.
  endless.EndPayID.clear();
  endless.RoundCount += 1;
  AddGift(GiftType::gift_Endless);
  endless.dateTimeEx = DateAt(LaterBy(Now(), row->LimitedTime));
  endless.time = row->LimitedTime;
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshEndlessBtn);
  SaveEndlessGiftData();
}

void GiftManager::InitEndlessGiftStartCD() {
  Marovia::EndlessGiftData& endless = *EndlessGiftData;
  // Works only from End, so a repeated call cannot restart a cool-down that is already running.
  if (endless.giftState != InsideGiftState::End) return;
  const GiftTimeConfig* row = TimeRow(GiftType::gift_Endless);
  if (!row) return;
  endless.time = 0;
  endless.giftState = InsideGiftState::CD;
  endless.dateTimeEx = DateAt(Now());
  endless.CDTimeEx = DateAt(LaterBy(Now(), row->CDTime));
  SaveEndlessGiftData();
}

// Reached both by expiry and by finishing the last row. The state is set to End first because
// InitEndlessGiftStartCD tests for it; without a table row the offer remains in End.
void GiftManager::EndlessEnterCd() {
  EndlessGiftData->giftState = InsideGiftState::End;
  EndlessGiftData->time = 0;
  SetGiftState(GiftType::gift_Endless);
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshEndlessBtn);
  Vosk::Send(Find<EndlessGiftExecutor>(), EndlessGiftPanelMsg::HidePanel);
  InitEndlessGiftStartCD();
  SaveEndlessGiftData();
}

std::string GiftManager::SetEndlessTime() {
  Marovia::EndlessGiftData& endless = *EndlessGiftData;
  if (!DateOf(endless.dateTimeEx)) return "00:00:00";
  if (endless.giftState != InsideGiftState::Start) {
    Vosk::Send(Find<EndlessGiftExecutor>(), EndlessGiftPanelMsg::HidePanel);
    return GiftRemainingTimeStr(sys::TimeSpan());
  }
  // Read before EndlessEnterCd can run, as the cool-down overwrites this date with the current
  // moment.
  const sys::TimeSpan left = endless.dateTimeEx->DateTime() - Now();
  endless.time = SecondsLeft(*endless.dateTimeEx);
  if (endless.time < 0) EndlessEnterCd();
  return GiftRemainingTimeStr(left);
}

void GiftManager::AddEndPayId(int32_t id) {
  // Each row may count once: a repeated id would bring the list to the table's size before all
  // rows are done.
  if (IsEndPayId(id)) return;
  EndlessGiftData->EndPayID.push_back(id);
  // Updated before the button is refreshed, so that the button can show the tag of the next open
  // row.
  SetEndlessTipTag();
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshEndlessBtn);
  AssetsManager* assets = Assets();
  // With five rows in the table, the fifth distinct id ends the round at once, whatever time is
  // left.
  if (assets && EndlessGiftData->EndPayID.size() == assets->Offers().gift_endless.size()) EndlessEnterCd();
  SaveEndlessGiftData();
}

bool GiftManager::IsEndPayId(int32_t id) const {
  const auto& ids = EndlessGiftData->EndPayID;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// True only when every row has been finished. Without the tables it answers false, so missing data
// does not hide the panel.
bool GiftManager::HideEndlessPanel() const {
  AssetsManager* assets = Assets();
  if (!assets) return false;
  for (const auto& row : assets->Offers().gift_endless)
    if (row && !IsEndPayId(row->Id)) return false;
  return true;
}

// The tag follows the first unfinished row in table order and is set when that row costs an advert
// or nothing. If no row is left, it keeps its last value.
void GiftManager::SetEndlessTipTag() {
  AssetsManager* assets = Assets();
  if (!assets) return;
  for (const auto& row : assets->Offers().gift_endless) {
    if (!row || IsEndPayId(row->Id)) continue;
    EndlessGiftData->showTipTag =
        row->CostType == MaroviaCommon::CostType::Ad || row->CostType == MaroviaCommon::CostType::Free;
    return;
  }
}

bool GiftManager::IsEndlessShowTipTag() {
  // The tag is worked out again before it is returned, so the answer fits the current list. The
  // question therefore also writes the record.
  SetEndlessTipTag();
  SaveEndlessGiftData();
  return EndlessGiftData->showTipTag;
}

void GiftManager::SaveEndlessGiftData() { Save(EndlessGiftSaveData, EndlessGiftData); }

// ---- daily ----

void GiftManager::InitDailyGift() {
  // A repeat call would skip the midnight reset of a day already under way.
  if (DailyGiftData->giftState != InsideGiftState::None) return;
  // Marks today as already reset, so the first reset comes with the next local midnight.
  DailyGiftData->RefreshTimeEx = DateAt(Now());
  AddGift(GiftType::Gift_Daily);
  DailyGiftData->IsShowBtn = false;
  DailyGiftData->giftState = InsideGiftState::Start;
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshDailyBtn);
  SaveDailyGiftData();
}

void GiftManager::InitDailyGiftData() {
  Marovia::DailyGiftData& daily = *DailyGiftData;
  // Acts only on a record still in None; once InitDailyGift has set Start, this returns at once
  // and today's purchases stay listed.
  if (daily.giftState != InsideGiftState::None || daily.IsShowBtn) return;
  daily.IsShowTip = true;
  daily.dailyPayID.clear();
  daily.RefreshTimeEx = DateAt(Now());
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshDailyBtn);
  Vosk::Send(Find<DailyGiftExecutor>(), DailyGiftPanelMsg::RefreshItemInfo);
  daily.giftState = InsideGiftState::Start;
  SaveDailyGiftData();
}

// Gives the time to midnight and carries out the daily reset when it is due, so the reset happens
// on the first request of a new day.
std::string GiftManager::SetDailyMaxTime() {
  const sys::DateTime now = Now();
  const DateRef& last = DailyGiftData->RefreshTimeEx;
  // Compares calendar dates, not elapsed hours: a reset at 23:59 is followed by another at 00:01.
  // Several missed days bring a single reset, and a clock set back brings none until the stored
  // date has passed.
  if (!last || now.Date() > last->DateTime().Date()) RefreshDailyPayCount();
  return GiftRemainingTimeStr(GetTimeToMidnight(now));
}

// Counts from the start of the day to the next: at 22:30 it gives one hour and thirty minutes, at
// midnight exactly a full day. LaterBy keeps the sum within the date range on its last day.
sys::TimeSpan GiftManager::GetTimeToMidnight(sys::DateTime now) { return LaterBy(now.Date(), 86400.0) - now; }

void GiftManager::RefreshDailyPayCount() {
  Marovia::DailyGiftData& daily = *DailyGiftData;
  daily.IsShowTip = true;
  daily.dailyCountID.clear();
  daily.dailyPayID.clear();
  daily.ExpDemand = 0;
  // Without the new date SetDailyMaxTime would find the reset due on each request and clear the
  // purchases of the new day again.
  daily.RefreshTimeEx = DateAt(Now());
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshDailyBtn);
  Vosk::Send(Find<DailyGiftExecutor>(), DailyGiftPanelMsg::RefreshItemInfo);
  SaveDailyGiftData();
}

// dailyCountID holds numeric ids and is separate from the product ids in dailyPayID; a day's reset
// empties both.
bool GiftManager::IsDailyCountId(int32_t id) const {
  const auto& ids = DailyGiftData->dailyCountID;
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

void GiftManager::AddDailyCountId(int32_t id) {
  if (IsDailyCountId(id)) return;
  DailyGiftData->dailyCountID.push_back(id);
  SaveDailyGiftData();
}

bool GiftManager::IsDailyPayId(const std::string& productId) const {
  const auto& ids = DailyGiftData->dailyPayID;
  return std::find(ids.begin(), ids.end(), productId) != ids.end();
}

void GiftManager::AddDailyPayId(const std::string& productId) {
  // A product is listed once per day, and a repeated call does not write the record again.
  if (IsDailyPayId(productId)) return;
  DailyGiftData->dailyPayID.push_back(productId);
  SaveDailyGiftData();
}

void GiftManager::ADDExpDemand() {
  // Counts up through the day and returns to 0 in RefreshDailyPayCount.
  DailyGiftData->ExpDemand += 1;
  SaveDailyGiftData();
}

void GiftManager::SetDailyBtnTip(bool isShow) {
  DailyGiftData->IsShowTip = isShow;
  Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::RefreshDailyBtn);
  SaveDailyGiftData();
}

void GiftManager::SaveDailyGiftData() { Save(DailyGiftSaveData, DailyGiftData); }

}  // namespace Marovia
