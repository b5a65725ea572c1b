/*
 * Prints the ship's level and experience when either differs from the last printed pair. It waits
 * for the load to finish and for the property data to exist.
 */
#include "ReportLevelUp.h"

#include <cstdio>

#include "FrameGuard.h"
#include "data/assets/AssetsManager.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"

namespace runner {

void LevelUpReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  auto* save = save_.Get();
  auto* assets = assets_.Get();
  if (!save || !save->PropertySaveData) return;
  const int32_t lv = save->GetLv(), exp = save->GetLvExp();
  // Without shown_, a ship whose values equal the fields' starting zeros would get no first line.
  if (shown_ && lv == lv_ && exp == exp_) return;
  const int32_t demand = assets ? assets->GetMaroviaLvExpDemand(lv) : -1;
  // A level change takes precedence: going from level 3 with 90 to level 4 with 5 prints one "ship
  // level-up" line.
  const char* what = !shown_ ? "ship" : lv != lv_ ? "ship level-up" : "ship experience";
  // The top level has no next level to fill: its demand reads below 0.
  if (demand < 0)
    std::printf("marovia: %.2f s %s: level %d, the top level, experience %d\n", engine::Time::unscaledTimeAsDouble(), what,
                lv, exp);
  else
    std::printf("marovia: %.2f s %s: level %d, experience %d/%d\n", engine::Time::unscaledTimeAsDouble(), what, lv, exp,
                demand);
  shown_ = true;
  lv_ = lv;
  exp_ = exp;
}

}  // namespace runner
