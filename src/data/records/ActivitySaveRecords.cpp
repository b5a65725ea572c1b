/*
 * Holds the rules behind the saved activity records: filling in missing chests, valuing and
 * ranking racers, measuring round times, and looking up jigsaw ids and fund rows. Times are worked
 * out from the stored dates and the local time on each call, so no counter has to run. A racer's
 * cash depends on its progress and place, so both must be set before SetCurEarnCash runs.
 */
#include "data/records/ActivitySaveRecords.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/time/TimeSystem.h"
#include "engine/random/Random.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

bool Holds(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Chests already stored keep their state: with 0 to 2 saved, the call adds 3 and 4 and returns
// true, and the next call returns false.
bool OpenGridActivityData::InitBoxes() {
  bool added = false;
  for (int32_t index = 0; index < BoxCount; ++index) {
    if (!OpenBoxState.ContainsKey(index)) {
      OpenBoxState.Set(index, BoxState::none);
      added = true;
    }
  }
  return added;
}

void LeaderboardPlayerData::Clear() {
  Ranking = 0;
  PointsRanking = 4;
  PreProgress = 0.0f;
  CurProgress = 0.0f;
  PreEarnCash = BigNum::Zero;
  CurEarnCash = BigNum::Zero;
}

void LeaderboardPlayerData::SetCurEarnCash(const BigNum& target) {
  float bonus = 0.0f;
  // No float lies between zero and denorm_min, so just an exact 1 counts as the finish. With a
  // target of 1000, place 0 and a drawn bonus of 0.09375 the cash is 1093; at progress 0.5 it is
  // 500. A finishing racer's bonus is drawn anew on each call.
  if (std::fabs(CurProgress - 1.0f) < std::numeric_limits<float>::denorm_min()) {
    switch (Ranking) {
      case 0: bonus = engine::Random::Range(0.07f, 0.12f); break;
      case 1: bonus = engine::Random::Range(0.04f, 0.07f); break;
      case 2: bonus = engine::Random::Range(0.02f, 0.04f); break;
      case 3: bonus = engine::Random::Range(0.005f, 0.02f); break;
      default: break;
    }
  }
  CurEarnCash = BigNum(std::floor(target.ToDouble() * static_cast<double>(CurProgress + bonus)), 0);
}

LeaderboardSaveData::LeaderboardSaveData()
    : PlayerData(std::make_shared<LeaderboardPlayerData>(mc::LeaderboardAIType::Player, 0)) {
  PlayerData->Ranking = 4;
  PlayerData->PointsRanking = 0;
}

sys::TimeSpan LeaderboardSaveData::NextRoundRemainingTime() const {
  // Zero here passes the <= 0 test of IsNextRoundPreviewExpired, while the zero of RemainingTimeTs
  // fails the < 0 test of IsExpired: without dates the pause is over but the round is not.
  if (!EndTime) return sys::TimeSpan::Zero();
  return EndTime->DateTime().AddSeconds(NextRoundCdTime) - TimeSystem::GetLocalTime();
}

sys::TimeSpan LeaderboardSaveData::RemainingTimeTs() const {
  if (!StartTime) return sys::TimeSpan::Zero();
  return StartTime->DateTime().AddSeconds(Duration) - TimeSystem::GetLocalTime();
}

float LeaderboardSaveData::TimeProgress() const {
  if (!StartTime || Duration == 0) return 0.0f;
  const double gone = (TimeSystem::GetLocalTime() - StartTime->DateTime()).TotalSeconds();
  return static_cast<float>(gone / Duration);
}

float LeaderboardSaveData::PointsProgress(int32_t targetPoints) const {
  if (targetPoints == 0) return 0.0f;
  return static_cast<float>(Points) / static_cast<float>(targetPoints);
}

float LeaderboardSaveData::PlayerCashProgress() const {
  const double target = TargetCash.ToDouble();
  if (!(target > 0.0)) return 0.0f;
  return static_cast<float>(std::clamp(EarnCash.ToDouble() / target, 0.0, 1.0));
}

void LeaderboardSaveData::CalcUserRank() {
  if (!PlayerData) return;
  // Reaching the cash target in time outranks the points and leaves PointsRanking as it was.
  if (!IsExpired() && IsReachTheTarget()) {
    PlayerData->Ranking = 0;
    return;
  }
  // The first range that fits wins. Min is included and Max is not, so 100 points miss 50 to 100
  // and fit 100 to 200. When none fits, both ranks stay.
  for (const auto& range : PointsInfos) {
    if (!range || !range->IsWithinRange(Points)) continue;
    PlayerData->Ranking = range->Rank;
    PlayerData->PointsRanking = range->Rank;
    return;
  }
}

bool JigsawPuzzleSaveData::IsFragmentCollect(int32_t fragmentID) const { return Holds(FragmentCollectIds, fragmentID); }

bool JigsawPuzzleSaveData::IsFragmentComplete(int32_t fragmentID) const {
  return Holds(FragmentCompleteIds, fragmentID);
}

bool JigsawPuzzleSaveData::IsRewardReceived(int32_t rewardID) const { return Holds(RewardIds, rewardID); }

void PassCardSaveData::Add(Marovia::PassCardType type, mc::CostType costType, int32_t giftId, bool isCanGet,
                           bool isGeted, int32_t lv) {
  auto row = std::make_shared<PassCardGetStateSaveData>();
  row->CostTCostType = costType;
  row->PassCardType = type;
  row->GiftBagId = giftId;
  row->isCanGet = isCanGet;
  row->isGeted = isGeted;
  row->Lv = lv;
  _passCardGiftData[type].push_back(std::move(row));
}

std::shared_ptr<PassCardGetStateSaveData> PassCardSaveData::GetItemData(Marovia::PassCardType type,
                                                                        int32_t index) const {
  const auto* rows = _passCardGiftData.Find(type);
  // The sign is tested before the cast, which would turn -1 into a huge index.
  if (!rows || index < 0 || static_cast<size_t>(index) >= rows->size()) return nullptr;
  return (*rows)[static_cast<size_t>(index)];
}

SYS_JSON_DEFINE(OpenGridActivityData)
SYS_JSON_DEFINE(BottleInfo)
SYS_JSON_DEFINE(BottleClickData)
SYS_JSON_DEFINE(PuzzleMatchData)
SYS_JSON_DEFINE(LeaderboardPlayerData)

}  // namespace Marovia
