#include "store/shop/SkinShopExecutor.h"

namespace Marovia {

SkinShopExecutor::~SkinShopExecutor() = default;

}  // namespace Marovia
