/*
 * Registers the five end pop-up classes as engine components, each under its own name.
 */
#include "activities/panels/ActivityEndPanels.h"

#include "engine/templates/FieldList.h"

namespace Marovia {

// Each lambda only forwards the base field list, because these classes add no fields. A field
// added to one of them needs its own Link in that class's lambda.
ENGINE_COMPONENT_FIELDS(OpenGridEndPanel, "OpenGridEndPanel", [](engine::FieldList<OpenGridEndPanel>& f) { f.Base(&BaseActivityEndPanel::DeclareFields); });
ENGINE_COMPONENT_FIELDS(PuzzleMatchEndPanel, "PuzzleMatchEndPanel", [](engine::FieldList<PuzzleMatchEndPanel>& f) { f.Base(&BaseActivityEndPanel::DeclareFields); });
ENGINE_COMPONENT_FIELDS(MergeEndPanel, "MergeEndPanel", [](engine::FieldList<MergeEndPanel>& f) { f.Base(&BaseActivityEndPanel::DeclareFields); });
ENGINE_COMPONENT_FIELDS(LeaderboardEndPanel, "LeaderboardEndPanel", [](engine::FieldList<LeaderboardEndPanel>& f) { f.Base(&BaseActivityEndPanel::DeclareFields); });
ENGINE_COMPONENT_FIELDS(JigsawPuzzleEndPanel, "JigsawPuzzleEndPanel", [](engine::FieldList<JigsawPuzzleEndPanel>& f) { f.Base(&BaseActivityEndPanel::DeclareFields); });

}  // namespace Marovia
