/*
 * Holds just the executor's destructor, defaulted out of line.
 */
#include "store/shop/NoneWaterAndElectricityExecutor.h"

namespace Marovia {

NoneWaterAndElectricityExecutor::~NoneWaterAndElectricityExecutor() = default;

}  // namespace Marovia
