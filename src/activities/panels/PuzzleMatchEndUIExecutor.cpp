#include "activities/panels/PuzzleMatchEndUIExecutor.h"

namespace Marovia {

PuzzleMatchEndUIExecutor::~PuzzleMatchEndUIExecutor() = default;

}  // namespace Marovia
