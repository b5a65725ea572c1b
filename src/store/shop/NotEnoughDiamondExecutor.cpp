/*
 * Gives the executor a constructor and destructor, defined out of line.
 */
#include "store/shop/NotEnoughDiamondExecutor.h"

namespace Marovia {

NotEnoughDiamondExecutor::NotEnoughDiamondExecutor() = default;
NotEnoughDiamondExecutor::~NotEnoughDiamondExecutor() = default;

}  // namespace Marovia
