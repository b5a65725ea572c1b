#pragma once
// One end pop-up class per activity, so that each has its own template; all behaviour is in
// BaseActivityEndPanel.
#include "activities/panels/BaseActivityEndPanel.h"

namespace Marovia {

class OpenGridEndPanel : public BaseActivityEndPanel {
  SYS_TYPE(OpenGridEndPanel, "Marovia.OpenGridEndPanel", BaseActivityEndPanel)
};

class PuzzleMatchEndPanel : public BaseActivityEndPanel {
  SYS_TYPE(PuzzleMatchEndPanel, "Marovia.PuzzleMatchEndPanel", BaseActivityEndPanel)
};

class MergeEndPanel : public BaseActivityEndPanel {
  SYS_TYPE(MergeEndPanel, "Marovia.MergeEndPanel", BaseActivityEndPanel)
};

class LeaderboardEndPanel : public BaseActivityEndPanel {
  SYS_TYPE(LeaderboardEndPanel, "Marovia.LeaderboardEndPanel", BaseActivityEndPanel)
};

class JigsawPuzzleEndPanel : public BaseActivityEndPanel {
  SYS_TYPE(JigsawPuzzleEndPanel, "Marovia.JigsawPuzzleEndPanel", BaseActivityEndPanel)
};

}  // namespace Marovia
