/*
 * Defines the destructors of the executor classes declared in the header; each is defaulted, so
 * teardown is left to the members and PendingPanelExecutor.
 */
#include "activities/panels/ActivityExecutors.h"

namespace Marovia {

// The header only declares these destructors, so a class added there also needs its definition, or
// the program fails to link where the class is used.
ActivityLoadingExecutor::~ActivityLoadingExecutor() = default;
GridAutoExecutor::~GridAutoExecutor() = default;
JigsawPuzzleEndUIExecutor::~JigsawPuzzleEndUIExecutor() = default;
JigsawPuzzleEntryUIExecutor::~JigsawPuzzleEntryUIExecutor() = default;
JigsawPuzzleEventExecutor::~JigsawPuzzleEventExecutor() = default;
JigsawPuzzleRewardExecutor::~JigsawPuzzleRewardExecutor() = default;
LeaderboardEndUIExecutor::~LeaderboardEndUIExecutor() = default;
LeaderboardEntryUIExecutor::~LeaderboardEntryUIExecutor() = default;
MergeEndUIExecutor::~MergeEndUIExecutor() = default;
MergeEntryUIExecutor::~MergeEntryUIExecutor() = default;
OpenGridEndUIExecutor::~OpenGridEndUIExecutor() = default;
OpenGridEntryUIExecutor::~OpenGridEntryUIExecutor() = default;
PuzzleMatchAutoExecutor::~PuzzleMatchAutoExecutor() = default;
PuzzleMatchEndUIExecutor::~PuzzleMatchEndUIExecutor() = default;
PuzzleMatchEntryUIExecutor::~PuzzleMatchEntryUIExecutor() = default;

}  // namespace Marovia
