// The windows of the resource offers: the diamond and certificate time-limited offers and the
// one-time coin offer. Each offers one tier of its ladder at a time; a tier that ends unbought moves
// the ladder up, a bought one stays, the last tier repeats.
#include "data/assets/AssetsManager.h"
#include "framework/scope/Send.h"
#include "store/offers/DisposableGiftTipExecutor.h"
#include "store/offers/GiftManagerImpl.h"
#include "store/offers/TimeLimitatedGiftExecutor.h"
#include "store/offers/TimeLimitatedGiftPanelMsg.h"
#include "store/shop/NotEnoughDiamondExecutor.h"
#include "store/shop/NotEnoughDiamondPanelMsg.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"

namespace Marovia {

namespace {

using Windows = sys::Dictionary<GiftType, std::shared_ptr<ResGiftLimitationInfo>>;

// Reads a window without creating one: a type with no entry and an entry holding null both give
// null, so the const queries below leave the saved record as it was.
const ResGiftLimitationInfo* Window(const Windows& map, GiftType type) {
  const auto* info = map.Find(type);
  return info ? info->get() : nullptr;
}

}  // namespace

// Gives a window for whatever type is asked: a missing or null entry gets a new record that stays
// in the map, so callers can dereference the result without a test.
std::shared_ptr<ResGiftLimitationInfo>& GiftManager::WindowOf(Windows& map, GiftType type) {
  std::shared_ptr<ResGiftLimitationInfo>& info = map[type];
  if (!info) info = std::make_shared<ResGiftLimitationInfo>();
  return info;
}

// Makes the last tier repeat. With tiers numbered 1 to 3, an index raised to 4 comes back as 3;
// left at 4 it would match no tier in OpenTier and the offer would stay shut. This relies on the
// ladder's last row having the highest NumberId.
void GiftManager::ClampToLastTier(GiftType type, ResGiftLimitationInfo& info) const {
  const GiftLimitationConfig* row = LimitationRow(type);
  if (!row || row->Infos.empty()) return;
  const int32_t last = row->Infos.back().NumberId;
  if (info.GiftIndex >= last) info.GiftIndex = last;
}

namespace {

// Opens the tier at the window's ladder position; false when the window stays as it is.
bool OpenTier(ResGiftLimitationInfo& info, const GiftLimitationConfig& row, sys::DateTime now,
              const GiftLimitationInfo** opened) {
  // After an end, EndDateTimeEx holds the moment of ending and Interval the pause in seconds. A
  // window ended at 10:00 with an Interval of 7200 stays shut until 12:00; without a date there is
  // no pause to wait out.
  if (info.InsideGiftState == InsideGiftState::End) {
    const double since = info.EndDateTimeEx ? (now - info.EndDateTimeEx->DateTime()).TotalSeconds() : 0.0;
    if (info.EndDateTimeEx && since < info.Interval) return false;
    info.InsideGiftState = InsideGiftState::None;
  }
  // A running window is left alone, so a repeated start call cannot push its deadline back.
  if (info.InsideGiftState == InsideGiftState::Start) return false;
  // Index 0 stands for a ladder not yet begun; it takes the first row's own number, which need not
  // be 1.
  if (info.GiftIndex == 0 && !row.Infos.empty()) info.GiftIndex = row.Infos.front().NumberId;
  for (const GiftLimitationInfo& tier : row.Infos) {
    if (tier.NumberId != info.GiftIndex) continue;
    info.GiftLimitationId = tier.ChinaId;
    // The config gives the pause in minutes and the record keeps seconds, because the test above
    // compares it with TotalSeconds: 30 becomes 1800.
    info.Interval = tier.Interval * 60;
    info.InsideGiftState = InsideGiftState::Start;
    *opened = &tier;
    return true;
  }
  return false;
}

}  // namespace

// Can be called repeatedly: the deadline, AddGift and the button messages belong to a real opening
// only. The record is saved in either case, since OpenTier may have turned End into None without
// finding a tier.
void GiftManager::StartResGiftLimitedData(GiftType type) {
  const GiftLimitationConfig* row = LimitationRow(type);
  if (!row) return;
  ResGiftLimitationInfo& info = *WindowOf(ResGiftLimitationData->LimitatedInfos, type);
  const GiftLimitationInfo* tier = nullptr;
  if (OpenTier(info, *row, Now(), &tier)) {
    // From here until the end, EndDateTimeEx is the deadline, no longer the last moment of ending.
    // TimeLimited is in minutes, so 45 gives 2700 seconds.
    info.EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(LaterBy(Now(), tier->TimeLimited * 60.0));
    AddGift(type);
    if (type == GiftType::gift_EmpTimelimited) Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::InitEmpTimeLimitedBtn);
    if (type == GiftType::gift_DiamondTimelimited) Vosk::Send(Find<MainUIExecutor>(), MainPanelMsg::InitDiamondTimeLimitedBtn);
  }
  SaveResGiftLimitationData();
}

// Sets no deadline: a one-time window stays open until EndDisposableGift closes it, and its
// EndDateTimeEx serves only to time the pause.
void GiftManager::StartDisposableData(GiftType type) {
  const GiftLimitationConfig* row = LimitationRow(type);
  if (!row) return;
  ResGiftLimitationInfo& info = *WindowOf(ResGiftLimitationData->DisposableInfos, type);
  const GiftLimitationInfo* tier = nullptr;
  OpenTier(info, *row, Now(), &tier);
  SaveResGiftLimitationData();
}

// Tests the state, not the clock: a window past its deadline still counts as started until
// GetTimeLimitedTimeStr notices the expiry.
bool GiftManager::IsStartResTimeLimitatedData(GiftType type) const {
  const ResGiftLimitationInfo* info = Window(ResGiftLimitationData->LimitatedInfos, type);
  return info && info->InsideGiftState == InsideGiftState::Start;
}

bool GiftManager::IsStartResDisposableData(GiftType type) const {
  const ResGiftLimitationInfo* info = Window(ResGiftLimitationData->DisposableInfos, type);
  return info && info->InsideGiftState == InsideGiftState::Start;
}

// Builds the countdown text and is also where expiry is noticed, so asking for the time can end
// the window.
std::string GiftManager::GetTimeLimitedTimeStr(GiftType type) {
  auto* found = ResGiftLimitationData->LimitatedInfos.Find(type);
  ResGiftLimitationInfo* info = found ? found->get() : nullptr;
  if (!info || !info->EndDateTimeEx) return "";
  if (info->InsideGiftState != InsideGiftState::Start) {
    // Asked after the end: the panel closes, and the ladder does not move a second time.
    Vosk::Send(Find<TimeLimitatedGiftExecutor>(), TimeLimitatedGiftPanelMsg::HidePanel, true);
    return GiftRemainingTimeStr(sys::TimeSpan());
  }
  const sys::TimeSpan left = info->EndDateTimeEx->DateTime() - Now();
  if (SecondsLeft(*info->EndDateTimeEx) >= 0) return GiftRemainingTimeStr(left);
  // Raised before EndTimeLimitedGift, which holds the index at the last tier: of three tiers, 2
  // becomes 3, while 3 becomes 4 and returns to 3.
  info->GiftIndex += 1;
  Vosk::Send(Find<TimeLimitatedGiftExecutor>(), TimeLimitatedGiftPanelMsg::HidePanel, true);
  Vosk::Send(Find<NotEnoughDiamondExecutor>(), NotEnoughDiamondPanelMsg::ClosePanel);
  EndTimeLimitedGift(type);
  SaveResGiftLimitationData();
  return "0m:0s";
}

// Does not move the ladder itself, so a direct call leaves the same tier to be offered after the
// pause; only the expiry path raises the index first.
void GiftManager::EndTimeLimitedGift(GiftType type) {
  ResGiftLimitationInfo& info = *WindowOf(ResGiftLimitationData->LimitatedInfos, type);
  info.InsideGiftState = InsideGiftState::End;
  info.EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(Now());
  ClampToLastTier(type, info);
  SetGiftState(type);
  SaveResGiftLimitationData();
}

void GiftManager::EndDisposableGift(GiftType type, bool isPay) {
  auto* found = ResGiftLimitationData->DisposableInfos.Find(type);
  ResGiftLimitationInfo* info = found ? found->get() : nullptr;
  // Only a running window can end, so a second call neither moves the ladder again nor restarts
  // the pause.
  if (!info || info->InsideGiftState != InsideGiftState::Start) return;
  info->InsideGiftState = InsideGiftState::End;
  info->EndDateTimeEx = std::make_shared<Vosk::DateTimeEx>(Now());
  if (!isPay) info->GiftIndex += 1;
  ClampToLastTier(type, *info);
  SaveResGiftLimitationData();
}

void GiftManager::ShowDisposableTip() {
  if (!IsShowPanelTip) return;
  if (auto* tip = Find<DisposableGiftTipExecutor>()) tip->Show({});
}

void GiftManager::SaveResGiftLimitationData() { Save(ResGiftLimitationSaveData, ResGiftLimitationData); }

}  // namespace Marovia
