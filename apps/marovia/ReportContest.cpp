#include "ReportContest.h"

#include <cstdio>

#include "FrameGuard.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "seasonal/christmas/ChristmasActivityManager.h"
#include "seasonal/settings/SeasonalSettings.h"

namespace runner {

void ContestReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  auto* contest = contest_.Get();
  if (!contest) return;
  // Whether the entry shows walks every facility's staff: a look twice a second is enough for a
  // line that changes with a level, a hire or the switch.
  const double t = engine::Time::unscaledTimeAsDouble();
  if (started_ && t + 1e-9 < next_) return;
  next_ = t + 0.5;
  // ShowEntry's answer, with the walk over the staff last: while the switch is off and no reward
  // waits (the usual case) it is not needed.
  // A reward waits only in a round: outside one CanClaimRewards' lookup of its table is skipped.
  const bool shown = !contest->IsActivityEnd() &&
                     (Marovia::SeasonalSettings::Current().christmasSwitch ||
                      (contest->ChristmasActivityData().Round != -1 && contest->CanClaimRewards())) &&
                     contest->IsFullStaff();
  if (started_ && shown == shown_) return;
  started_ = true;
  shown_ = shown;
  std::printf("marovia: %.2f s contest entry: %s\n", t, shown ? "shown" : "hidden");
}

}  // namespace runner
