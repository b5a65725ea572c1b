/*
 * Turns the voyage's earnings into saved settlement figures and an in-memory display record.
 * AtPortSettle reads the sailing record, updates and saves the settle record, then passes the
 * total to FillPassengers, which spreads it over the star levels of those aboard. GetDisplayData
 * hands out that result, so it describes the current voyage only after AtPortSettle has run.
 */
#include "voyage/settle/SettleManager.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "common/records/ConfigRows.h"
#include "common/utils/Utils.h"
#include "data/assets/AssetsManager.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "data/services/MainPanelMsg.h"
#include "engine/random/Random.h"
#include "framework/scope/ILifeScope.h"
#include "people/visitors/VisitorManager.h"
#include "runtime/math/Math.h"
#include "store/offers/GiftManager.h"
#include "voyage/sailing/SailingManager.h"

namespace Marovia {

SettleManager::SettleManager() = default;
SettleManager::~SettleManager() = default;

void SettleManager::OnInit() {
  auto* scope = ThisScope();
  // Without a scope the pointers stay null, and AtPortSettle then returns without settling.
  if (!scope) return;
  saveModel_ = scope->Get<MaroviaSaveModel>(false);
  mainUI_ = MainPanelIn(scope);
  assetsManager_ = scope->Get<AssetsManager>(false);
  sailingManager_ = scope->Get<SailingManager>(false);
}

void SettleManager::AtPortSettle() {
  if (!saveModel_ || !saveModel_->SettleSaveData || !saveModel_->SailingSaveData) return;
  // FillPassengers only sets the levels it meets, so averages of the last voyage would otherwise
  // remain for levels no longer aboard.
  display_.Clear();
  auto& settle = *saveModel_->SettleSaveData;
  const auto& voyage = *saveModel_->SailingSaveData;
  settle.ConsumeEarning = voyage.ConsumeEarning;
  settle.RentEarning = voyage.RentEarning;
  // Very long voyages stop at the int range rather than wrap.
  const int64_t sum = static_cast<int64_t>(voyage.ConsumeEarning) + voyage.RentEarning;
  settle.TotalEarning = static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  auto& history = settle.TotalEarningHistoryList;
  history.push_back(settle.TotalEarning);
  // Added first, trimmed from the front afterwards: a sixth total pushes out the oldest, and a
  // longer saved list is cut to the last five too.
  if (history.size() > HistoryLength) history.erase(history.begin(), history.end() - HistoryLength);
  if (settle.TotalEarningHighRecord < settle.TotalEarning) settle.TotalEarningHighRecord = settle.TotalEarning;
  auto& gifts = GiftManager::I();
  // A gift without a state is set up before the fuel cost is paid into it.
  if (gifts.giftSaveData->giftState == ExternalGiftState::None) gifts.InitSavingGift();
  gifts.SavingGiftAddDiamond(voyage.OilCost);
  saveModel_->SaveSettleData();
  display_.TotalEarning = settle.TotalEarning;
  // The record was already raised above, so equality covers both beating and matching it: a total
  // of 500 against a record of 500 counts as new.
  display_.IsNewRecord = settle.TotalEarning == settle.TotalEarningHighRecord;
  FillPassengers(settle.TotalEarning);
}

// Shares the total by weight and keeps one average per level, using the weight of its first
// passenger. Example: a total of 900 with weights 1 and 1 at level 3 and 2.5 at level 5 gives a
// base of 200, so averages of 200 and 500.
void SettleManager::FillPassengers(int32_t total) {
  struct Level {
    int32_t level = 0;
    float weight = 1.0f;  // of the first passenger met with the level
    std::vector<mc::RoleType> roles;
  };
  std::vector<Level> levels;
  float weightSum = 0.0f;
  // Below level 0, so passengers without a star level can still be the highest group.
  int32_t highest = -1;
  for (const auto& info : VisitorManager::I().AllVisitorsList()) {
    if (!info || !assetsManager_) continue;
    const VisitorConfig* config = nullptr;
    try {
      config = &assetsManager_->GetVisitorConfig(info->RoleType);
    } catch (const std::out_of_range&) {
      continue;
    }
    const RoleCollectionConfig* role = assetsManager_->GetRoleCollectionConfig(info->RoleType);
    const int32_t level = role ? role->Level : 0;
    const float weight = std::max(1.0f, config->AdditionalBenefits);
    auto it = std::find_if(levels.begin(), levels.end(), [level](const Level& l) { return l.level == level; });
    if (it == levels.end()) {
      levels.push_back(Level{level, weight, {}});
      // The insertion may move the vector's storage, so the iterator is taken anew.
      it = levels.end() - 1;
    }
    it->roles.push_back(info->RoleType);
    weightSum += weight;
    highest = std::max(highest, level);
  }
  // Nobody aboard: no averages and no best passenger.
  if (levels.empty() || weightSum <= 0.0f) {
    display_.BestVisitorConfig = nullptr;
    display_.BestVisitorLv = 0;
    display_.BestVisitorEarning = BigNum::Zero;
    return;
  }
  const float base = static_cast<float>(total) / weightSum;
  for (auto& entry : levels) {
    const float value = base * entry.weight;
    display_.AverageInfoDic.Set(entry.level, BigNum(sys::TruncToInt32(value)));
    if (entry.level != highest) continue;
    int32_t best = sys::TruncToInt32(value);
    // With two or more passengers at the top level, the best one is shown 1.2 to 1.5 times the
    // average, so 600 to 750 for 500. A lone passenger keeps the average itself.
    if (entry.roles.size() >= 2) best = sys::TruncToInt32(value * engine::Random::Range(BestFactorMin, BestFactorMax));
    display_.BestVisitorEarning = BigNum(best);
    // Shuffled so that the front entry is a random pick among the top level.
    Utils::ListRandom(entry.roles);
    display_.BestVisitorConfig = &assetsManager_->GetVisitorConfig(entry.roles.front());
    display_.BestVisitorLv = highest;
  }
}

const SettleDisplayData& SettleManager::GetDisplayData() {
  if (saveModel_ && saveModel_->SettleSaveData) {
    saveModel_->SettleSaveData->PreEarning = saveModel_->SettleSaveData->TotalEarning;
    saveModel_->SaveSettleData();
  }
  // A reference to the member, so the next settlement changes what the caller holds.
  return display_;
}

}  // namespace Marovia
