/*
 * Defines the executor's destructor out of line; it does no work.
 */
#include "store/shop/RegainDiamondExecutor.h"

namespace Marovia {

RegainDiamondExecutor::~RegainDiamondExecutor() = default;

}  // namespace Marovia
