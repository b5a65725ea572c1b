#pragma once
// One entry pop-up class per activity, so that each has its own template; all behaviour is in
// BaseActivityEntryPanel.
#include "activities/panels/BaseActivityEntryPanel.h"

namespace Marovia {

class OpenGridEntryPanel : public BaseActivityEntryPanel {
  SYS_TYPE(OpenGridEntryPanel, "Marovia.OpenGridEntryPanel", BaseActivityEntryPanel)
};

class PuzzleMatchEntryPanel : public BaseActivityEntryPanel {
  SYS_TYPE(PuzzleMatchEntryPanel, "Marovia.PuzzleMatchEntryPanel", BaseActivityEntryPanel)
};

class MergeEntryPanel : public BaseActivityEntryPanel {
  SYS_TYPE(MergeEntryPanel, "Marovia.MergeEntryPanel", BaseActivityEntryPanel)
};

class LeaderboardEntryPanel : public BaseActivityEntryPanel {
  SYS_TYPE(LeaderboardEntryPanel, "Marovia.LeaderboardEntryPanel", BaseActivityEntryPanel)
};

class JigsawPuzzleEntryPanel : public BaseActivityEntryPanel {
  SYS_TYPE(JigsawPuzzleEntryPanel, "Marovia.JigsawPuzzleEntryPanel", BaseActivityEntryPanel)
};

}  // namespace Marovia
