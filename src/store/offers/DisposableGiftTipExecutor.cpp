/*
 * Defines the executor's destructor out of line, adding no cleanup.
 */
#include "store/offers/DisposableGiftTipExecutor.h"

namespace Marovia {

DisposableGiftTipExecutor::~DisposableGiftTipExecutor() = default;

}  // namespace Marovia
