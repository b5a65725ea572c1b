#include "seasonal/pass/EdPassVipCardBuyPanelUIExecutor.h"

namespace Marovia {

EdPassVipCardBuyPanelUIExecutor::~EdPassVipCardBuyPanelUIExecutor() = default;

}  // namespace Marovia
