/*
 * Drives the pass's minute clock and answers lookups in the day tables. OnInit fetches the
 * collaborators, and Update does nothing until InitModelData has run. The lookups all start from
 * one map accessor that falls back to an empty map, so a missing assets manager, day or row ends
 * as null, zero or an empty list.
 */
#include "seasonal/halloween/HalloweenSysManager.h"

#include <algorithm>

#include "data/assets/AssetsManager.h"
#include "data/assets/SeasonalTables.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/halloween/HalloweenPanelMsg.h"
#include "seasonal/halloween/HalloweenPanelUIExecutor.h"

namespace Marovia {

HalloweenSysManager::~HalloweenSysManager() = default;

void HalloweenSysManager::OnInit() {
  Vosk::ILifeScope* scope = ThisScope();
  if (!scope) return;
  panel_ = scope->Get<HalloweenPanelUIExecutor>(true);
  model_ = scope->Get<HalloweenModelManager>(true);
  assets_ = scope->Get<AssetsManager>(true);
}

void HalloweenSysManager::InitModelData() {
  if (model_) model_->InitData();
  _isInitDataOver = true;
}

void HalloweenSysManager::Update(float deltaTime) {
  if (!_isInitDataOver || !model_ || model_->State() == ActivityState::JoinEnd) return;
  // At most one minute is counted per call: a single step of 130 s gives one minute, not two.
  _cutTime -= deltaTime;
  if (_cutTime > 0.0f) return;
  // The state is checked before the minute is counted, so a run that this check finds ended gains
  // no more online time.
  model_->CheckActivityState(RefreshStateType::UpDate);
  if (model_->State() == ActivityState::Running) {
    model_->AddOnlineTimeOneMinute();
    Vosk::Send(panel_, HalloweenPanelMsg::RefreshActivityTime, model_->ActivityCutTime());
  }
  // The overshoot is dropped: the next minute needs another full 60 s.
  _cutTime = RefreshTime;
}

const HalloweenSysManager::DayConfigs& HalloweenSysManager::HalloweenTimePassMemoryConfigDic() const {
  // The map is returned by reference, so the empty fallback has to outlive the call.
  static const DayConfigs kNone;
  return assets_ ? assets_->Seasonal().HalloweenTimePassMemoryConfigDic : kNone;
}

std::vector<int32_t> HalloweenSysManager::GetCanReceiveRewardDays() const {
  std::vector<int32_t> days;
  for (const auto& [day, rows] : HalloweenTimePassMemoryConfigDic()) days.push_back(day);
  std::sort(days.begin(), days.end());
  return days;
}

// The result points into the loaded tables; callers do not own it.
const HalloweenTimePassConfig* HalloweenSysManager::GetRowConfig(int32_t day, int32_t cardType) const {
  const auto* rows = HalloweenTimePassMemoryConfigDic().Find(day);
  const auto* row = rows ? rows->Find(static_cast<HalloweenCardType>(cardType)) : nullptr;
  return row ? row->get() : nullptr;
}

const std::vector<HalloweenTimeRewardInfo>* HalloweenSysManager::GetRewardConfigByDay(int32_t isVip,
                                                                                    int32_t tempDay) const {
  const HalloweenTimePassConfig* row = GetRowConfig(tempDay, isVip);
  return row ? &row->Infos : nullptr;
}

const HalloweenTimeRewardInfo* HalloweenSysManager::GetInfoByDayCardType(int32_t day, int32_t cardType,
                                                                          int32_t giftId) const {
  const HalloweenTimePassConfig* row = GetRowConfig(day, cardType);
  if (!row) return nullptr;
  for (const HalloweenTimeRewardInfo& info : row->Infos)
    if (info.GiftBagId == giftId) return &info;
  return nullptr;
}

// Zero also stands for a gift that is not configured.
int32_t HalloweenSysManager::GetOnlineTimeByDayCardType(int32_t day, int32_t cardType, int32_t giftId) const {
  const HalloweenTimeRewardInfo* info = GetInfoByDayCardType(day, cardType, giftId);
  return info ? info->OnLineTime : 0;
}

// Takes the largest OnLineTime over both card rows: 10 and 30 in row 0 with 20 and 60 in row 1
// give 60. A missing row adds nothing, so a day without rows gives 0.
int32_t HalloweenSysManager::GetMaxOnLineTimeByDay(int32_t day) const {
  int32_t most = 0;
  for (int32_t card : {0, 1})
    if (const auto* infos = GetRewardConfigByDay(card, day))
      for (const HalloweenTimeRewardInfo& info : *infos) most = std::max(most, info.OnLineTime);
  return most;
}

void HalloweenSysManager::OnUserBuyPassCardSucceed(int32_t days, HalloweenCardType card) {
  if (model_) model_->OnUserBuyPassCardSucceed(days, static_cast<int32_t>(card));
}

}  // namespace Marovia
