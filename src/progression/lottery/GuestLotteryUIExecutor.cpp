/*
 * Holds only the executor's destructor, defined here out of line.
 */
#include "progression/lottery/GuestLotteryUIExecutor.h"

namespace Marovia {

GuestLotteryUIExecutor::~GuestLotteryUIExecutor() = default;

}  // namespace Marovia
