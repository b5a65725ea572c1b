/*
 * Works out what the player's place in the current round pays, adds it to the balances when asked,
 * and moves a shown round on to its next status. The reward methods go from the ranking through
 * the round's config row to a list of RewardInfo, and the addRes flag decides whether balances
 * change on the way. They share the one race record held by the save model. HadReward pays only
 * while the round is WaitToEnd, so it has to run before CheckSetEnd changes that status.
 */
#include "activities/leaderboard/LeaderboardManager.h"

#include <cmath>

#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivitySaveModel.h"
#include "common/module/CommonModuleManager.h"
#include "common/records/ActivityRecords.h"
#include "common/records/ConfigRows.h"
#include "common/records/RewardRecords.h"
#include "common/time/TimeSystem.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "framework/scope/ILifeScope.h"
#include "runtime/math/Math.h"

namespace Marovia {

namespace {

using RaceGoods = MaroviaCommon::GoodsType;
constexpr auto RaceReason = MaroviaCommon::AddPropertyType::activity_rank;

}  // namespace

LeaderboardManager::~LeaderboardManager() = default;

// Without a scope the three pointers stay null, which is why the methods below test them before
// use.
void LeaderboardManager::OnInit() {
  if (Vosk::ILifeScope* s = ThisScope()) {
    _saveModel = s->Get<ActivitySaveModel>(false);
    _assetsManager = s->Get<ActivityAssetsManager>(false);
    _commonModule = s->Get<CommonModuleManager>(true);
  }
}

std::shared_ptr<LeaderboardSaveData> LeaderboardManager::LeaderboardSaveData() {
  return _saveModel ? _saveModel->LeaderboardSaveData() : nullptr;
}

bool LeaderboardManager::HadReward() {
  // Only a round whose result is being shown pays: a later showing of a paid round (still reached)
  // must not pay it again.
  auto race = LeaderboardSaveData();
  // The paying call stands last so that a failed status or target test stops it. Nothing here
  // changes the status, so a second call before CheckSetEnd would add the goods again.
  return race && race->Status == MaroviaCommon::LeaderboardStatus::WaitToEnd && race->IsReachTheTarget() &&
         !GetRewardInfos(true).empty();
}

LeaderboardManager::RewardList LeaderboardManager::GetRewardInfos(bool addRes) {
  RewardList list;
  auto race = LeaderboardSaveData();
  if (!race || !race->PlayerData) return list;
  if (const auto* info = GetRankRewardInfo(race->PlayerData->Ranking))
    CreateRewardInfo(list, info->GoodsType1, info->GoodsValue1, addRes);
  return list;
}

// Rankings count from 0 and index the row directly: with three infos, rankings 0 to 2 find a
// reward and 3 gives null. The pointer refers into the config row, so the caller must not free it.
const MaroviaActivity::LeaderboardRankRewardInfo* LeaderboardManager::GetRankRewardInfo(int32_t ranking) {
  auto race = LeaderboardSaveData();
  if (!race || !_assetsManager || ranking < 0) return nullptr;
  const auto* row = _assetsManager->GetLeaderboardRankRewardConfig(race->RoundId);
  if (!row || ranking >= static_cast<int32_t>(row->Infos.size())) return nullptr;
  return &row->Infos[static_cast<size_t>(ranking)];
}

void LeaderboardManager::CreateRewardInfo(RewardList& list, RaceGoods goodsType, float value, bool addRes) {
  // Written as a negation so that NaN is turned away along with zero and negative values; none of
  // them adds a list entry.
  if (!(value > 0.0f)) return;
  int32_t amount = 0;
  switch (goodsType) {
    case RaceGoods::coin: {
      // The coin reward follows the level at payment time.
      const MaroviaLvInfo* level = _commonModule ? _commonModule->CurLvInfo() : nullptr;
      // A basic reward of 125 with a value of 1.5 gives 187.5, floored to 187 coins. Without level
      // info the amount is 0.
      const double basic = level ? level->BasicReward : 0;
      amount = sys::TruncToInt32(std::floor(basic * static_cast<double>(value)));
      if (addRes && _commonModule) _commonModule->AddCoin(amount, RaceReason, true);
      break;
    }
    case RaceGoods::diamond:
      amount = sys::TruncToInt32(std::floor(value));
      if (addRes && _commonModule) _commonModule->AddDiamond(amount, RaceReason, true);
      break;
    case RaceGoods::Oil:
      amount = sys::TruncToInt32(std::floor(value));
      if (addRes && _commonModule) _commonModule->AddOil(amount, RaceReason, true);
      break;
    case RaceGoods::EmployeeCertificate:
      amount = sys::TruncToInt32(std::floor(value));
      if (addRes && _commonModule) _commonModule->AddEmployeeCertificate(amount, RaceReason);
      break;
    default: break;
  }
  list.push_back(std::make_shared<RewardInfo>(goodsType, amount));
}

void LeaderboardManager::SetPreData() {
  auto race = LeaderboardSaveData();
  if (!race) return;
  if (race->PlayerData) race->PlayerData->SetPreData();
  for (const auto& rival : race->AIDatas)
    if (rival) rival->SetPreData();
  SaveData();
}

void LeaderboardManager::SaveData() {
  if (_saveModel) _saveModel->SaveLeaderboardData();
}

// Before expiry only a reached target counts; after it, a place inside the reward row does. With
// three infos an expired round gives true for ranking 2 and false for ranking 3.
bool LeaderboardManager::IsNeedWaitAnimEnd() {
  auto race = LeaderboardSaveData();
  if (!race || !race->PlayerData) return false;
  if (!race->IsExpired()) return race->IsReachTheTarget();
  const auto* row = _assetsManager ? _assetsManager->GetLeaderboardRankRewardConfig(race->RoundId) : nullptr;
  return row && race->PlayerData->Ranking < static_cast<int32_t>(row->Infos.size());
}

// The status test lets a round through once: it leaves as WaitToPreview, so a repeated call does
// nothing, and a round still Open is left alone.
void LeaderboardManager::CheckSetEnd() {
  auto race = LeaderboardSaveData();
  if (!race || race->Status != MaroviaCommon::LeaderboardStatus::WaitToEnd) return;
  race->Status = MaroviaCommon::LeaderboardStatus::WaitToPreview;
  // The end time is the moment of this call, not the moment the race was won or ran out.
  race->EndTime = std::make_shared<Vosk::DateTimeEx>(TimeSystem::GetLocalTime());
  SaveData();
  if (_commonModule) {
    if (auto entry = _commonModule->GetActivityDetailSaveData(MaroviaCommon::ActivityId::Leaderboard)) {
      entry->HadOpenPage = false;
      _commonModule->SaveActivityCarouselData();
    }
  }
  // The report counts from 1: round 0 with ranking 2 goes out as 1 and 3. A place of 0 means there
  // was no player data.
  if (_saveModel)
    _saveModel->LeaderboardPassTheLevelTrack(race->Round + 1, race->PlayerData ? race->PlayerData->Ranking + 1 : 0);
}

}  // namespace Marovia
