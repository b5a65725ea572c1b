#pragma once
// The controller of the WesternRestaurant kind: the restaurant's, under its own class.
#include "facilities/kinds/RestaurantFsmImpl.h"

namespace Marovia {

class WesternRestaurantFsmImpl : public RestaurantFsmImpl {
 public:
  using RestaurantFsmImpl::RestaurantFsmImpl;
  ~WesternRestaurantFsmImpl() override;
};

}  // namespace Marovia
