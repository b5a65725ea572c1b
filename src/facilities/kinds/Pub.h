#pragma once
// The pub (building type 9): drink places along the bar counter and the sofas, served by its one
// waiter or by taps on the order bubble, with a singer who sings once hired. Moves the sofa group
// and the drink markers by level and the bar-counter seats by the chosen counter.
#include <memory>

#include "engine/math/Vector3.h"
#include "facilities/core/Building.h"

namespace Marovia {

class Pub : public Building {
  SYS_TYPE(Pub, "Marovia.Pub", Building)
 public:
  Pub();
  ~Pub() override;

  // Local positions of the sofa group; their z is taken from the group when it moves.
  engine::Vector3 Pos_SofaCon1_1{0.76f, 0.52f, 0.0f};
  engine::Vector3 Pos_SofaCon1_2{1.8f, 1.15f, 0.0f};

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  void AdjustItemPos(int32_t level) override;
  void DisplayDIYItem(BITrigger* fTrigger, int32_t orderId) override;
};

}  // namespace Marovia
