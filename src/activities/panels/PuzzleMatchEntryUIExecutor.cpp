/*
 * Ties the executor to PuzzleMatchEntryPanel through PanelType; its constructor passes true to
 * ActivityPopUpExecutor, where PuzzleMatchEndUIExecutor passes false.
 */
#include "activities/panels/PuzzleMatchEntryUIExecutor.h"

#include "activities/panels/ActivityEntryPanels.h"

namespace Marovia {

PuzzleMatchEntryUIExecutor::PuzzleMatchEntryUIExecutor() : ActivityPopUpExecutor(true) {}
PuzzleMatchEntryUIExecutor::~PuzzleMatchEntryUIExecutor() = default;
const sys::TypeInfo& PuzzleMatchEntryUIExecutor::PanelType() const { return sys::TypeOf<PuzzleMatchEntryPanel>(); }

}  // namespace Marovia
