#include "activities/panels/JigsawPuzzleRewardExecutor.h"

namespace Marovia {

JigsawPuzzleRewardExecutor::~JigsawPuzzleRewardExecutor() = default;

}  // namespace Marovia
