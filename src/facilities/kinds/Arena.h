#pragma once
// The arena (building type 17): makes its controller and hands it its cashier.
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

 private:
  engine::Ref<BITrigger> _bowlingTrigger;
};

}  // namespace Marovia
