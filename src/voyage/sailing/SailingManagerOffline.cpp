/*
 * Keeps what the offline assistants earn, as one in-memory entry per configured role type plus a
 * saved coin figure in the sailing record. OfflineRevenueDic builds the entries on first use and
 * the other methods reach them through it. ResetOfflineInfo sets the time worked,
 * AddOfflineRevenueCoin accumulates coins, and ClearOfflineRevenue zeroes an entry together with
 * its saved figure. The saved figures are a separate store, created on demand, and a change to
 * them is followed by SaveSailingData.
 */
#include "voyage/sailing/SailingManager.h"
#include "data/services/MainPanelMsg.h"
#include "framework/scope/Send.h"
#include "framework/ui/UIExecutor.h"
#include "voyage/sailing/SailingManagerParts.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/assets/OfferTables.h"
#include "data/profile/UserManager.h"
#include "data/assets/AssetsManager.h"
#include "data/save/MaroviaSaveModel.h"
#include "game/state/MaroviaManager.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/math/Math.h"
#include "voyage/offline/OfflineIAPManager.h"
#include "voyage/ports/PortCollectionManager.h"
#include "voyage/settle/SettleManager.h"
#include "common/records/ConfigRows.h"
#include "data/config/records/MiscConfigRecords.h"
#include "runtime/time/TimeSpan.h"

namespace Marovia {

// ---- offline assistants ----

sys::Dictionary<OfflineRoleType, std::shared_ptr<OfflineRevenueInfo>>& SailingManager::OfflineRevenueDic() {
  // The entries are filled in only when the dictionary is created, so assetsManager_ has to be set
  // before the first call; later calls do not add them.
  if (!offlineRevenueDic_) {
    offlineRevenueDic_ = std::make_unique<sys::Dictionary<OfflineRoleType, std::shared_ptr<OfflineRevenueInfo>>>();
    if (assetsManager_)
      for (const auto& [type, row] : assetsManager_->Offers().OfflineLvUpConfigs) {
        (void)row;
        offlineRevenueDic_->Set(type, std::make_shared<OfflineRevenueInfo>());
      }
  }
  return *offlineRevenueDic_;
}

bool SailingManager::HaveOfflineRevenue() {
  for (const auto& [type, info] : OfflineRevenueDic()) {
    (void)type;
    if (info && info->Coin > 0) return true;
  }
  return false;
}

void SailingManager::ResetOfflineInfo() {
  if (!assetsManager_ || !userManager_) return;
  auto& records = OfflineRevenueDic();
  const int64_t away = std::max<int64_t>(0, static_cast<int64_t>(userManager_->OfflineSeconds));
  for (const auto& [type, row] : assetsManager_->Offers().OfflineLvUpConfigs) {
    // Types for which IsNoAssistantId is false keep the time span they already have.
    if (!row || !OfflineIAPManager::I().IsNoAssistantId(type)) continue;
    auto* info = records.Find(type);
    if (!info || !*info) continue;
    // Duration is in minutes and caps the time worked: with a Duration of 120, an absence of 10000
    // seconds counts as 7200 and one of 3000 stays 3000.
    const int64_t worked = std::min<int64_t>(away, static_cast<int64_t>(row->Duration) * 60);
    (*info)->TimeSpan = sys::TimeSpan::FromSeconds(static_cast<double>(worked));
  }
}

void SailingManager::AddOfflineRevenueCoin(OfflineRoleType type, int32_t coin) {
  if (coin < 1 || !assetsManager_) return;
  const auto* row = assetsManager_->Offers().OfflineLvUpConfigs.Find(type);
  auto* info = OfflineRevenueDic().Find(type);
  if (!row || !*row || !info || !*info) return;
  // The fraction is dropped on each call: 15 coins at a coefficient of 0.5 add 7. The running
  // total stops at the int range instead of wrapping.
  const float scaled = static_cast<float>(coin) * (*row)->Coefficient;
  (*info)->Coin = SaturatingAdd((*info)->Coin, sys::TruncToInt32(scaled));
}

// Gives a visitor-based bonus and stores it as the type's last figure, replacing the old one; the
// in-memory Coin is not touched. It reads OfflineRevenueMin, so HandleSailingOfflineData has to
// have set that first.
int32_t SailingManager::BuyAssistantExtraCoin(OfflineRoleType offlineRoleType) {
  if (!saveModel_ || !assetsManager_) return 0;
  const auto* row = assetsManager_->Offers().OfflineLvUpConfigs.Find(offlineRoleType);
  const float capacity = static_cast<float>(MaroviaManager::I().GetTotalCapacity());
  const MaroviaLvInfo* lvInfo = saveModel_->CurLvInfo();
  int64_t sum = 0;
  // Without passenger places there is nothing to share out.
  if (row && *row && capacity > 0.0f && saveModel_->VisitorIdSaveData) {
    const float earning = lvInfo ? static_cast<float>(lvInfo->UnderlyingEarning) : 0.0f;
    // A blend of both times: a Duration of 60 and 100 minutes away give 12 + 70 = 82 minutes.
    const float minutes = static_cast<float>((*row)->Duration) * 0.2f + static_cast<float>(OfflineRevenueMin) * 0.7f;
    const auto ids = saveModel_->VisitorIdSaveData->AllIds;
    const size_t count = ids.size();
    for (size_t i = 0; i < count; ++i) {
      auto info = saveModel_->LoadVisitorInfo(ids[i]);
      if (!info) continue;
      const VisitorConfig* role = nullptr;
      // A visitor whose role type has no config row is skipped, so one stale save entry does not
      // cost the whole bonus.
      try {
        role = &assetsManager_->GetVisitorConfig(info->RoleType);
      } catch (const std::out_of_range&) {
        continue;
      }
      if (role->AdditionalBenefits == 0.0f) continue;
      // Truncation is per visitor. With an earning of 10, a capacity of 40 and 82 minutes, a
      // benefit of 1 is worth 20.5 and adds 20, so two such visitors add 40, not 41.
      sum += sys::TruncToInt32(role->AdditionalBenefits * (earning / capacity * minutes));
    }
  }
  const auto total = static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
  auto& sailing = Record();
  if (!sailing.LastRewardCoinDic) sailing.LastRewardCoinDic = std::make_shared<sys::Dictionary<OfflineRoleType, int32_t>>();
  sailing.LastRewardCoinDic->Set(offlineRoleType, total);
  saveModel_->SaveSailingData();
  return total;
}

// Null for a type without an entry. Otherwise the caller shares the live entry, so later changes
// here show through the pointer.
std::shared_ptr<OfflineRevenueInfo> SailingManager::QueryOfflineRevenue(OfflineRoleType type) {
  auto* info = OfflineRevenueDic().Find(type);
  return info ? *info : nullptr;
}

int32_t SailingManager::QueryLastOfflineCoin(OfflineRoleType type) const {
  if (!saveModel_ || !Record().LastRewardCoinDic) return 0;
  const int32_t* coin = Record().LastRewardCoinDic->Find(type);
  return coin ? *coin : 0;
}

void SailingManager::ClearLastOfflineCoin(OfflineRoleType type) {
  if (!saveModel_) return;
  auto& sailing = Record();
  if (!sailing.LastRewardCoinDic) sailing.LastRewardCoinDic = std::make_shared<sys::Dictionary<OfflineRoleType, int32_t>>();
  sailing.LastRewardCoinDic->Set(type, 0);
  saveModel_->SaveSailingData();
}

// Copies the in-memory coins into the saved figures in one go, with a single save at the end.
// Types that fail the IsNoAssistantId test keep their old figure.
void SailingManager::RecordAllLastOfflineCoin() {
  if (!saveModel_) return;
  auto& sailing = Record();
  if (!sailing.LastRewardCoinDic) sailing.LastRewardCoinDic = std::make_shared<sys::Dictionary<OfflineRoleType, int32_t>>();
  for (const auto& [type, info] : OfflineRevenueDic())
    if (info && OfflineIAPManager::I().IsNoAssistantId(type)) sailing.LastRewardCoinDic->Set(type, info->Coin);
  saveModel_->SaveSailingData();
}

void SailingManager::ClearOfflineRevenue(OfflineRoleType type) {
  if (auto* info = OfflineRevenueDic().Find(type); info && *info) {
    (*info)->Coin = 0;
    (*info)->ShowRedDot = false;
    (*info)->HaveReceived = true;
    (*info)->TimeSpan = sys::TimeSpan();
    ClearLastOfflineCoin(type);
  }
  // Sent even when the type has no entry, so the tips are redrawn either way.
  Send(mainUI_, MainPanelMsg::RefreshOfflineTipsUI);
}

}  // namespace Marovia
