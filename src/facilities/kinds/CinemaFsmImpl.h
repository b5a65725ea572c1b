#pragma once
// The cinema controller. So far it settles a payment and keeps whom it sent on.
#include <cstdint>
#include <vector>

#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class CinemaFsmImpl : public BuildingFsmImpl {
 public:
  using BuildingFsmImpl::BuildingFsmImpl;
  ~CinemaFsmImpl() override;

  // After paying, the visitor rides up to the hall. The coins are settled (stored, or the player's at once when `isManual`).
  virtual void ToLiftUp(Visitor* visitor, int32_t coin, bool isManual);

  std::vector<int32_t> sentOn;
};

}  // namespace Marovia
