#include "activities/panels/JigsawPuzzleEntryUIExecutor.h"

namespace Marovia {

JigsawPuzzleEntryUIExecutor::~JigsawPuzzleEntryUIExecutor() = default;

}  // namespace Marovia
