/*
 * Prints how a dig board changes by comparing its data with the values kept from the last poll. On
 * an entry's first frame, given a grid, Remember takes those values silently, so earlier progress
 * is not reported as new. Poll then goes through cells, gems, level and chests in turn. The level
 * step and the chest step both need the old chest states, so these are replaced last.
 */
#include "ReportGridDig.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "activities/griddig/OpenGridActivityExecutor.h"
#include "activities/griddig/OpenGridManager.h"
#include "common/module/CommonModuleManager.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/records/ActivitySaveRecords.h"
#include "framework/scope/LifetimeScope.h"
#include "runtime/core/EnumNames.h"
#include "runtime/math/Math.h"

namespace runner {

namespace {

// A box without an entry gives -1 rather than being left out, so index i means the same box in two
// snapshots.
std::vector<int32_t> GridChestStates(const Marovia::OpenGridActivityData& grid) {
  std::vector<int32_t> states;
  for (int32_t i = 0; i < Marovia::OpenGridActivityData::BoxCount; ++i) {
    const Marovia::BoxState* s = grid.OpenBoxState.Find(i);
    states.push_back(s ? static_cast<int32_t>(*s) : -1);
  }
  return states;
}

// A gem is found once each cell it covers is dug: with cells 3 and 4 it is missing while only 3 is
// dug. The empty test is needed because all_of is true for an empty list.
std::vector<int32_t> GridFoundGems(const Marovia::OpenGridActivityData& grid) {
  std::vector<int32_t> found;
  for (size_t i = 0; i < grid.GemOccupyIndex.size(); ++i) {
    const auto& cells = grid.GemOccupyIndex[i];
    if (!cells.empty() && std::all_of(cells.begin(), cells.end(), [&](int32_t c) {
          return std::find(grid.EliminateGrid.begin(), grid.EliminateGrid.end(), c) != grid.EliminateGrid.end();
        }))
      found.push_back(static_cast<int32_t>(i));
  }
  return found;
}

}  // namespace

void GridDigReport::Remember(const Marovia::OpenGridActivityData& grid) {
  lv_ = grid.lv;
  maxLv_ = grid.isMaxLv;
  dug_ = grid.EliminateGrid.size();
  found_ = GridFoundGems(grid);
  chests_ = GridChestStates(grid);
}

void GridDigReport::Poll(Vosk::LifetimeScope* scope, Marovia::OpenGridActivityData* grid, double t, bool entered) {
  if (entered) {
    screenShown_ = false;
    // Done before the return below, so the starting values are taken even when there is no screen
    // executor yet.
    if (grid) Remember(*grid);
  }
  auto* screen = scope ? scope->Get<Marovia::OpenGridActivityExecutor>(false) : nullptr;
  if (!screen || !grid) return;
  if (screen->IsShown() && !screenShown_) {
    screenShown_ = true;
    std::printf("marovia: %.2f s activity screen: %s\n", t, screen->PanelName().c_str());
  }
  // The board of a completed level is cleared: its cells and gems start over.
  if (grid->EliminateGrid.size() < dug_) {
    // With 9 cells kept and 2 on the board now, counting restarts at 0 and both new cells are
    // printed.
    dug_ = 0;
    found_.clear();
  }
  for (; dug_ < grid->EliminateGrid.size(); ++dug_)
    std::printf("marovia: %.2f s grid: cell %d dug, %d shovels left\n", t, grid->EliminateGrid[dug_], grid->ShovelNum);
  for (int32_t gem : GridFoundGems(*grid))
    if (std::find(found_.begin(), found_.end(), gem) == found_.end()) {
      std::printf("marovia: %.2f s grid: gem %d found\n", t, gem);
      found_.push_back(gem);
    }
  const std::vector<int32_t> chests = GridChestStates(*grid);
  if (grid->lv != lv_ || grid->isMaxLv != maxLv_) {
    std::string unlocked;
    // Both sizes bound the loop because chests_ is empty until a first snapshot is taken.
    for (size_t i = 0; i < chests.size() && i < chests_.size(); ++i)
      if (chests[i] == static_cast<int32_t>(Marovia::BoxState::Unlock) && chests_[i] != chests[i])
        unlocked += " chest " + std::to_string(i) + " unlocked";
    if (grid->isMaxLv && !maxLv_)
      std::printf("marovia: %.2f s grid: level 5 completed, board closed,%s\n", t, unlocked.c_str());
    else
      std::printf("marovia: %.2f s grid: level %d,%s\n", t, grid->lv, unlocked.c_str());
    lv_ = grid->lv;
    maxLv_ = grid->isMaxLv;
  }
  auto* rules = scope->Get<Marovia::OpenGridManager>(false);
  auto* common = scope->Get<Marovia::CommonModuleManager>(true);
  for (size_t i = 0; i < chests.size() && i < chests_.size(); ++i) {
    if (chests[i] != static_cast<int32_t>(Marovia::BoxState::Claimed) || chests_[i] == chests[i]) continue;
    std::string paid;
    // Reward rows count from 1 and chests from 0, so chest 0 reads row 1. Without a row the line
    // is printed with no rewards.
    if (const Marovia::OpenBoxReward* row = rules ? rules->BoxReward(static_cast<int32_t>(i) + 1) : nullptr)
      for (const auto& info : row->Infos) {
        // Coin amounts go through GetRewardCoin; other goods, or coins without the common manager,
        // are cut to a whole number.
        const int32_t amount = info.GoodsType == MaroviaCommon::GoodsType::coin && common ? common->GetRewardCoin(info.GoodsValue)
                                                                                          : sys::TruncToInt32(info.GoodsValue);
        paid += " " + sys::EnumToString(info.GoodsType) + " " + std::to_string(amount);
      }
    std::printf("marovia: %.2f s grid: chest %zu opened:%s\n", t, i, paid.c_str());
  }
  chests_ = chests;
}

}  // namespace runner
