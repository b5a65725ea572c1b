#include "seasonal/pass/PassCardPanelUIExecutor.h"

namespace Marovia {

PassCardPanelUIExecutor::~PassCardPanelUIExecutor() = default;

}  // namespace Marovia
