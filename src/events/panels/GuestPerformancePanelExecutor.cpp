#include "events/panels/GuestPerformancePanelExecutor.h"

namespace Marovia {

GuestPerformancePanelExecutor::~GuestPerformancePanelExecutor() = default;

}  // namespace Marovia
