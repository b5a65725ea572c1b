#include "data/config/PassCacheData.h"

#include "engine/core/Debug.h"

namespace Marovia {

EDPassCardConfigCacheData::EDPassCardConfigCacheData(const EDPassCardConfig& config)
    : SeasonId(config.SeasonId),
      EDPassCardType(config.EDPassCardType),
      CostType(config.CostType),
      InappId(config.InappId),
      Off(config.Off),
      Value(config.Value),
      Price(config.Price) {
  for (const auto& info : config.RewardConfigInfos) {
    if (RewardConfigInfos.ContainsKey(info.Level)) {
      engine::Debug::LogError("LoadJsonFile RewardConfigInfos.ContainsKey(rewardConfigInfo.Level)  Level = " +
                              std::to_string(info.Level));
      break;
    }
    RewardConfigInfos.Add(info.Level, info);
  }
}

void TimePassCardCacheConfig::InitLinkedListRewardInfos(const std::vector<TimePassCardRewardInfo>& infos) {
  DayLinkedListRewardInfos = std::make_shared<DoublyLinkedList<TimePassCardRewardInfo>>();
  for (const auto& info : infos) DayLinkedListRewardInfos->Append(info, info.GiftBagId);
}

void PassSeasonCacheData::InitList(const std::vector<PassSeasonInfo>& infos) {
  PassSeasonsDoublyLinkedList = std::make_shared<DoublyLinkedList<PassSeasonInfo>>();
  for (const auto& info : infos) PassSeasonsDoublyLinkedList->Append(info, info.SeasonId);
}

}  // namespace Marovia
