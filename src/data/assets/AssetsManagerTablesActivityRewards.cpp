// Parse steps of the general tables: leaderboard opponents, activity rewards and merge orders.
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

void AssetsManager::ParseLeaderboardAIConfig(const std::string& text) {
  constexpr const char* table = "LeaderboardAIConfig";
  LeaderboardAIConfigDic.Clear();
  for (auto& row : ReadRows<ma::LeaderboardAIConfig>(table, text)) {
    AddUnique(LeaderboardAIConfigDic, row->Type, row, table, "LeaderboardAIConfigDic");
  }
}

void AssetsManager::ParseAINames(const std::string& text) {
  constexpr const char* table = "AINames";
  AINameDic.Clear();
  for (auto& row : ReadRows<ma::LeaderboardAINameConfig>(table, text)) {
    AddUnique(AINameDic, row->Id, row, table, "AINameDic");
  }
}

void AssetsManager::ParseLeaderboardAIProLimit(const std::string& text) {
  constexpr const char* table = "LeaderboardAIProLimit";
  LeaderboardAIProLimits.clear();
  for (auto& row : ReadRows<ma::LeaderboardAIProLimitConfig>(table, text)) LeaderboardAIProLimits.push_back(*row);
}

void AssetsManager::ParseJigsawPuzzleCheckConfig(const std::string& text) {
  constexpr const char* table = "JigsawPuzzleCheckConfig";
  JigsawPuzzleCheckConfigDic.Clear();
  for (auto& row : ReadRows<ma::JigsawPuzzleCheckConfig>(table, text)) {
    AddUnique(JigsawPuzzleCheckConfigDic, row->Id, row, table, "JigsawPuzzleCheckConfigDic");
  }
}

void AssetsManager::ParseRankReward(const std::string& text) {
  constexpr const char* table = "RankReward";
  _leaderboardRankRewardDic.Clear();
  for (auto& row : ReadRows<ma::LeaderboardRankRewardConfig>(table, text)) {
    AddUnique(_leaderboardRankRewardDic, row->ID, row, table, "_leaderboardRankRewardDic");
  }
}

void AssetsManager::ParseOpenBoxReward(const std::string& text) {
  constexpr const char* table = "OpenBoxReward";
  OpenBoxRewards.Clear();
  for (auto& row : ReadRows<Marovia::OpenBoxReward>(table, text)) {
    AddUnique(OpenBoxRewards, row->ID, row, table, "OpenBoxRewards");
  }
}

void AssetsManager::ParseMergeReward(const std::string& text) {
  constexpr const char* table = "MergeReward";
  MergeRewardConfigs.Clear();
  for (auto& row : ReadRows<MergeRewardConfig>(table, text)) {
    AddUnique(MergeRewardConfigs, row->BuildId, row, table, "MergeRewardConfigs");
  }
}

void AssetsManager::ParseMergeOpenOrder(const std::string& text) {
  constexpr const char* table = "MergeOpenOrder";
  MergeOpenOrderConfigs.Clear();
  MergeOpenOrderBuilds.clear();
  for (auto& row : ReadRows<Marovia::MergeOpenOrder>(table, text)) {
    if (!AddUnique(MergeOpenOrderConfigs, row->BuildId, row, table, "MergeOpenOrderConfigs")) continue;
    MergeOpenOrderBuilds.push_back(row->BuildId);
  }
}

}  // namespace Marovia
