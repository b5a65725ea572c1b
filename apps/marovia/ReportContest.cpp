#include "ReportContest.h"

#include <cstdio>

#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "seasonal/christmas/ChristmasActivityManager.h"

namespace runner {

void ContestReport::Poll() {
  if (!Marovia::MaroviaManager::I().LoadReady) return;
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* contest = game ? game->Get<Marovia::ChristmasActivityManager>(false) : nullptr;
  if (!contest) return;
  const bool shown = contest->ShowEntry();
  if (started_ && shown == shown_) return;
  started_ = true;
  shown_ = shown;
  std::printf("marovia: %.2f s contest entry: %s\n", engine::Time::unscaledTimeAsDouble(), shown ? "shown" : "hidden");
}

}  // namespace runner
