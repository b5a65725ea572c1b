#include "ReportSeasonalPasses.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "seasonal/halloween/HalloweenModelManager.h"
#include "seasonal/pass/TimePassCardModelManager.h"

namespace runner {

using namespace Marovia;

namespace {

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

void SeasonalPassReport::Print(double t, const char* name, const PassSnapshot& now, PassSnapshot& last, bool first) {
  if (first || now.state != last.state) std::printf("marovia: %.2f s %s: %s\n", t, name, now.state.c_str());
  if (!first && (now.units != last.units || now.day != last.day))
    std::printf("marovia: %.2f s %s: day %d, %lld counted on day 1\n", t, name, now.day,
                static_cast<long long>(now.units));
  if (!first && now.claimable > last.claimable)
    std::printf("marovia: %.2f s %s: %d rewards to claim\n", t, name, now.claimable);
  if (!first && now.claimed > last.claimed)
    std::printf("marovia: %.2f s %s: %d rewards claimed\n", t, name, now.claimed);
  last = now;
}

void SeasonalPassReport::Poll() {
  if (!MaroviaManager::I().LoadReady) return;
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<MaroviaLifetimeScope>();
  if (!game) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  const bool first = !started_;
  started_ = true;

  PassSnapshot timePass;
  auto* timeModel = game->Get<TimePassCardModelManager>(false);
  if (const auto* record = timeModel ? timeModel->TimePassCardSaveData() : nullptr) {
    timePass.state = sys::EnumToString(record->TimePassActivityState);
    timePass.day = record->CumulativeLoginDays;
    if (const auto* day1 = record->TimePassDayDateDic.Find(1)) timePass.units = day1->OnlineTime;
    CountStates(record->TimePassDayDateDic, timePass.claimable, timePass.claimed);
  } else {
    timePass.state = "off";
  }
  Print(t, "online-time pass", timePass, timePass_, first);

  PassSnapshot halloween;
  auto* halloweenModel = game->Get<HalloweenModelManager>(false);
  halloween.state = sys::EnumToString(halloweenModel ? halloweenModel->State() : ActivityState::HalloweenSwitchNotOpen);
  if (const auto* record = halloweenModel ? halloweenModel->HalloweenSaveData() : nullptr) {
    halloween.day = record->CumulativeLoginDays;
    if (const auto* day1 = record->rewardState.Find(1)) halloween.units = day1->OnlineTime;
    CountStates(record->rewardState, halloween.claimable, halloween.claimed);
  }
  Print(t, "Halloween pass", halloween, halloween_, first);
}

}  // namespace runner
