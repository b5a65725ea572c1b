/*
 * Registers the five entry pop-up classes as engine components, with the field list they share
 * through BaseActivityEntryPanel.
 */
#include "activities/panels/ActivityEntryPanels.h"

#include "engine/templates/FieldList.h"

namespace Marovia {

// The string is the component's registered name and matches the class name here. A further entry
// class needs its own line, since registering the base would not cover it.
ENGINE_COMPONENT_FIELDS(OpenGridEntryPanel, "OpenGridEntryPanel", [](engine::FieldList<OpenGridEntryPanel>& f) { f.Base(&BaseActivityEntryPanel::DeclareFields); });
ENGINE_COMPONENT_FIELDS(PuzzleMatchEntryPanel, "PuzzleMatchEntryPanel", [](engine::FieldList<PuzzleMatchEntryPanel>& f) { f.Base(&BaseActivityEntryPanel::DeclareFields); });
ENGINE_COMPONENT_FIELDS(MergeEntryPanel, "MergeEntryPanel", [](engine::FieldList<MergeEntryPanel>& f) { f.Base(&BaseActivityEntryPanel::DeclareFields); });
ENGINE_COMPONENT_FIELDS(LeaderboardEntryPanel, "LeaderboardEntryPanel", [](engine::FieldList<LeaderboardEntryPanel>& f) { f.Base(&BaseActivityEntryPanel::DeclareFields); });
ENGINE_COMPONENT_FIELDS(JigsawPuzzleEntryPanel, "JigsawPuzzleEntryPanel", [](engine::FieldList<JigsawPuzzleEntryPanel>& f) { f.Base(&BaseActivityEntryPanel::DeclareFields); });

}  // namespace Marovia
