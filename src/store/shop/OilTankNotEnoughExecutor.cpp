/*
 * Defines the executor's destructor out of line, with the default behaviour.
 */
#include "store/shop/OilTankNotEnoughExecutor.h"

namespace Marovia {

OilTankNotEnoughExecutor::~OilTankNotEnoughExecutor() = default;

}  // namespace Marovia
