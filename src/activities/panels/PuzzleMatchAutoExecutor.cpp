/*
 * Holds the executor's defaulted destructor, defined here outside the class body.
 */
#include "activities/panels/PuzzleMatchAutoExecutor.h"

namespace Marovia {

PuzzleMatchAutoExecutor::~PuzzleMatchAutoExecutor() = default;

}  // namespace Marovia
