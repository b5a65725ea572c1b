/*
 * Names SpecialSceneryPanel as the panel type behind this executor.
 */
#include "events/panels/SpecialSceneryExecutor.h"

#include "events/panels/SpecialSceneryPanel.h"

namespace Marovia {

SpecialSceneryExecutor::~SpecialSceneryExecutor() = default;
const sys::TypeInfo& SpecialSceneryExecutor::PanelType() const { return sys::TypeOf<SpecialSceneryPanel>(); }

}  // namespace Marovia
