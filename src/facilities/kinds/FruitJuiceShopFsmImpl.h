#pragma once
// The controller of the FruitJuiceShop kind: the restaurant's, under its own class.
#include "facilities/kinds/RestaurantFsmImpl.h"

namespace Marovia {

class FruitJuiceShopFsmImpl : public RestaurantFsmImpl {
 public:
  using RestaurantFsmImpl::RestaurantFsmImpl;
  ~FruitJuiceShopFsmImpl() override;
};

}  // namespace Marovia
