#pragma once
// The visitor-flow controller of one building: admits visitors, runs their steps through their
// machines, takes their payment and sends them out.
#include <cstdint>

#include "facilities/core/BaseFsmImpl.h"

namespace Marovia {

class Building;

class BuildingFsmImpl : public BaseFsmImpl {
 public:
  explicit BuildingFsmImpl(Building* building);
  ~BuildingFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;

 protected:
  int32_t _bId = 0;
  Building* _building = nullptr;
};

}  // namespace Marovia
