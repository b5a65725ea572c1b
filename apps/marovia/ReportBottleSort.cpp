/*
 * Reports the bottle sort by comparing the save's puzzle record with the counts of the last poll.
 * The first poll that finds the record, or finds another record object, only stores a baseline;
 * later polls print newly judged rows, then levels passed, then a changed bottle count. Leaving
 * the activity clears the baseline and the screen flag, so the next visit starts afresh.
 */
#include "ReportBottleSort.h"

#include <cstdio>

#include "activities/bottlesort/PuzzleMatchConfigs.h"
#include "activities/bottlesort/PuzzleMatchUIExecutor.h"
#include "activities/module/ActivityAssetsManager.h"
#include "activities/module/ActivityModule.h"
#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScope.h"
#include "runtime/core/EnumNames.h"
#include "runtime/text/Formatter.h"

namespace runner {

namespace {

// "1, 4" of the 1-based slots of `row` in state `state`, "none" when there is none.
std::string BottleSortSlots(const Marovia::BottleRow& row, Marovia::BottleState state) {
  std::string out;
  int32_t slot = 0;
  for (const auto& [key, info] : row) {
    // The slot number advances before the checks, so a null or non-matching entry still takes its
    // place: a row whose first and last of four slots match gives "1, 4".
    ++slot;
    if (!info || info->BottleState != state) continue;
    if (!out.empty()) out += ", ";
    out += std::to_string(slot);
  }
  return out.empty() ? "none" : out;
}

}  // namespace

void BottleSortReport::Poll() {
  Marovia::ActivityModule* module = module_.Get();
  Vosk::LifetimeScope* scope = module ? module->lifetimeScope() : nullptr;
  // The scope is tested first: it is null when there is no module, which keeps the read of
  // ActivityId behind a valid pointer.
  if (!scope || module->ActivityId != MaroviaCommon::ActivityId::PuzzleMatch) {
    watching_ = false;
    screenShown_ = false;
    return;
  }
  const double t = engine::Time::unscaledTimeAsDouble();
  if (auto* screen = scope->Get<Marovia::PuzzleMatchUIExecutor>(false); screen && screen->IsShown() && !screenShown_) {
    screenShown_ = true;
    std::printf("marovia: %.2f s activity screen: %s\n", t, screen->PanelName().c_str());
  }
  auto* save = save_.Get();
  const Marovia::PuzzleMatchData* record = save ? save->PuzzleMatchData.get() : nullptr;
  if (!record) return;
  // What the record already holds is taken over silently, so rows, levels and bottles from before
  // this visit print nothing.
  if (!watching_ || record != record_) {
    watching_ = true;
    record_ = record;
    judged_ = record->SortList.size();
    lv_ = record->lv;
    bottles_ = record->BottleNum;
    return;
  }
  auto* assets = scope->Get<Marovia::ActivityAssetsManager>(false);
  // judged_ is the index of the first row not yet printed, so several rows judged between two
  // polls each get their line.
  for (; judged_ < record->SortList.size(); ++judged_) {
    const auto& row = record->SortList[judged_];
    std::printf("marovia: %.2f s bottle sort: level %d row judged: right %s, wrong %s\n", t, record->lv,
                BottleSortSlots(row, Marovia::BottleState::Right).c_str(),
                BottleSortSlots(row, Marovia::BottleState::Mistake).c_str());
  }
  // A new level starts its rows over.
  if (record->SortList.size() < judged_) judged_ = record->SortList.size();
  // Each level passed since the last poll gets its lines: going from 3 to 4 reports level 3, and
  // if its config has five slots, "1, 2, 3, 4, 5" as right. The config is found under the old
  // level number, before lv_ moves on.
  for (; lv_ < record->lv; ++lv_) {
    // The winning row is not kept: every slot of the level was right.
    const auto* level = assets && assets->PuzzleMatchDic ? assets->PuzzleMatchDic->Find(lv_) : nullptr;
    std::string slots;
    // Find's result and the entry it points to are both tested; if either is null, slots stays
    // empty.
    for (size_t i = 1; level && *level && i <= (*level)->Infos.size(); ++i) slots += (i > 1 ? ", " : "") + std::to_string(i);
    std::printf("marovia: %.2f s bottle sort: level %d row judged: right %s, wrong none\n", t, lv_, slots.c_str());
    std::string rewards;
    const auto* row = assets && assets->PuzzleMatchRewardDic ? assets->PuzzleMatchRewardDic->Find(lv_) : nullptr;
    if (row && *row)
      for (const auto& info : (*row)->Infos) {
        if (!rewards.empty()) rewards += ", ";
        rewards += sys::EnumToString(info.GoodsType) + " " + sys::Format("{0}", info.GoodsValue);
      }
    std::printf("marovia: %.2f s bottle sort: level %d won, rewards %s\n", t, lv_, rewards.empty() ? "none" : rewards.c_str());
  }
  // A change in either direction prints, with the new count and not the difference.
  if (record->BottleNum != bottles_) {
    bottles_ = record->BottleNum;
    std::printf("marovia: %.2f s bottle sort: %d bottles left\n", t, bottles_);
  }
}

}  // namespace runner
