/*
 * Holds only the out-of-line destructor of GiftLimitationManager, whose Update is empty.
 */
#include "store/offers/OfferManagers.h"

namespace Marovia {

GiftLimitationManager::~GiftLimitationManager() = default;

}  // namespace Marovia
