/*
 * Defines only the destructor; constructors and behaviour come from RestaurantFsmImpl.
 */
#include "facilities/kinds/WesternRestaurantFsmImpl.h"

namespace Marovia {

WesternRestaurantFsmImpl::~WesternRestaurantFsmImpl() = default;

}  // namespace Marovia
