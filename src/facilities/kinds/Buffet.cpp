/*
 * Connects the buffet to its controller and places its food markers. SetUp creates the controller,
 * which staff activation and the clean views then rely on. Showing a decoration runs the base
 * display first and then moves the markers of the machine concerned, judged by which styles are
 * unlocked.
 */
#include "facilities/kinds/Buffet.h"

#include <utility>

#include "data/records/BuildingRecords.h"
#include "engine/templates/FieldList.h"
#include "facilities/core/BITrigger.h"
#include "facilities/kinds/BuffetFsmImpl.h"
#include "people/staff/Cashier.h"
#include "people/staff/Cleaner.h"
#include "people/staff/StaffFSMEnums.h"

namespace Marovia {

Buffet::Buffet() = default;
Buffet::~Buffet() = default;

void Buffet::SetUp() { FsmImpl = std::make_shared<BuffetFsmImpl>(this); }

void Buffet::SubActivateEmployee(const std::shared_ptr<EmployeeSaveData>& eData, Employee* employee) {
  Building::SubActivateEmployee(eData, employee);
  auto* controller = dynamic_cast<BuffetFsmImpl*>(FsmImpl.get());
  // Staff reach the controller only after the base activation, and only when SetUp has already
  // made it.
  if (!eData || !employee || !controller) return;
  switch (eData->EmployeeType) {
    case EmployeeType::Cashier:
      if (auto* c = dynamic_cast<Cashier*>(employee)) controller->AddCashier(c);
      break;
    case EmployeeType::Cleaner:
      if (auto* c = dynamic_cast<Cleaner*>(employee)) controller->AddCleaner(c);
      break;
    default: break;
  }
}

ManualOperationView* Buffet::AddCleanView(engine::Vector3 pos, const std::shared_ptr<TaskInfo>& task) {
  // The duration comes from the controller's time for the BuffetClean behaviour; without a
  // controller it is 0 seconds.
  const float seconds = FsmImpl ? FsmImpl->CalcBehaviorTime(static_cast<int32_t>(CleanFSMstate::BuffetClean)) : 0.0f;
  return AddOperationView(OperationType::Clean, seconds, pos, FsmImpl.get(), task);
}

void Buffet::DisplayDIYItem(BITrigger* fTrigger, int32_t orderId) {
  Building::DisplayDIYItem(fTrigger, orderId);
  if (!fTrigger) return;
  if (fTrigger->CustomId == "IceCreamMachine") {
    // With Style2 unlocked the markers are left where they are; otherwise both are set to fixed
    // offsets.
    if (DidItemUnlocked("IceCreamMachine-Style2")) return;
    MoveTrigger("F_IceCream1", {0.57f, 1.41f, 0});
    MoveTrigger("F_IceCream2", {-0.5f, 0.73f, 0});
    return;
  }
  if (fTrigger->CustomId != "BeverageMachine" || DidItemUnlocked("BeverageMachine-Style3")) return;
  struct Style {
    const char* id;
    engine::Vector3 drinks1, drinks2;
  };
  // The order of the rows is the priority, since the first unlocked style ends the search. With
  // Style2_a and Style1_a both unlocked, F_Drinks1 goes to (0.155, -0.063). With none of the three
  // unlocked, nothing moves. A new style belongs above those it should override.
  static const Style styles[] = {
      {"BeverageMachine-Style2_b", {0.155f, -0.063f, 0}, {1.744f, 0.947f, 0}},
      {"BeverageMachine-Style2_a", {0.155f, -0.063f, 0}, {1.241f, 1.134f, 0}},
      {"BeverageMachine-Style1_a", {-0.315f, 0.124f, 0}, {1.241f, 1.134f, 0}},
  };
  for (const Style& s : styles) {
    if (!DidItemUnlocked(s.id)) continue;
    MoveTrigger("F_Drinks1", s.drinks1);
    MoveTrigger("F_Drinks2", s.drinks2);
    return;
  }
}

ENGINE_COMPONENT_FIELDS(Buffet, "Buffet", [](engine::FieldList<Buffet>& f) { f.Base(&Building::DeclareFields); });

}  // namespace Marovia
