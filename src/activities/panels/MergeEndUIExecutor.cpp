/*
 * Ties the executor to MergeEndPanel through PanelType; its constructor passes false to
 * ActivityPopUpExecutor, where MergeEntryUIExecutor passes true.
 */
#include "activities/panels/MergeEndUIExecutor.h"

#include "activities/panels/ActivityEndPanels.h"

namespace Marovia {

MergeEndUIExecutor::MergeEndUIExecutor() : ActivityPopUpExecutor(false) {}
MergeEndUIExecutor::~MergeEndUIExecutor() = default;
const sys::TypeInfo& MergeEndUIExecutor::PanelType() const { return sys::TypeOf<MergeEndPanel>(); }

}  // namespace Marovia
