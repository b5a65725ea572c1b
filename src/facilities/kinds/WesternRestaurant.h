#pragma once
// A restaurant kind with its own controller class; it serves as the restaurant does.
#include "facilities/kinds/Restaurant.h"

namespace Marovia {

class WesternRestaurant : public Restaurant {
  SYS_TYPE(WesternRestaurant, "Marovia.WesternRestaurant", Restaurant)
 public:
  WesternRestaurant();
  ~WesternRestaurant() override;

 protected:
  void MakeFsmImpl() override;
};

}  // namespace Marovia
