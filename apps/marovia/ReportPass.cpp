/*
 * Reports the level pass once and the growth fund on change, comparing this frame's values with
 * those kept from the last. Nothing is printed before load-ready or while the save records are
 * missing, so the first lines come with the first poll that gets past both.
 */
#include "ReportPass.h"

#include <cstdio>

#include "FrameGuard.h"
#include "data/records/ProfileRecords.h"
#include "data/save/MaroviaSaveModel.h"
#include "engine/core/Time.h"
#include "framework/scope/LifetimeScopeHelper.h"
#include "game/scope/MaroviaLifetimeScope.h"
#include "game/state/MaroviaManager.h"
#include "runtime/core/EnumNames.h"
#include "seasonal/pass/EdPassCardModelManager.h"
#include "seasonal/pass/PassCardManager.h"
#include "seasonal/pass/PassCardPanelUIExecutor.h"

namespace runner {

using namespace Marovia;

void PassReport::Poll() {
  if (!runner::FrameGuard::LoadReady()) return;
  auto* save = save_.Get();
  if (!save || !save->SailingSaveData || !save->PropertySaveData) return;
  const double t = engine::Time::unscaledTimeAsDouble();
  if (!started_) {
    started_ = true;
    // Asked for once: a pass that is missing now is printed as absent and not looked for again.
    auto* pass = save_.Scope()->Get<EdPassCardModelManager>(false);
    std::printf("marovia: %.2f s level pass: %s\n", t,
                pass ? sys::EnumToString(pass->EdPassCardActivityType()).c_str() : "absent");
  }
  const int entry = save->SailingSaveData->CompleteSailCount >= PassCardManager::EnterSailCount &&
                            save->GetLv() >= PassCardManager::EnterLevel
                        ? 1
                        : 0;
  // entry_ starts at -1, so the first poll prints the entry even when it is 0.
  if (entry != entry_) {
    entry_ = entry;
    std::printf("marovia: %.2f s growth fund: entry %d\n", t, entry);
  }
  auto* fund = fund_.Get();
  const bool shown = fund && fund->GetPanel() && fund->IsShown();
  if (shown && !fundShown_) std::printf("marovia: %.2f s growth fund: panel shown\n", t);
  fundShown_ = shown;
}

}  // namespace runner
