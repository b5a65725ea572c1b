#include "store/offers/OfferManagers.h"

namespace Marovia {

GiftLimitationManager::~GiftLimitationManager() = default;
StoreManager::~StoreManager() = default;

}  // namespace Marovia
