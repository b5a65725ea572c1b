#pragma once
// Placeholders of the game scope: Executors of the limited-time activity panels shown in the game scope.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "game/scope/PendingServices.h"

namespace Marovia {

class ActivityLoadingExecutor : public PendingPanelExecutor {
  SYS_TYPE(ActivityLoadingExecutor, "Marovia.ActivityLoadingExecutor", PendingPanelExecutor)
};

class JigsawPuzzleEventExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleEventExecutor, "Marovia.JigsawPuzzleEventExecutor", PendingPanelExecutor)
};

class JigsawPuzzleRewardExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleRewardExecutor, "Marovia.JigsawPuzzleRewardExecutor", PendingPanelExecutor)
};

class PuzzleMatchAutoExecutor : public PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchAutoExecutor, "Marovia.PuzzleMatchAutoExecutor", PendingPanelExecutor)
};

class GridAutoExecutor : public PendingPanelExecutor {
  SYS_TYPE(GridAutoExecutor, "Marovia.GridAutoExecutor", PendingPanelExecutor)
};

class MergeEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeEntryUIExecutor, "Marovia.MergeEntryUIExecutor", PendingPanelExecutor)
};

class OpenGridEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OpenGridEntryUIExecutor, "Marovia.OpenGridEntryUIExecutor", PendingPanelExecutor)
};

class JigsawPuzzleEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleEntryUIExecutor, "Marovia.JigsawPuzzleEntryUIExecutor", PendingPanelExecutor)
};

class LeaderboardEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(LeaderboardEntryUIExecutor, "Marovia.LeaderboardEntryUIExecutor", PendingPanelExecutor)
};

class PuzzleMatchEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchEntryUIExecutor, "Marovia.PuzzleMatchEntryUIExecutor", PendingPanelExecutor)
};

class JigsawPuzzleEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleEndUIExecutor, "Marovia.JigsawPuzzleEndUIExecutor", PendingPanelExecutor)
};

class LeaderboardEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(LeaderboardEndUIExecutor, "Marovia.LeaderboardEndUIExecutor", PendingPanelExecutor)
};

class MergeEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeEndUIExecutor, "Marovia.MergeEndUIExecutor", PendingPanelExecutor)
};

class OpenGridEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OpenGridEndUIExecutor, "Marovia.OpenGridEndUIExecutor", PendingPanelExecutor)
};

class PuzzleMatchEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchEndUIExecutor, "Marovia.PuzzleMatchEndUIExecutor", PendingPanelExecutor)
};

}  // namespace Marovia
