#pragma once
// The gym (building type 6): makes its controller, hands it its cashier and coach, places the
// yoga view and lays out the weightlifting corner by level.
#include <memory>

#include "engine/math/Vector3.h"
#include "facilities/core/Building.h"

namespace Marovia {

class ManualOperationView;

class Gym : public Building {
  SYS_TYPE(Gym, "Marovia.Gym", Building)
 public:
  static constexpr const char* CustomId_WeightliftingArea = "WeightliftingArea";
  static constexpr const char* CustomId_WeightliftingBlock1 = "WeightliftingBlock1";
  static constexpr const char* CustomId_WeightliftingBlock2 = "WeightliftingBlock2";
  static constexpr int32_t YogaTimeId = 9038;

  Gym();
  ~Gym() override;

  engine::Vector3 Pos_WeightliftingArea_1{3.2f, 0.76f, 0.0f};
  engine::Vector3 Pos_WeightliftingArea_2{3.51f, 1.02f, 0.0f};
  // The last employee activated here.
  Marovia::Employee* Employee = nullptr;

  void SetUp() override;
  void SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Marovia::Employee* employee) override;
  ManualOperationView* AddYogaView();
  // Level 6 moves the weightlifting area and shows its second block; other levels the first.
  void AdjustItemPos(int32_t level) override;

};

}  // namespace Marovia
