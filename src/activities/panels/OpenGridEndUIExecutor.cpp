/*
 * Ties the executor to OpenGridEndPanel through PanelType; its constructor passes false to
 * ActivityPopUpExecutor, where OpenGridEntryUIExecutor passes true.
 */
#include "activities/panels/OpenGridEndUIExecutor.h"

#include "activities/panels/ActivityEndPanels.h"

namespace Marovia {

OpenGridEndUIExecutor::OpenGridEndUIExecutor() : ActivityPopUpExecutor(false) {}
OpenGridEndUIExecutor::~OpenGridEndUIExecutor() = default;
const sys::TypeInfo& OpenGridEndUIExecutor::PanelType() const { return sys::TypeOf<OpenGridEndPanel>(); }

}  // namespace Marovia
