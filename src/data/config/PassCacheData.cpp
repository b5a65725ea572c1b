/*
 * Turns pass table rows into the forms the pass features look up. A card's rewards go into a
 * dictionary by level, filtered through the kind check, while day gifts and seasons go into linked
 * lists keyed by id. The card is complete once constructed, but the two list holders have a null
 * list until their init method runs.
 */
#include "data/config/PassCacheData.h"

#include "engine/core/Debug.h"

namespace Marovia {

bool IsLevelPassRewardKind(mc::GoodsType type) {
  using G = mc::GoodsType;
  // A kind not listed here falls to the default, so a new one must be added before its rewards
  // survive the card constructor.
  switch (type) {
    case G::None: case G::coin: case G::diamond: case G::Oil: case G::loveHeart: case G::Exp:
    case G::EmployeeCertificate: case G::Gift: case G::DIYShin: case G::Visitor: case G::Invest:
    case G::RoleShred: case G::EdPassCardExp: case G::Skin: case G::MergeProp: case G::GridProp:
    case G::BottleProp: case G::JigsawPuzzleProp: case G::TempRoleShred: case G::PortBuilding:
      return true;
    default:
      return false;
  }
}

EDPassCardConfigCacheData::EDPassCardConfigCacheData(const EDPassCardConfig& config)
    : SeasonId(config.SeasonId),
      EDPassCardType(config.EDPassCardType),
      CostType(config.CostType),
      InappId(config.InappId),
      Off(config.Off),
      Value(config.Value),
      Price(config.Price) {
  for (const auto& info : config.RewardConfigInfos) {
    // The first row of a level wins: levels 1, 2, 2, 3 leave 1 and the first 2, and level 3 is
    // never reached.
    if (RewardConfigInfos.ContainsKey(info.Level)) {
      engine::Debug::LogError("LoadJsonFile RewardConfigInfos.ContainsKey(rewardConfigInfo.Level)  Level = " +
                              std::to_string(info.Level));
      break;
    }
    // Works on a copy because the source row is const; the level's other fields are kept as they
    // are.
    Marovia::RewardConfigInfos kept = info;
    kept.RewardInfo.clear();
    for (const RewardConfigInfo& reward : info.RewardInfo) {
      if (IsLevelPassRewardKind(reward.Type)) {
        kept.RewardInfo.push_back(reward);
        continue;
      }
      engine::Debug::LogError("EDPassCardConfig: season " + std::to_string(config.SeasonId) + " level " +
                              std::to_string(info.Level) + " has a reward of unknown kind " +
                              std::to_string(static_cast<int32_t>(reward.Type)) + "; it is left out");
    }
    // A level is added even when its rewards were all left out, so looking it up finds an empty
    // list.
    RewardConfigInfos.Add(info.Level, std::move(kept));
  }
}

void TimePassCardCacheConfig::InitLinkedListRewardInfos(const std::vector<TimePassCardRewardInfo>& infos) {
  // A fresh list replaces the old one, so calling this again does not append duplicates.
  DayLinkedListRewardInfos = std::make_shared<DoublyLinkedList<TimePassCardRewardInfo>>();
  for (const auto& info : infos) DayLinkedListRewardInfos->Append(info, info.GiftBagId);
}

void PassSeasonCacheData::InitList(const std::vector<PassSeasonInfo>& infos) {
  PassSeasonsDoublyLinkedList = std::make_shared<DoublyLinkedList<PassSeasonInfo>>();
  for (const auto& info : infos) PassSeasonsDoublyLinkedList->Append(info, info.SeasonId);
}

}  // namespace Marovia
