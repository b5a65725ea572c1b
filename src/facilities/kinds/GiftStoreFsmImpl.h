#pragma once
// The gift store's visitor flow: admitted while fewer than three consult or shop after their
// consultation, a shelf and a consult point are free; consultation, one or two shelves, pay.
#include <cstdint>

#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class GiftStoreFsmImpl : public BuildingFsmImpl {
 public:
  static constexpr int32_t MaxShoppingVisitorCount = 3;

  explicit GiftStoreFsmImpl(Building* building);
  ~GiftStoreFsmImpl() override;

  void AddVisitor(Visitor* visitor) override;
  void ResetStatus() override;
  bool CanEnter() override;
  int32_t Capacity() override { return MaxShoppingVisitorCount; }
  bool TryToConsume(Visitor* visitor, bool isLineUp) override;
  void ConsultComplete(Visitor* visitor) override;
  // The last shelf is done: one shopper fewer, the visitor goes to pay.
  void VisitorToPay(Visitor* visitor);
  // Visitors between the end of their consultation and the start of their payment.
  int32_t ShoppingVisitorCount() const { return _shoppingVisitorCount; }
  // Visitors at a consult point.
  int32_t ConsultingVisitorCount() const;

 private:
  int32_t _shoppingVisitorCount = 0;
};

}  // namespace Marovia
