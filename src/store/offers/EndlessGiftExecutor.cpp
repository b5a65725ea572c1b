/*
 * Holds the executor's out-of-line destructor, which does no extra work.
 */
#include "store/offers/EndlessGiftExecutor.h"

namespace Marovia {

EndlessGiftExecutor::~EndlessGiftExecutor() = default;

}  // namespace Marovia
