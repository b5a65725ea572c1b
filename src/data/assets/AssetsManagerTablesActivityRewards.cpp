// Parse steps of the general tables: leaderboard opponents, activity rewards and merge orders.
#include "data/assets/ActivityTables.h"
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/MergeTables.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

// Turns the text of the leaderboard, activity reward and merge tables into lookup structures, one
// table per call. A step empties its target, lets ReadRows turn the text into rows, and files them
// under their key with AddUnique, so a second parse replaces the former content instead of adding
// to it. No step here reads what another one wrote, so their order among themselves does not
// matter. The pro limits have no key and form a plain list, while the merge open order keeps an id
// list beside its dictionary.
void AssetsManager::ParseLeaderboardAIConfig(const std::string& text) {
  constexpr const char* table = "LeaderboardAIConfig";
  Activities().LeaderboardAIConfigDic.Clear();
  for (auto& row : ReadRows<ma::LeaderboardAIConfig>(table, text)) {
    AddUnique(Activities().LeaderboardAIConfigDic, row->Type, row, table, "LeaderboardAIConfigDic");
  }
}

void AssetsManager::ParseAINames(const std::string& text) {
  constexpr const char* table = "AINames";
  Activities().AINameDic.Clear();
  for (auto& row : ReadRows<ma::LeaderboardAINameConfig>(table, text)) {
    AddUnique(Activities().AINameDic, row->Id, row, table, "AINameDic");
  }
}

void AssetsManager::ParseLeaderboardAIProLimit(const std::string& text) {
  constexpr const char* table = "LeaderboardAIProLimit";
  Activities().LeaderboardAIProLimits.clear();
  // Copies the row values in table order. There is no key to check, so a repeated row is stored
  // twice.
  for (auto& row : ReadRows<ma::LeaderboardAIProLimitConfig>(table, text)) Activities().LeaderboardAIProLimits.push_back(*row);
}

void AssetsManager::ParseJigsawPuzzleCheckConfig(const std::string& text) {
  constexpr const char* table = "JigsawPuzzleCheckConfig";
  Activities().JigsawPuzzleCheckConfigDic.Clear();
  for (auto& row : ReadRows<ma::JigsawPuzzleCheckConfig>(table, text)) {
    AddUnique(Activities().JigsawPuzzleCheckConfigDic, row->Id, row, table, "JigsawPuzzleCheckConfigDic");
  }
}

void AssetsManager::ParseRankReward(const std::string& text) {
  constexpr const char* table = "RankReward";
  Activities()._leaderboardRankRewardDic.Clear();
  for (auto& row : ReadRows<ma::LeaderboardRankRewardConfig>(table, text)) {
    AddUnique(Activities()._leaderboardRankRewardDic, row->ID, row, table, "_leaderboardRankRewardDic");
  }
}

void AssetsManager::ParseOpenBoxReward(const std::string& text) {
  constexpr const char* table = "OpenBoxReward";
  Merge().OpenBoxRewards.Clear();
  for (auto& row : ReadRows<Marovia::OpenBoxReward>(table, text)) {
    AddUnique(Merge().OpenBoxRewards, row->ID, row, table, "OpenBoxRewards");
  }
}

void AssetsManager::ParseMergeReward(const std::string& text) {
  constexpr const char* table = "MergeReward";
  Merge().MergeRewardConfigs.Clear();
  for (auto& row : ReadRows<MergeRewardConfig>(table, text)) {
    AddUnique(Merge().MergeRewardConfigs, row->BuildId, row, table, "MergeRewardConfigs");
  }
}

void AssetsManager::ParseMergeOpenOrder(const std::string& text) {
  constexpr const char* table = "MergeOpenOrder";
  Merge().MergeOpenOrderConfigs.Clear();
  // Emptied together with the dictionary, because the list and the dictionary describe the same
  // rows.
  Merge().MergeOpenOrderBuilds.clear();
  for (auto& row : ReadRows<Marovia::MergeOpenOrder>(table, text)) {
    // A refused row has to skip the push below; that keeps the list free of repeats and in table
    // order. Rows with the BuildIds a, b, a leave the list a, b.
    if (!AddUnique(Merge().MergeOpenOrderConfigs, row->BuildId, row, table, "MergeOpenOrderConfigs")) continue;
    Merge().MergeOpenOrderBuilds.push_back(row->BuildId);
  }
}

}  // namespace Marovia
