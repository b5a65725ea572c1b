/*
 * Keeps the progress of the sign-in week and pays out its gifts. The saved record holds the last
 * sign-in date, the day within the week, the week count and the calendar in use, and the lookups
 * go from that record to the calendar row, to the day's entry and then to its gift bag.
 * SentDownReward is the full sign-in: it grants the gifts, calls AddSignDay to advance and save
 * the record, and queues the reward pop-up. Lookups return null when the save, the assets or a row
 * is absent, and callers have to check for it.
 */
#include "progression/signin/SignDayManager.h"

#include "common/module/ModuleMessageTypes.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/time/TimeSystem.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/GeneralTables.h"
#include "data/records/CollectionRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Debug.h"
#include "framework/scope/ILifeScope.h"
#include "framework/scope/Send.h"
#include "game/popup/AutoPopLayerManger.h"
#include "online/track/TrackManager.h"
#include "people/visitors/VisitorManager.h"
#include "progression/collection/NewRolePanelExecutor.h"
#include "runtime/time/DateTime.h"
#include "ui/hud/MainPanelMsg.h"
#include "ui/hud/MainUIExecutor.h"
#include "ui/hud/rewards/GetRewardUIExecutor.h"

namespace Marovia {

namespace mc = MaroviaCommon;
using Vosk::Send;

SignDayManager::~SignDayManager() = default;

MaroviaSaveModel* SignDayManager::GetSaveModel() const {
  return ThisScope() ? ThisScope()->Get<MaroviaSaveModel>(false) : nullptr;
}

AssetsManager* SignDayManager::GetAssetsManager() const {
  return ThisScope() ? ThisScope()->Get<AssetsManager>(false) : nullptr;
}

SignDaySaveData* SignDayManager::GetSignSaveData() {
  auto* save = GetSaveModel();
  if (!save || !save->SignDaySaveData) return nullptr;
  SignDaySaveData& data = *save->SignDaySaveData;
  // MinValue marks a record that has never been signed. The reset happens in memory on each read
  // until AddSignDay writes a real date.
  if (data.LastSignTime == sys::DateTime::MinValue()) {
    data.SignDayIndex = 0;
    data.WeekIndex = 0;
    data.CurShowConfigIndex = 0;
  }
  return &data;
}

bool SignDayManager::IsCanSign() const {
  auto* save = GetSaveModel();
  if (!save || !save->SignDaySaveData) return false;
  // Only the dates are compared, so a sign-in at 23:59 allows the next one a minute later.
  return save->SignDaySaveData->LastSignTime.Date() != TimeSystem::GetLocalTime().Date();
}

bool SignDayManager::IsArriveLimitLv() const {
  auto* save = GetSaveModel();
  auto* assets = GetAssetsManager();
  if (!save || !assets) return false;
  for (const auto& [level, row] : assets->GetMaroviaLvInfos()) {
    (void)level;
    // The first row with the flag decides and the loop ends there; later rows are not read. If no
    // row carries the flag the answer is false.
    if (row && row->signinUnlock) return save->GetLv() >= row->Level;
  }
  return false;
}

void SignDayManager::AddSignDay() {
  if (!IsCanSign()) return;
  SignDaySaveData* data = GetSignSaveData();
  if (!data) return;
  // From here on IsCanSign is false for the rest of the day, which is what stops a second sign-in.
  data->LastSignTime = TimeSystem::GetLocalTime().Date();
  data->SignDayIndex += 1;
  // Tracked before the week wraps, so the seventh day is reported as 7 and not as 0.
  if (auto* track = ThisScope() ? ThisScope()->Get<TrackManager>(false) : nullptr) track->SignDayNum(data->SignDayIndex);
  Send(ThisScope() ? ThisScope()->Get<MainUIExecutor>(false) : nullptr, MainPanelMsg::RefreshMission);
  // Signing at index 6 makes it 7, which wraps to day 0, adds one to the week count and selects
  // calendar 1. The save comes last so that it holds the wrapped values.
  if (data->SignDayIndex >= DaysPerWeek) {
    data->SignDayIndex = 0;
    data->WeekIndex += 1;
    data->CurShowConfigIndex = 1;
  }
  if (auto* save = GetSaveModel()) save->SaveSignDaySaveData();
}

const SignConfig* SignDayManager::GetSignConfigBySaveData() {
  SignDaySaveData* data = GetSignSaveData();
  auto* assets = GetAssetsManager();
  if (!data || !assets) return nullptr;
  const auto* row = assets->General()._signConfig.Find(data->CurShowConfigIndex);
  return row ? row->get() : nullptr;
}

const SignInfo* SignDayManager::GetBagGiftBySaveData() {
  SignDaySaveData* data = GetSignSaveData();
  return data ? GetBagGiftBySaveData(data->SignDayIndex) : nullptr;
}

// The index is checked against the calendar's own length, not DaysPerWeek, so a shorter calendar
// gives null for its absent days. The result points into the config row and is not the caller's to
// free.
const SignInfo* SignDayManager::GetBagGiftBySaveData(int32_t index) {
  const SignConfig* config = GetSignConfigBySaveData();
  if (!config || index < 0 || static_cast<size_t>(index) >= config->Infos.size()) return nullptr;
  return &config->Infos[static_cast<size_t>(index)];
}

// The day's entry holds only an id; the gifts themselves are in the bag stored under that id.
const GiftBag* SignDayManager::GetGiftBagByIndex(int32_t index) {
  const SignInfo* day = GetBagGiftBySaveData(index);
  auto* assets = GetAssetsManager();
  if (!day || !assets) return nullptr;
  const auto* bag = assets->General()._signGiftBags.Find(day->Id);
  return bag ? bag->get() : nullptr;
}

const std::vector<GiftSignInfo>* SignDayManager::GetGiftBagListInfo() {
  SignDaySaveData* data = GetSignSaveData();
  return data ? GetGiftBagListInfo(data->SignDayIndex) : nullptr;
}

const std::vector<GiftSignInfo>* SignDayManager::GetGiftBagListInfo(int32_t index) {
  const GiftBag* bag = GetGiftBagByIndex(index);
  return bag ? &bag->Infos : nullptr;
}

// SignDayIndex is the next day to sign, so once today is signed, today's card is the one before
// it. With SignDayIndex 3 and today signed, index 2 is OveredToday, 0 and 1 are Overed and 3 is
// Disable; if today is still open, 3 is Enable and 0 to 2 are Overed. Without a save, indexes from
// 0 up are Disable.
SignDayItemState SignDayManager::GetSignDayItemState(int32_t index) {
  SignDaySaveData* data = GetSignSaveData();
  const int32_t day = data ? data->SignDayIndex : 0;
  if (!IsCanSign()) {
    if (index == day - 1) return SignDayItemState::OveredToday;
    if (index < day - 1) return SignDayItemState::Overed;
    return SignDayItemState::Disable;
  }
  if (index == day) return SignDayItemState::Enable;
  if (index < day) return SignDayItemState::Overed;
  return SignDayItemState::Disable;
}

void SignDayManager::SentDownReward() {
  auto* save = GetSaveModel();
  SignDaySaveData* data = GetSignSaveData();
  if (!save || !data || !IsCanSign()) return;
  // Both lookups go by the current day index, so they must come before AddSignDay moves it. The
  // pointers still mean the signed day when today->Enable is read at the end.
  const SignInfo* today = GetBagGiftBySaveData();
  const std::vector<GiftSignInfo>* gifts = GetGiftBagListInfo();
  if (!gifts)
    engine::Debug::LogWarning("[SignIn] no gift for day " + std::to_string(data->SignDayIndex) + " of calendar " +
                              std::to_string(data->CurShowConfigIndex) + "; the day is signed without one");
  std::vector<std::shared_ptr<RewardInfo>> rewards;
  const auto reason = mc::AddPropertyType::SignDay;
  if (gifts) {
    for (const GiftSignInfo& gift : *gifts) {
      if (gift.num < 1) continue;
      switch (gift.Type) {
        case mc::GoodsType::coin: save->AddCoin(gift.num, reason, false, ""); break;
        case mc::GoodsType::diamond: save->AddDiamond(gift.num, reason, false, ""); break;
        case mc::GoodsType::Oil: save->AddOil(gift.num, reason, true, "", false); break;
        case mc::GoodsType::EmployeeCertificate: save->AddEmployeeCertificate(gift.num, reason, ""); break;
        case mc::GoodsType::MergeUnlockKey: save->AddMergeUnlockKey(gift.num, reason); break;
        case mc::GoodsType::Visitor: {
          auto roles = VisitorManager::I().ReplenishSpecialVisitorData({gift.Role}, false, false);
          if (auto* reveal = ThisScope() ? ThisScope()->Get<NewRolePanelExecutor>(false) : nullptr; reveal && roles)
            reveal->Show(sys::MakeArgs(NewRoleInfoListPtr(roles)));
          // The continue skips the push below: a visitor has its own reveal and is not listed in
          // the reward pop-up. Types without a case are neither granted nor listed.
          continue;
        }
        default: continue;
      }
      rewards.push_back(std::make_shared<RewardInfo>(gift.Type, gift.num));
    }
  }
  // Runs before the empty check, so a day with only a visitor or with no gifts is still recorded.
  AddSignDay();
  if (rewards.empty()) return;
  auto info = std::make_shared<GetRewardInfo>();
  info->RewardInfos = std::move(rewards);
  info->Type = mc::GetRewardPanelType::SignDay;
  info->CanWatchAD = today && today->Enable;
  if (auto* popUp = ThisScope() ? ThisScope()->Get<GetRewardUIExecutor>(false) : nullptr)
    AutoPopLayerManger::I().InsertPopDataAtFirst(popUp, sys::MakeArgs(info), true, false);
}

}  // namespace Marovia
