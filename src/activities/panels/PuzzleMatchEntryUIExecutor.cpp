#include "activities/panels/PuzzleMatchEntryUIExecutor.h"

namespace Marovia {

PuzzleMatchEntryUIExecutor::~PuzzleMatchEntryUIExecutor() = default;

}  // namespace Marovia
