#pragma once
// A restaurant kind with its own controller class; it serves as the restaurant does.
#include "facilities/kinds/Restaurant.h"

namespace Marovia {

class FruitJuiceShop : public Restaurant {
  SYS_TYPE(FruitJuiceShop, "Marovia.FruitJuiceShop", Restaurant)
 public:
  FruitJuiceShop();
  ~FruitJuiceShop() override;

 protected:
  void MakeFsmImpl() override;
};

}  // namespace Marovia
