#include "seasonal/pass/PassCardBuyPanelUIExecutor.h"

namespace Marovia {

PassCardBuyPanelUIExecutor::~PassCardBuyPanelUIExecutor() = default;

}  // namespace Marovia
