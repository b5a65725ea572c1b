#include "store/shop/ShopADManager.h"

namespace Marovia {

ShopADManager::~ShopADManager() = default;

}  // namespace Marovia
