#pragma once
// A restaurant kind with its own controller class; it serves as the restaurant does.
#include "facilities/kinds/Restaurant.h"

namespace Marovia {

class PetHouse : public Restaurant {
  SYS_TYPE(PetHouse, "Marovia.PetHouse", Restaurant)
 public:
  PetHouse();
  ~PetHouse() override;

 protected:
  void MakeFsmImpl() override;
};

}  // namespace Marovia
