/*
 * Ties the executor to its screen by returning the type information of the jigsaw panel.
 */
#include "activities/jigsaw/JigsawPuzzleUIExecutor.h"

#include "activities/jigsaw/JigsawPuzzlePanel.h"

namespace Marovia {

JigsawPuzzleUIExecutor::~JigsawPuzzleUIExecutor() = default;
const sys::TypeInfo& JigsawPuzzleUIExecutor::PanelType() const { return sys::TypeOf<JigsawPuzzlePanel>(); }

}  // namespace Marovia
