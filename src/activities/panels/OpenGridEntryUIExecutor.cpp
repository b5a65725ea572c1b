/*
 * Ties the executor to OpenGridEntryPanel through PanelType; its constructor passes true to
 * ActivityPopUpExecutor, where OpenGridEndUIExecutor passes false.
 */
#include "activities/panels/OpenGridEntryUIExecutor.h"

#include "activities/panels/ActivityEntryPanels.h"

namespace Marovia {

OpenGridEntryUIExecutor::OpenGridEntryUIExecutor() : ActivityPopUpExecutor(true) {}
OpenGridEntryUIExecutor::~OpenGridEntryUIExecutor() = default;
const sys::TypeInfo& OpenGridEntryUIExecutor::PanelType() const { return sys::TypeOf<OpenGridEntryPanel>(); }

}  // namespace Marovia
