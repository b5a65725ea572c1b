/*
 * Defines the executor's defaulted destructor outside the class, without extra cleanup.
 */
#include "store/offers/FirstGiftExecutor.h"

namespace Marovia {

FirstGiftExecutor::~FirstGiftExecutor() = default;

}  // namespace Marovia
