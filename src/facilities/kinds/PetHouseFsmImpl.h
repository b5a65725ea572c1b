#pragma once
// The controller of the PetHouse kind: the restaurant's, under its own class.
#include "facilities/kinds/RestaurantFsmImpl.h"

namespace Marovia {

class PetHouseFsmImpl : public RestaurantFsmImpl {
 public:
  using RestaurantFsmImpl::RestaurantFsmImpl;
  ~PetHouseFsmImpl() override;
};

}  // namespace Marovia
