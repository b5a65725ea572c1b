/*
 * Defines just the destructor; constructors and behaviour come from RestaurantFsmImpl.
 */
#include "facilities/kinds/PetHouseFsmImpl.h"

namespace Marovia {

PetHouseFsmImpl::~PetHouseFsmImpl() = default;

}  // namespace Marovia
