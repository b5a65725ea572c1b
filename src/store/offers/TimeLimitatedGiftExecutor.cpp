/*
 * Holds nothing but the time-limited pack executor's out-of-line destructor.
 */
#include "store/offers/TimeLimitatedGiftExecutor.h"

namespace Marovia {

TimeLimitatedGiftExecutor::~TimeLimitatedGiftExecutor() = default;

}  // namespace Marovia
