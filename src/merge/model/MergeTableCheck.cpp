/*
 * Checks the loaded merge tables against one board and stops at the first mismatch, which it
 * returns as text. BoardError works from the level rewards to the item rows and then to the
 * special-item chains, and the steps build on each other: the top level read from the rewards sets
 * how many item rows there must be.
 */
#include "merge/model/MergeTableCheck.h"

#include <algorithm>
#include <utility>

#include "data/assets/AssetsManager.h"
#include "data/assets/MergeTables.h"

namespace Marovia {

namespace {

// Levels 1 to the highest one, each once, as a chain must hold them.
std::string ChainError(const sys::Dictionary<int32_t, MergeExtraRewardInfo>* chain, const char* name) {
  // A chain that is not loaded passes, and so does an empty one, as top stays 0. With levels 1, 2
  // and 4, top is 4 and level 3 is reported.
  if (!chain) return {};
  int32_t top = 0;
  for (const auto& [level, info] : *chain) top = std::max(top, level);
  for (int32_t level = 1; level <= top; ++level) {
    if (!chain->ContainsKey(level)) return std::string("the ") + name + " chain has no level " + std::to_string(level);
  }
  return {};
}

}  // namespace

std::string MergeTableCheck::BoardError(const AssetsManager& assets, int32_t bId) {
  const std::string board = "board " + std::to_string(bId) + ": ";
  const auto* reward = assets.Merge().MergeRewardConfigs.Find(bId);
  if (!reward || !*reward) return board + "no MergeReward row";
  if (!assets.Merge().MergeOpenOrderConfigs.ContainsKey(bId)) return board + "no MergeOpenOrder row";
  const auto& levels = (*reward)->Infos;
  if (levels.empty()) return board + "the MergeReward row has no levels";
  for (size_t i = 0; i < levels.size(); ++i) {
    // Index 0 must hold OrderId 2 and index 3 OrderId 5. This order is also what makes the last
    // entry the top level further down.
    const int32_t expected = static_cast<int32_t>(i) + 2;
    if (levels[i].OrderId != expected)
      return board + "MergeReward level " + std::to_string(i + 1) + " has OrderId " + std::to_string(levels[i].OrderId) +
             " instead of " + std::to_string(expected);
  }
  const int32_t maxLv = levels.back().OrderId;
  if (!assets.Merge().MergeConfig || !assets.Merge().MergeConfig->ContainsKey(bId)) return board + "no MergeConfig row";
  const auto* items = assets.Merge().MergeConfigInfo.get();
  // The item rows are read without bId, so this board's rows must be loaded beforehand. Nine level
  // rewards end at OrderId 10 and call for exactly ten rows.
  if (!items || static_cast<int32_t>(items->Count()) != maxLv)
    return board + "MergeConfig has " + std::to_string(items ? items->Count() : 0) + " item rows for " +
           std::to_string(maxLv) + " levels";
  // With the count already equal to maxLv, finding each level here also proves that no row lies
  // outside 1 to maxLv.
  for (int32_t level = 1; level <= maxLv; ++level) {
    const MergeConfigInfo* item = items->Find(level);
    if (!item) return board + "MergeConfig has no ItemId " + std::to_string(level);
    if (item->BoxProbability > 0 && item->BoxRewardInfos.empty())
      return board + "MergeConfig ItemId " + std::to_string(level) + " drops boxes with nothing in them";
  }
  for (const auto& [chain, name] : {std::pair{assets.Merge().MergeExtraRewardInfo.get(), "coin"},
                                    std::pair{assets.Merge().MergeDiamondRewardInfo.get(), "diamond"},
                                    std::pair{assets.Merge().MergeBoxRewardInfo.get(), "box"},
                                    std::pair{assets.Merge().MergeSocksRewardInfo.get(), "stocking"},
                                    std::pair{assets.Merge().MergeUnlockKeyInfo.get(), "key"}}) {
    if (std::string error = ChainError(chain, name); !error.empty()) return board + error;
  }
  return {};
}

}  // namespace Marovia
