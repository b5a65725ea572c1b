// Parse steps of the general tables: limited-time activities, jigsaw puzzles and merge events.
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

void AssetsManager::ParseRankConfig(const std::string& text) {
  constexpr const char* table = "RankConfig";
  LeaderboardRankConfigs.clear();
  for (auto& row : ReadRows<mc::LeaderboardRankConfig>(table, text)) LeaderboardRankConfigs.push_back(*row);
}

void AssetsManager::ParseActivityCarouselConfig(const std::string& text) {
  constexpr const char* table = "ActivityCarouselConfig";
  ActivityCarouselConfigDic.Clear();
  ActivityCarouselInfoDic.Clear();
  ActivityGroupIdDic.Clear();
  for (auto& row : ReadRows<ActivityCarouselConfig>(table, text)) {
    if (!AddUnique(ActivityCarouselConfigDic, row->GroupId, row, table, "ActivityCarouselConfigDic")) continue;
    for (const auto& info : row->Activities) {
      if (!info) continue;
      if (!AddUnique(ActivityCarouselInfoDic, info->Id, info, table, "ActivityCarouselInfoDic")) continue;
      ActivityGroupIdDic.Add(info->Id, row->GroupId);
    }
  }
}

void AssetsManager::ParseJigsawPuzzleRewardConfig(const std::string& text) {
  constexpr const char* table = "JigsawPuzzleRewardConfig";
  JigsawPuzzleRewardConfigDic.Clear();
  for (auto& row : ReadRows<ma::JigsawPuzzleRewardConfig>(table, text)) {
    AddUnique(JigsawPuzzleRewardConfigDic, row->Id, row, table, "JigsawPuzzleRewardConfigDic");
  }
}

void AssetsManager::ParseJigsawPuzzleEventConfig(const std::string& text) {
  constexpr const char* table = "JigsawPuzzleEventConfig";
  JigsawPuzzleEventConfigDic.Clear();
  TotalJigsawPuzzleFragmentCount = 0;
  for (auto& row : ReadRows<JigsawPuzzleEventConfig>(table, text)) {
    if (!AddUnique(JigsawPuzzleEventConfigDic, row->Id, row, table, "JigsawPuzzleEventConfigDic")) continue;
    TotalJigsawPuzzleFragmentCount += static_cast<int32_t>(row->Infos.size());
  }
}

void AssetsManager::ParseActivityEventControl(const std::string& text) {
  constexpr const char* table = "ActivityEventControl";
  ActivityEventControlDic.Clear();
  for (auto& row : ReadRows<ActivityEventControl>(table, text)) {
    AddUnique(ActivityEventControlDic, row->ActivityId, row, table, "ActivityEventControlDic");
  }
}

void AssetsManager::ParseActivityEventConfig(const std::string& text) {
  constexpr const char* table = "ActivityEventConfig";
  ActivityPropConfigDic.Clear();
  for (auto& row : ReadRows<ActivityPropConfig>(table, text)) {
    AddUnique(ActivityPropConfigDic, row->ActivityId, row, table, "ActivityPropConfigDic");
  }
}

void AssetsManager::ParseMergeEventConfig(const std::string& text) {
  constexpr const char* table = "MergeEventConfig";
  _mergeEventConfigDic.Clear();
  for (auto& row : ReadRows<MergeEventConfig>(table, text)) {
    AddUnique(_mergeEventConfigDic, row->BuildId, row, table, "_mergeEventConfigDic");
  }
}

}  // namespace Marovia
