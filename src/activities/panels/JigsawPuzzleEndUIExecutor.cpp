/*
 * Ties the executor to JigsawPuzzleEndPanel through PanelType; its constructor passes false to
 * ActivityPopUpExecutor, where JigsawPuzzleEntryUIExecutor passes true.
 */
#include "activities/panels/JigsawPuzzleEndUIExecutor.h"

#include "activities/panels/ActivityEndPanels.h"

namespace Marovia {

JigsawPuzzleEndUIExecutor::JigsawPuzzleEndUIExecutor() : ActivityPopUpExecutor(false) {}
JigsawPuzzleEndUIExecutor::~JigsawPuzzleEndUIExecutor() = default;
const sys::TypeInfo& JigsawPuzzleEndUIExecutor::PanelType() const { return sys::TypeOf<JigsawPuzzleEndPanel>(); }

}  // namespace Marovia
