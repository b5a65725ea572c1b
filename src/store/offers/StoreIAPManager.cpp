#include "store/offers/StoreIAPManager.h"

namespace Marovia {

StoreIAPManager::~StoreIAPManager() = default;

}  // namespace Marovia
