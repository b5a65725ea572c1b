/*
 * Emits the executor's virtual destructor out of line, in one place.
 */
#include "store/offers/SailingStarGiftExecutor.h"

namespace Marovia {

SailingStarGiftExecutor::~SailingStarGiftExecutor() = default;

}  // namespace Marovia
