#pragma once
// The restaurant kinds' controller. So far it keeps the chef and waiter tasks the visitor states
// hand it, and the hand tips they remove.
#include <cstdint>
#include <string>
#include <vector>

#include "facilities/core/BuildingFsmImpl.h"

namespace engine {
class Transform;
}

namespace Marovia {

enum class FacilityType : int32_t;

class RestaurantFsmImpl : public BuildingFsmImpl {
 public:
  using BuildingFsmImpl::BuildingFsmImpl;
  ~RestaurantFsmImpl() override;

  // Answers for its waiters; the base for the rest.
  bool HadEmployee(EmployeeType type) const override;
  std::vector<Employee*> Waiters;

  struct OrderTask {
    int32_t visitorId = 0;
    FacilityType type{};
    std::string customId;
  };
  // A cook task for the visitor's order at a slot; `isManual`: ordered by the player's tap.
  virtual void AddChefCookTask(int32_t vId, FacilityType type, const std::string& customId, bool isManual);
  virtual void AddWaiterOrderTask(Visitor* visitor, FacilityType type, const std::string& customId);
  // Removes the waiting-time marker of an order or payment bubble at `point`.
  virtual void RemoveTimeOutHand(VisitorManualType type, engine::Transform* point);

  std::vector<OrderTask> cookTasks, waiterTasks;
  int32_t removedHands = 0;
};

}  // namespace Marovia
