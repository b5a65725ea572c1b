/*
 * Reports two seasonal passes by comparing a fresh snapshot of each with the one kept from the
 * previous look. Poll limits the looks to one per half second, fills a snapshot per pass and hands
 * it to Print, which writes the differences and then stores the new values. The reward counts are
 * the costly part, so they are recounted only when Due says so and are otherwise copied from the
 * kept snapshot.
 */
#include "ReportSeasonalPasses.h"

#include <cstdio>

#include "FrameGuard.h"
#include "engine/core/Time.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/pass/TimePassCardModelManager.h"

namespace runner {

using namespace Marovia;

namespace {

// Adds to the two counters without resetting them, so the caller must pass them in at zero, as a
// new PassSnapshot has them. Rewards in other states count for neither.
template <class Days>
void CountStates(const Days& days, int32_t& claimable, int32_t& claimed) {
  for (const auto& [day, record] : days)
    for (const auto& [card, states] : record.State)
      for (const auto& [gift, state] : states) {
        if (state == RewardState::NotReceive) ++claimable;
        if (state == RewardState::Received) ++claimed;
      }
}

}  // namespace

// The state name in now may be empty when the code is unchanged, so it is read and copied only
// inside the first branch. On the first look just the state is printed; the other values become
// the baseline for later looks.
void SeasonalPassReport::Print(double t, const char* name, const PassSnapshot& now, PassSnapshot& last, bool first) {
  if (first || now.code != last.code) {
    std::printf("marovia: %.2f s %s: %s\n", t, name, now.state.c_str());
    last.state = now.state;  // built only for a change
  }
  if (!first && (now.units != last.units || now.day != last.day))
    std::printf("marovia: %.2f s %s: day %d, %lld counted on day 1\n", t, name, now.day,
                static_cast<long long>(now.units));
  // Only a rise is printed. When claimable goes from 3 to 2 the new value is stored silently, so a
  // later return to 3 prints again.
  if (!first && now.claimable > last.claimable)
    std::printf("marovia: %.2f s %s: %d rewards to claim\n", t, name, now.claimable);
  if (!first && now.claimed > last.claimed)
    std::printf("marovia: %.2f s %s: %d rewards claimed\n", t, name, now.claimed);
  last.code = now.code;
  last.day = now.day;
  last.units = now.units;
  last.claimable = now.claimable;
  last.claimed = now.claimed;
}

void SeasonalPassReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  // The passes count minutes and taps: a look every half second misses none, and walking every
  // day's card states each frame was the runner's largest cost on a long voyage.
  if (started_ && t + 1e-9 < next_) return;
  // Checked before next_ and started_ are set, so without a scope the next call tries again at
  // once and still counts as the first look.
  if (!timeModel_.Scope()) return;
  next_ = t + 0.5;
  const bool first = !started_;
  started_ = true;

  PassSnapshot timePass;
  auto* timeModel = timeModel_.Get();
  if (const auto* record = timeModel ? timeModel->TimePassCardSaveData() : nullptr) {
    timePass.code = static_cast<int>(record->TimePassActivityState);
    if (first || timePass.code != timePass_.code) timePass.state = sys::EnumToString(record->TimePassActivityState);
    timePass.day = record->CumulativeLoginDays;
    if (const auto* day1 = record->TimePassDayDateDic.Find(1)) timePass.units = day1->OnlineTime;
    // When no recount is due the old counts are carried over. Left at zero they would be stored as
    // the last ones, and the next recount would print as a rise.
    if (timeCounts_.Due(*timeModel, record, first))
      CountStates(record->TimePassDayDateDic, timePass.claimable, timePass.claimed);
    else
      timePass.claimable = timePass_.claimable, timePass.claimed = timePass_.claimed;
  } else {
    timePass.state = "off";
  }
  Print(t, "online-time pass", timePass, timePass_, first);

  PassSnapshot halloween;
  auto* halloweenModel = halloweenModel_.Get();
  // A missing model is reported as the switch-not-open state, so this pass has no "off" text like
  // the one above.
  const ActivityState state = halloweenModel ? halloweenModel->State() : ActivityState::HalloweenSwitchNotOpen;
  halloween.code = static_cast<int>(state);
  if (first || halloween.code != halloween_.code) halloween.state = sys::EnumToString(state);
  if (const auto* record = halloweenModel ? halloweenModel->HalloweenSaveData() : nullptr) {
    halloween.day = record->CumulativeLoginDays;
    if (const auto* day1 = record->rewardState.Find(1)) halloween.units = day1->OnlineTime;
    if (halloweenCounts_.Due(*halloweenModel, record, first))
      CountStates(record->rewardState, halloween.claimable, halloween.claimed);
    else
      halloween.claimable = halloween_.claimable, halloween.claimed = halloween_.claimed;
  }
  Print(t, "Halloween pass", halloween, halloween_, first);
}

}  // namespace runner
