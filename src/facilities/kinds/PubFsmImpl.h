#pragma once
// The pub's controller. So far it keeps the drink orders the visitor states hand it.
#include <cstdint>
#include <string>
#include <vector>

#include "facilities/core/BuildingFsmImpl.h"

namespace Marovia {

enum class FacilityType : int32_t;

class PubFsmImpl : public BuildingFsmImpl {
 public:
  using BuildingFsmImpl::BuildingFsmImpl;
  ~PubFsmImpl() override;

  // Answers for its waiters; the base for the rest.
  bool HadEmployee(EmployeeType type) const override;
  std::vector<Employee*> Waiters;

  // The player tapped the drink order: the visitor goes on to drink at the slot.
  virtual void VisitorManualToDrink(Visitor* visitor, FacilityType type, const std::string& customId);
  virtual void AddWaiterOrderTask(Visitor* visitor, FacilityType type, const std::string& customId);

  std::vector<int32_t> manualDrinks, waiterOrders;
};

}  // namespace Marovia
