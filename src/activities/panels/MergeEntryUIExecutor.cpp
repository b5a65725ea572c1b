/*
 * Ties the executor to MergeEntryPanel through PanelType; its constructor passes true to
 * ActivityPopUpExecutor, where MergeEndUIExecutor passes false.
 */
#include "activities/panels/MergeEntryUIExecutor.h"

#include "activities/panels/ActivityEntryPanels.h"

namespace Marovia {

MergeEntryUIExecutor::MergeEntryUIExecutor() : ActivityPopUpExecutor(true) {}
MergeEntryUIExecutor::~MergeEntryUIExecutor() = default;
const sys::TypeInfo& MergeEntryUIExecutor::PanelType() const { return sys::TypeOf<MergeEntryPanel>(); }

}  // namespace Marovia
