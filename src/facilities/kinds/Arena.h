#pragma once
// The arena (building type 17): makes its controller, hands it its cashier and keeps the bowling
// pins of the lane decoration chosen in the "Bowling" slot in step with the game's pause.
#include <memory>

#include "facilities/core/Building.h"

namespace Marovia {

class Arena : public Building {
  SYS_TYPE(Arena, "Marovia.Arena", Building)
 public:
  static constexpr const char* CustomId_Bowling = "Bowling";

  Arena();
  ~Arena() override;

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) override;
  void Pause(bool isPause) override;
  // The time scale of the pins of the bowling slot's current decoration.
  void ChangeSkSpeed(float speed);

 private:
  engine::Ref<BITrigger> _bowlingTrigger;
};

}  // namespace Marovia
