/*
 * Prints the saved music, sound and vibration switches a single time, after which shown_ makes
 * Poll return at once.
 */
#include "ReportSettings.h"

#include <cstdio>

#include "FrameGuard.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"

namespace runner {

void SettingsReport::Poll() {
  if (shown_ || !runner::FrameGuard::LoadReady()) return;
  auto* game = Vosk::LifetimeScopeHelper::GetLifeScope<Marovia::MaroviaLifetimeScope>();
  auto* save = game ? game->Get<Marovia::MaroviaSaveModel>(false) : nullptr;
  if (!save || !save->UserSettings) return;
  // Set only after the settings record was found: a call that finds no scope, save model or record
  // leaves the flag alone, and the next call tries again.
  shown_ = true;
  const Marovia::UserSettings& s = *save->UserSettings;
  auto onOff = [](bool on) { return on ? "on" : "off"; };
  std::printf("marovia: %.2f s settings: music %s, sound %s, vibration %s\n", engine::Time::unscaledTimeAsDouble(),
              onOff(s.OpenBgm), onOff(s.OpenSound), onOff(s.OpenShake));
}

}  // namespace runner
