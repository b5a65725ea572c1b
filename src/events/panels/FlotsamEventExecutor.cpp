/*
 * Ties the flotsam executor to its panel type and adds no further behaviour.
 */
#include "events/panels/FlotsamEventExecutor.h"

#include "events/panels/FlotsamEventPanel.h"

namespace Marovia {

FlotsamEventExecutor::~FlotsamEventExecutor() = default;
const sys::TypeInfo& FlotsamEventExecutor::PanelType() const { return sys::TypeOf<FlotsamEventPanel>(); }

}  // namespace Marovia
