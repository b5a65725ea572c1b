#pragma once
// The clothing shop's visitor flow: admitted while a fitting room and a consult point are free
// (the room is held from then on), consultation, up to two shelves, the fitting room, pay. At
// level 3 the shop sends visitors still among the shelves straight to their fitting room.
#include <cstdint>

#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class ClothingShopFsmImpl : public BuildingFsmImpl {
 public:
  explicit ClothingShopFsmImpl(Building* building);
  ~ClothingShopFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  bool CanEnter() override;
  int32_t Capacity() override;
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  void ConsultComplete(Visitor* visitor) override;
  void BuildingUpgrade() override;
  // Out of the fitting room: it is free again, the visitor goes to pay.
  void VisitorToPay(Visitor* visitor);
};

}  // namespace Marovia
