/*
 * Ties the executor to JigsawPuzzleEntryPanel through PanelType; its constructor passes true to
 * ActivityPopUpExecutor, where JigsawPuzzleEndUIExecutor passes false.
 */
#include "activities/panels/JigsawPuzzleEntryUIExecutor.h"

#include "activities/panels/ActivityEntryPanels.h"

namespace Marovia {

JigsawPuzzleEntryUIExecutor::JigsawPuzzleEntryUIExecutor() : ActivityPopUpExecutor(true) {}
JigsawPuzzleEntryUIExecutor::~JigsawPuzzleEntryUIExecutor() = default;
const sys::TypeInfo& JigsawPuzzleEntryUIExecutor::PanelType() const { return sys::TypeOf<JigsawPuzzleEntryPanel>(); }

}  // namespace Marovia
