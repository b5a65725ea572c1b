#include "data/records/ActivitySaveRecords.h"

#include <algorithm>

#include "common/time/TimeSystem.h"
#include "runtime/json/JsonConvert.h"

namespace Marovia {

namespace {

bool Holds(const std::vector<int32_t>& list, int32_t value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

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

LeaderboardSaveData::LeaderboardSaveData()
    : PlayerData(std::make_shared<LeaderboardPlayerData>(mc::LeaderboardAIType::Player, 0)) {
  PlayerData->Ranking = 4;
  PlayerData->PointsRanking = 0;
}

sys::TimeSpan LeaderboardSaveData::NextRoundRemainingTime() const {
  if (!EndTime) return sys::TimeSpan::Zero();
  return EndTime->DateTime().AddSeconds(NextRoundCdTime) - TimeSystem::GetLocalTime();
}

sys::TimeSpan LeaderboardSaveData::RemainingTimeTs() const {
  if (!StartTime) return sys::TimeSpan::Zero();
  return StartTime->DateTime().AddSeconds(Duration) - TimeSystem::GetLocalTime();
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
  if (!rows || index < 0 || static_cast<size_t>(index) >= rows->size()) return nullptr;
  return (*rows)[static_cast<size_t>(index)];
}

SYS_JSON_DEFINE(OpenGridActivityData)
SYS_JSON_DEFINE(BottleInfo)
SYS_JSON_DEFINE(BottleClickData)
SYS_JSON_DEFINE(PuzzleMatchData)
SYS_JSON_DEFINE(LeaderboardPlayerData)

}  // namespace Marovia
