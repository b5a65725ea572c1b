#include "online/settings/RatePanelExecutor.h"

namespace Marovia {

RatePanelExecutor::~RatePanelExecutor() = default;

}  // namespace Marovia
