/*
 * Maps cashier animation states to animation names and back, so that a call by enum and a call by
 * text both end in PlayStateAnimation.
 */
#include "people/staff/Cashier.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {


namespace {
const std::string& AnimName(CashierAnimState state) {
  // The order must follow CashierAnimState: Back_juice is 2, so names[2] is its name. A new state
  // also needs both bounds of 8 raised, here and in the search by name.
  static const std::string names[] = {"back_idle",  "back_walk",   "back_juice",  "front_idle",
                                      "front_walk", "front_click", "front_write", "front_cashregister"};
  static const std::string none;
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < 8 ? names[i] : none;
}
}  // namespace

Cashier::Cashier() = default;
Cashier::~Cashier() = default;

void Cashier::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                   engine::Transform* buildingContainer) {
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, OperationType::Cash);
  SetupAnimConfig();
}

void Cashier::PlayAnimation(CashierAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

// Searches the table for the state: "front_click" is found at 5 and plays Front_click, while a
// name that is not in the table plays Front_idle.
void Cashier::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  for (int32_t i = 0; i < 8; ++i) {
    if (AnimName(static_cast<CashierAnimState>(i)) == animName) {
      PlayAnimation(static_cast<CashierAnimState>(i), filpX, loop);
      return;
    }
  }
  PlayAnimation(CashierAnimState::Front_idle, filpX, loop);
}

ENGINE_TEMPLATE_COMPONENT(Cashier, "Cashier");

}  // namespace Marovia
