/*
 * Defines the destructors out of line; no panel or rule logic exists here yet.
 */
#include "activities/bottlesort/PuzzleMatchPlaceholders.h"

namespace Marovia {

PuzzleMatchUIExecutor::~PuzzleMatchUIExecutor() = default;
PMRewardPopUIExecutor::~PMRewardPopUIExecutor() = default;
PuzzleMatchManager::~PuzzleMatchManager() = default;

}  // namespace Marovia
