#pragma once
// The opera house controller. So far it settles a payment and keeps whom it sent on.
#include <cstdint>
#include <vector>

#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

class OperaHouseFsmImpl : public BuildingFsmImpl {
 public:
  using BuildingFsmImpl::BuildingFsmImpl;
  ~OperaHouseFsmImpl() override;

  // After paying, the visitor goes to the ticket machine. The coins are settled (stored, or the player's at once when `isManual`).
  virtual void ToTicketMachine(Visitor* visitor, int32_t coin, bool isManual);

  std::vector<int32_t> sentOn;
};

}  // namespace Marovia
