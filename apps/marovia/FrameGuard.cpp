/*
 * Copies the manager's load-ready flag into the static that reports read.
 */
#include "FrameGuard.h"

#include "game/state/MaroviaManager.h"

namespace runner {

void FrameGuard::Look() { loadReady_ = Marovia::MaroviaManager::I().LoadReady; }

}  // namespace runner
