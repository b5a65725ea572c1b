#include "seasonal/pass/TimePassCardPanelUIExecutor.h"

namespace Marovia {

TimePassCardPanelUIExecutor::~TimePassCardPanelUIExecutor() = default;

}  // namespace Marovia
