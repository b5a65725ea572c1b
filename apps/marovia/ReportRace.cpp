/*
 * Follows one race record and prints its round, the player's place and its check passes by
 * comparing with the values kept from the last poll. A different record or start time begins a new
 * round, which resets the place, timer and pass count before they are compared, so the change of
 * round is not taken for a move or a pass.
 */
#include "ReportRace.h"

#include <cstdio>

#include "data/records/ActivitySaveRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"

namespace runner {

void RaceReport::Poll() {
  auto* save = save_.Get();
  const Marovia::LeaderboardSaveData* race = save ? save->LeaderboardSaveData.get() : nullptr;
  if (!race || !race->PlayerData) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  // The start's text is built only when the start itself (its ticks and kind) changed.
  const sys::DateTime at = race->StartTime ? race->StartTime->DateTime() : sys::DateTime();
  // The hadStart_ flag tells a missing start from one that equals the default date.
  const bool sameStart = race == record_ && (race->StartTime != nullptr) == hadStart_ && at.Ticks() == startTicks_ &&
                         at.Kind() == startKind_;
  hadStart_ = race->StartTime != nullptr;
  startTicks_ = at.Ticks();
  startKind_ = at.Kind();
  // Most frames see the same record and start: nothing is copied or built.
  std::string start;
  bool newRound = race != record_;
  if (newRound || !sameStart) {
    start = race->StartTime ? at.ToString() : std::string();
    newRound = newRound || start != start_;
  }
  if (newRound) {
    // Has to be worked out before record_ is set, as the test needs the old pointer.
    const bool first = record_ == nullptr || race != record_;
    record_ = race;
    start_ = std::move(start);
    place_ = race->PlayerData->Ranking;
    checkTimer_ = race->CheckTimer;
    passes_ = 0;
    // A round already running at launch is not a new one.
    if (!first && race->StartTime)
      std::printf("marovia: %.2f s race round: row %d, target %s, %d min\n", t, race->Round,
                  race->TargetCash.ToString().c_str(), race->Duration / 60);
    if (first && race->StartTime && race->Status == MaroviaCommon::LeaderboardStatus::Open)
      std::printf("marovia: %.2f s race round running: row %d, target %s\n", t, race->Round, race->TargetCash.ToString().c_str());
  }
  if (race->PlayerData->Ranking != place_) {
    std::printf("marovia: %.2f s race place: %d -> %d (earned %s, points %d)\n", t, place_, race->PlayerData->Ranking,
                race->EarnCash.ToString().c_str(), race->Points);
    place_ = race->PlayerData->Ranking;
  }
  // A timer that fell marks a pass: 4.98 and then 0.02 counts, while a dip within 0.001 is
  // ignored.
  if (race->CheckTimer + 1e-3f < checkTimer_) {
    ++passes_;
    std::string rivals;
    for (const auto& rival : race->AIDatas) {
      if (!rival) continue;
      // snprintf cuts an entry at 47 characters, which leaves room for the closing null.
      char one[48];
      std::snprintf(one, sizeof one, "%s%d:%.2f", rivals.empty() ? "" : " ", rival->Ranking, rival->CurProgress);
      rivals += one;
    }
    std::printf("marovia: %.2f s race pass %d: player place %d, progress %.2f; rivals %s\n", t, passes_,
                race->PlayerData->Ranking, race->PlayerData->CurProgress, rivals.c_str());
  }
  checkTimer_ = race->CheckTimer;
}

}  // namespace runner
