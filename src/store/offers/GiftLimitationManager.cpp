#include "store/offers/GiftLimitationManager.h"

namespace Marovia {

GiftLimitationManager::~GiftLimitationManager() = default;

}  // namespace Marovia
