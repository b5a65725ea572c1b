/*
 * Defines the shop executor's destructor out of line, as the compiler's default.
 */
#include "store/shop/ShopPanelUIExecutor.h"

namespace Marovia {

ShopPanelUIExecutor::~ShopPanelUIExecutor() = default;

}  // namespace Marovia
