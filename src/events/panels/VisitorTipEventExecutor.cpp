/*
 * Binds the pop-layer executor to its panel class by returning the runtime type of
 * VisitorTipEventPanel from PanelType.
 */
#include "events/panels/VisitorTipEventExecutor.h"

#include "events/panels/VisitorTipEventPanel.h"

namespace Marovia {

VisitorTipEventExecutor::VisitorTipEventExecutor() = default;
VisitorTipEventExecutor::~VisitorTipEventExecutor() = default;
const sys::TypeInfo& VisitorTipEventExecutor::PanelType() const { return sys::TypeOf<VisitorTipEventPanel>(); }

}  // namespace Marovia
