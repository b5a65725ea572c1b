/*
 * Defines the executor's destructor out of line, with the default behaviour.
 */
#include "progression/signin/SignDayPanelExecutor.h"

namespace Marovia {

SignDayPanelExecutor::~SignDayPanelExecutor() = default;

}  // namespace Marovia
