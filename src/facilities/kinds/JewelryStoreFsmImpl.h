#pragma once
// The jewelry store's visitor flow: admitted while a consult point and a chair or show case are
// free; consultation, the chair or show case (an even draw when both are free), the sofa upstairs
// when one is free and back down, pay.
#include <cstdint>

#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class JewelryStore;

class JewelryStoreFsmImpl : public BuildingFsmImpl {
 public:
  explicit JewelryStoreFsmImpl(Building* building);
  ~JewelryStoreFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  bool CanEnter() override;
  int32_t Capacity() override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  void ConsultComplete(Visitor* visitor) override;
  // Up the stairs to a free sofa.
  void VisitorToRest(Visitor* visitor);
  // Down the stairs from the sofa, then pay.
  void GoDownStair(Visitor* visitor);

 private:
  JewelryStore* _jewelryStore = nullptr;
};

}  // namespace Marovia
