#include "facilities/kinds/RestaurantFsmImpl.h"

#include "people/visitors/Visitor.h"

namespace Marovia {

RestaurantFsmImpl::~RestaurantFsmImpl() = default;

bool RestaurantFsmImpl::HadEmployee(EmployeeType type) const {
  return type == EmployeeType::Waiter ? !Waiters.empty() : BuildingFsmImpl::HadEmployee(type);
}

void RestaurantFsmImpl::AddChefCookTask(int32_t vId, FacilityType type, const std::string& customId, bool) {
  cookTasks.push_back({vId, type, customId});
}

void RestaurantFsmImpl::AddWaiterOrderTask(Visitor* visitor, FacilityType type, const std::string& customId) {
  waiterTasks.push_back({visitor && visitor->Data ? visitor->Data->Id : 0, type, customId});
}

void RestaurantFsmImpl::RemoveTimeOutHand(VisitorManualType, engine::Transform*) { ++removedHands; }

}  // namespace Marovia
