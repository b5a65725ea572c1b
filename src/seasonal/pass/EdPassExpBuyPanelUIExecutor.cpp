#include "seasonal/pass/EdPassExpBuyPanelUIExecutor.h"

namespace Marovia {

EdPassExpBuyPanelUIExecutor::~EdPassExpBuyPanelUIExecutor() = default;

}  // namespace Marovia
