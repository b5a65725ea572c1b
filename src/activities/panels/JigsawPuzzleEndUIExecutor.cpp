#include "activities/panels/JigsawPuzzleEndUIExecutor.h"

namespace Marovia {

JigsawPuzzleEndUIExecutor::~JigsawPuzzleEndUIExecutor() = default;

}  // namespace Marovia
