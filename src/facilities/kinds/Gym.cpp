/*
 * Connects the gym to its controller, passes activated staff on to it and arranges the
 * weightlifting corner by level. SetUp has to run before staff are activated, since
 * SubActivateEmployee hands nobody over without a controller.
 */
#include "facilities/kinds/Gym.h"

#include "data/records/BuildingRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/GymFsmImpl.h"
#include "people/staff/Cashier.h"
#include "people/staff/GymnasiumCoach.h"

namespace Marovia {

Gym::Gym() = default;
Gym::~Gym() = default;

void Gym::SetUp() { FsmImpl = std::make_shared<GymFsmImpl>(this); }

void Gym::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Marovia::Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  // Stored before the checks below, so it follows the latest call even when nothing reaches the
  // controller.
  Employee = employee;
  auto* controller = dynamic_cast<GymFsmImpl*>(FsmImpl.get());
  if (!eData || !employee || !controller) return;
  switch (eData->EmployeeType) {
    case EmployeeType::Cashier:
      // The record's type picks the case, and the cast confirms that the object matches; a
      // mismatch is ignored.
      if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
      break;
    case EmployeeType::GymCoach:
      if (auto* c = dynamic_cast<GymnasiumCoach*>(employee)) controller->AddCymCoach(c);
      break;
    default: break;
  }
}

ManualOperationView* Gym::AddYogaView() {
  // Without a controller the view gets a duration of 0.
  const float seconds = FsmImpl ? FsmImpl->CalcBehaviorTime(YogaTimeId) : 0.0f;
  return AddOperationView(OperationType::Yoga, seconds, OperationPos(), FsmImpl.get(), nullptr);
}

void Gym::AdjustItemPos(int32_t level) {
  if (!Config) return;
  BITrigger* area = FindTrigger(CustomId_WeightliftingArea);
  if (area) {
    // The two preset positions start with z 0, so the area's current depth is copied into both and
    // the move changes only x and y.
    const float z = area->transform()->localPosition().z;
    Pos_WeightliftingArea_1.z = z;
    Pos_WeightliftingArea_2.z = z;
  }
  // Level 6 puts the area at (3.51, 1.02) with the second block shown; level 5 puts it at (3.2,
  // 0.76) with the first.
  const bool second = level == 6;
  if (area) area->transform()->SetLocalPosition(second ? Pos_WeightliftingArea_2 : Pos_WeightliftingArea_1);
  if (BITrigger* b1 = FindTrigger(CustomId_WeightliftingBlock1)) b1->gameObject()->SetActive(!second);
  if (BITrigger* b2 = FindTrigger(CustomId_WeightliftingBlock2)) b2->gameObject()->SetActive(second);
}

ENGINE_COMPONENT_FIELDS(Gym, "Gym", [](engine::FieldList<Gym>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
