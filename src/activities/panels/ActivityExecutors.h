/*
 * Declares a family of executor types that differ in identity alone. Each derives from
 * PendingPanelExecutor, names itself through SYS_TYPE and declares a destructor, adding no state
 * or behaviour, so whatever an executor does when used comes from the base.
 */
#pragma once
// Placeholders of the game scope: Executors of the limited-time activity panels shown in the game scope.
// Each keeps its own type (the scope holds one object per type) until its panel is built.
#include "framework/ui/PendingPanelExecutor.h"

namespace Marovia {

using Vosk::PendingPanelExecutor;

class ActivityLoadingExecutor : public PendingPanelExecutor {
  // The three arguments are the class, its full name as text and its base. They must follow the
  // class line when an entry is copied, or two types would carry the same name.
  SYS_TYPE(ActivityLoadingExecutor, "Marovia.ActivityLoadingExecutor", PendingPanelExecutor)
  ~ActivityLoadingExecutor() override;
};

// Event and reward are separate classes, not aliases of one: an alias would be the same type, and
// the scope could then hold only one object for both.
class JigsawPuzzleEventExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleEventExecutor, "Marovia.JigsawPuzzleEventExecutor", PendingPanelExecutor)
  ~JigsawPuzzleEventExecutor() override;
};

class JigsawPuzzleRewardExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleRewardExecutor, "Marovia.JigsawPuzzleRewardExecutor", PendingPanelExecutor)
  ~JigsawPuzzleRewardExecutor() override;
};

class PuzzleMatchAutoExecutor : public PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchAutoExecutor, "Marovia.PuzzleMatchAutoExecutor", PendingPanelExecutor)
  ~PuzzleMatchAutoExecutor() override;
};

class GridAutoExecutor : public PendingPanelExecutor {
  SYS_TYPE(GridAutoExecutor, "Marovia.GridAutoExecutor", PendingPanelExecutor)
  ~GridAutoExecutor() override;
};

// From here come the entry executors, one for each of the five activities: merge, open grid,
// jigsaw, leaderboard and puzzle match. Nothing in them refers to a panel class.
class MergeEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeEntryUIExecutor, "Marovia.MergeEntryUIExecutor", PendingPanelExecutor)
  ~MergeEntryUIExecutor() override;
};

class OpenGridEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OpenGridEntryUIExecutor, "Marovia.OpenGridEntryUIExecutor", PendingPanelExecutor)
  ~OpenGridEntryUIExecutor() override;
};

class JigsawPuzzleEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleEntryUIExecutor, "Marovia.JigsawPuzzleEntryUIExecutor", PendingPanelExecutor)
  ~JigsawPuzzleEntryUIExecutor() override;
};

class LeaderboardEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(LeaderboardEntryUIExecutor, "Marovia.LeaderboardEntryUIExecutor", PendingPanelExecutor)
  ~LeaderboardEntryUIExecutor() override;
};

class PuzzleMatchEntryUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchEntryUIExecutor, "Marovia.PuzzleMatchEntryUIExecutor", PendingPanelExecutor)
  ~PuzzleMatchEntryUIExecutor() override;
};

// The end executors cover the same five activities as the entry ones, so a new activity with both
// pop-ups needs a class in each group.
class JigsawPuzzleEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(JigsawPuzzleEndUIExecutor, "Marovia.JigsawPuzzleEndUIExecutor", PendingPanelExecutor)
  ~JigsawPuzzleEndUIExecutor() override;
};

class LeaderboardEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(LeaderboardEndUIExecutor, "Marovia.LeaderboardEndUIExecutor", PendingPanelExecutor)
  ~LeaderboardEndUIExecutor() override;
};

class MergeEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(MergeEndUIExecutor, "Marovia.MergeEndUIExecutor", PendingPanelExecutor)
  ~MergeEndUIExecutor() override;
};

class OpenGridEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(OpenGridEndUIExecutor, "Marovia.OpenGridEndUIExecutor", PendingPanelExecutor)
  ~OpenGridEndUIExecutor() override;
};

class PuzzleMatchEndUIExecutor : public PendingPanelExecutor {
  SYS_TYPE(PuzzleMatchEndUIExecutor, "Marovia.PuzzleMatchEndUIExecutor", PendingPanelExecutor)
  ~PuzzleMatchEndUIExecutor() override;
};

}  // namespace Marovia
