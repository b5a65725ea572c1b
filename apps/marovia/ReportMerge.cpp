#include "ReportMerge.h"

#include <cstdio>
#include <string>

#include "common/records/MergeRecords.h"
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
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* merge = game ? game->Get<Marovia::BuildingMergeManager>(false) : nullptr;
  auto* panel = game ? game->Get<Marovia::BuildingMergeUIExecutor>(false) : nullptr;
  const Marovia::BuildingMergeInfo* board = merge ? merge->BuildingMergeInfo : nullptr;
  const bool open = panel && panel->IsShown() && board;
  const double t = engine::Time::unscaledTimeAsDouble();
  if (!open) {
    if (open_) std::printf("marovia: %.2f s merge: board closed\n", t);
    open_ = false;
    return;
  }
  const std::string now = Board(*board);
  if (!open_) {
    std::printf("marovia: %.2f s merge: board %d (%s) opened, round %d, %s\n", t, board->BId,
                sys::EnumToString(board->BType).c_str(), board->mergeRound, now.c_str());
  } else if (now != last_) {
    std::printf("marovia: %.2f s merge: board %d %s\n", t, board->BId, now.c_str());
  }
  open_ = true;
  last_ = now;
}

}  // namespace runner
