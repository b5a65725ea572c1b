/*
 * Reports a merge board by comparing it with what the last look kept: its text, reward states,
 * round and bonus. Poll keeps a subscription to the save model for goods gained, then lets the
 * gate decide whether Look runs. Look handles opening, changes and closing, and leaves reward
 * comparison to Claims, which also renews the kept reward values.
 */
#include "ReportMerge.h"

#include <cstdio>
#include <string>

#include "common/records/MergeRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "merge/BuildingMergeManager.h"
#include "merge/BuildingMergeUIExecutor.h"
#include "runtime/core/EnumNames.h"

namespace runner {

namespace {

// "energy 4, items 0:Merge1 3:Money2" (slot:kind and level).
std::string Board(const Marovia::BuildingMergeInfo& board) {
  std::string s = "energy " + std::to_string(board.mergeNum) + ", items";
  if (board.mergeDrop.Count() == 0) s += " none";
  for (const auto& [slot, item] : board.mergeDrop)
    s += " " + std::to_string(slot) + ":" + sys::EnumToString(item.MergeDragState) + std::to_string(item.mergeLv);
  return s;
}

}  // namespace

void MergeReport::Poll() {
  auto* save = save_.Get();
  if (!save || save_.drops() != drops_) listening_ = false;  // a new game scope: subscribe again
  drops_ = save_.drops();
  // This comes before the gate, so a new save model is subscribed to even while the gate is quiet.
  if (save && !listening_) {
    listening_ = true;
    // The callback reads open_ through this pointer, so the report must stay at its address as
    // long as the model can call it.
    bool* shown = &open_;
    save->ListenAddProperty({this, "MergeReport"}, [shown](Marovia::MaroviaSaveModel::PropertyType type, Marovia::MaroviaSaveModel::AddPropertyType reason,
                                                           int32_t amount, const std::string&) {
      if (!*shown) return;  // only what the board pays
      std::printf("marovia: %.2f s merge: +%d %s (%s)\n", engine::Time::unscaledTimeAsDouble(), amount,
                  sys::EnumToString(type).c_str(), sys::EnumToString(reason).c_str());
    });
  }
  if (gate_.Quiet()) return;
  Look();
  auto* panel = panel_.Get();
  gate_.Looked(open_ || (panel && panel->IsShown()));
}

// The board while its panel is open: its opening, each change of its items and each claim.
void MergeReport::Look() {
  auto* merge = merge_.Get();
  auto* panel = panel_.Get();
  const Marovia::BuildingMergeInfo* board = merge ? merge->BuildingMergeInfo : nullptr;
  const bool open = panel && panel->IsShown() && board;
  const double t = engine::Time::unscaledTimeAsDouble();
  if (!open) {
    // open_ still holds the last look's answer here, so this runs once per closing. Without a
    // board there is nothing to compare, and only the closing is printed.
    if (open_ && board) Claims(board);  // a claim that ends the round closes the board at once
    if (open_) std::printf("marovia: %.2f s merge: board closed\n", t);
    open_ = false;
    return;
  }
  const std::string now = Board(*board);
  if (!open_) {
    std::printf("marovia: %.2f s merge: board %d (%s) opened, round %d, earning bonus +%d%%, %s\n", t, board->BId,
                sys::EnumToString(board->BType).c_str(), board->mergeRound, board->CollectBuff, now.c_str());
    // The states found at opening become the starting point, so levels claimed earlier are not
    // printed as new.
    rewards_.clear();
    for (const auto& [level, state] : board->rewardDic) rewards_[level] = static_cast<int32_t>(state);
    round_ = board->mergeRound;
    buff_ = board->CollectBuff;
  } else {
    Claims(board);
    // Comparing the text catches energy and items together: "energy 4, items none" against "energy
    // 3, items 0:Merge1" prints one line.
    if (now != last_) std::printf("marovia: %.2f s merge: board %d %s\n", t, board->BId, now.c_str());
  }
  open_ = true;
  last_ = now;
}

// The argument must point to a BuildingMergeInfo; the cast below does not check it.
void MergeReport::Claims(const void* opened) {
  const auto& board = *static_cast<const Marovia::BuildingMergeInfo*>(opened);
  const double t = engine::Time::unscaledTimeAsDouble();
  const auto claimed = static_cast<int32_t>(MaroviaCommon::MergeRewardState::UnClaimable);
  // A round's last claim empties the table for the next round: what was still open then is
  // what that claim took.
  const bool ended = board.mergeRound != round_;
  // Say level 1 was claimed and level 2 open, and the round goes from 3 to 4 with an empty table:
  // level 2 is printed with the kept bonus, level 1 stays silent. A level missing while the round
  // stands is not taken as claimed.
  for (const auto& [level, was] : rewards_) {
    const auto* state = board.rewardDic.Find(level);
    const bool nowClaimed = state ? static_cast<int32_t>(*state) == claimed : ended;
    if (was != claimed && nowClaimed)
      std::printf("marovia: %.2f s merge: level %d claimed, earning bonus +%d%%\n", t, level, ended ? buff_ : board.CollectBuff);
  }
  if (ended) std::printf("marovia: %.2f s merge: board %d round %d ended\n", t, board.BId, round_);
  // Renewed only after the comparison, which needs the old round, bonus and states.
  round_ = board.mergeRound;
  buff_ = board.CollectBuff;
  rewards_.clear();
  for (const auto& [level, state] : board.rewardDic) rewards_[level] = static_cast<int32_t>(state);
}

}  // namespace runner
