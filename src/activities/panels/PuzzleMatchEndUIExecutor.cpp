/*
 * Ties the executor to PuzzleMatchEndPanel through PanelType; its constructor passes false to
 * ActivityPopUpExecutor, where PuzzleMatchEntryUIExecutor passes true.
 */
#include "activities/panels/PuzzleMatchEndUIExecutor.h"

#include "activities/panels/ActivityEndPanels.h"

namespace Marovia {

PuzzleMatchEndUIExecutor::PuzzleMatchEndUIExecutor() : ActivityPopUpExecutor(false) {}
PuzzleMatchEndUIExecutor::~PuzzleMatchEndUIExecutor() = default;
const sys::TypeInfo& PuzzleMatchEndUIExecutor::PanelType() const { return sys::TypeOf<PuzzleMatchEndPanel>(); }

}  // namespace Marovia
