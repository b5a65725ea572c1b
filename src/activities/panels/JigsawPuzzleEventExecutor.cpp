#include "activities/panels/JigsawPuzzleEventExecutor.h"

namespace Marovia {

JigsawPuzzleEventExecutor::~JigsawPuzzleEventExecutor() = default;

}  // namespace Marovia
