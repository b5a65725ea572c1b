#pragma once
// The buffet (building type 8): self-service counters and chairs that need cleaning after each
// diner, by its cleaner or the player's clean view; a cashier takes the payments when hired.
// Moves the food markers by the chosen ice-cream and beverage machines.
#include <memory>

#include "engine/math/Vector3.h"
#include "facilities/core/Building.h"

namespace Marovia {

class Buffet : public Building {
  SYS_TYPE(Buffet, "Marovia.Buffet", Building)
 public:
  Buffet();
  ~Buffet() override;

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  // A clean view at the world position, lasting the building's clean time, bound to the task.
  ManualOperationView* AddCleanView(engine::Vector3 pos, const std::shared_ptr<TaskInfo>& task);
  void DisplayDIYItem(BITrigger* fTrigger, int32_t orderId) override;
};

}  // namespace Marovia
