/*
 * Defines the pop-up executor's constructor and destructor, both defaulted.
 */
#include "store/shop/AllNotEnoughUIExecutor.h"

namespace Marovia {

AllNotEnoughUIExecutor::AllNotEnoughUIExecutor() = default;
AllNotEnoughUIExecutor::~AllNotEnoughUIExecutor() = default;

}  // namespace Marovia
