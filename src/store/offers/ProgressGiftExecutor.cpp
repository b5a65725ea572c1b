/*
 * Holds only the out-of-line, defaulted destructor of ProgressGiftExecutor.
 */
#include "store/offers/ProgressGiftExecutor.h"

namespace Marovia {

ProgressGiftExecutor::~ProgressGiftExecutor() = default;

}  // namespace Marovia
