#include "events/panels/VisitorTipEventExecutor.h"

namespace Marovia {

VisitorTipEventExecutor::VisitorTipEventExecutor() = default;
VisitorTipEventExecutor::~VisitorTipEventExecutor() = default;

}  // namespace Marovia
