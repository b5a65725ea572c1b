/*
 * Gives the executor's destructor an out-of-line body with no extra cleanup.
 */
#include "store/offers/DailyGiftExecutor.h"

namespace Marovia {

DailyGiftExecutor::~DailyGiftExecutor() = default;

}  // namespace Marovia
