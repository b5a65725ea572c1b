#include "facilities/kinds/PubFsmImpl.h"

#include "people/visitors/Visitor.h"

namespace Marovia {

PubFsmImpl::~PubFsmImpl() = default;

bool PubFsmImpl::HadEmployee(EmployeeType type) const {
  return type == EmployeeType::Waiter ? !Waiters.empty() : BuildingFsmImpl::HadEmployee(type);
}

void PubFsmImpl::VisitorManualToDrink(Visitor* visitor, FacilityType, const std::string&) {
  manualDrinks.push_back(visitor && visitor->Data ? visitor->Data->Id : 0);
}

void PubFsmImpl::AddWaiterOrderTask(Visitor* visitor, FacilityType, const std::string&) {
  waiterOrders.push_back(visitor && visitor->Data ? visitor->Data->Id : 0);
}

}  // namespace Marovia
