/*
 * Gives the piggy bank's executor its out-of-line destructor and nothing more.
 */
#include "store/offers/SavingGiftExecutor.h"

namespace Marovia {

SavingGiftExecutor::~SavingGiftExecutor() = default;

}  // namespace Marovia
