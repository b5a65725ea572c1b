#include "seasonal/pass/EdPassCardPanelUIExecutor.h"

namespace Marovia {

EdPassCardPanelUIExecutor::~EdPassCardPanelUIExecutor() = default;

}  // namespace Marovia
