/*
 * Picks the chef's progress icon from the building type and turns pose states or animation names
 * into skeleton animations. Both PlayAnimation forms meet in Employee::PlayStateAnimation, which
 * restarts nothing when the pose is already current.
 */
#include "people/staff/Chef.h"

#include "engine/templates/TemplateRegistry.h"

namespace Marovia {

namespace mc = MaroviaCommon;

namespace {
// The table order must follow ChefAnimState: Back_meal is 3 and reads "back_meal". None (-1) and
// values above 6 get `none` instead of an index outside the table.
const std::string& AnimName(ChefAnimState state) {
  static const std::string names[] = {"back_idle", "back_walk", "back_drinks", "back_meal",
                                      "front_idle", "front_walk", "front_serve"};
  static const std::string none;
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < 7 ? names[i] : none;
}
}  // namespace

Chef::Chef() = default;
Chef::~Chef() = default;

void Chef::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                engine::Transform* buildingContainer, OperationType operationType) {
  // Read before personData is moved into Employee::Init; null data counts as None, which leaves
  // the caller's operation type as it was.
  const auto type = personData ? static_cast<mc::BuildingType>(personData->BuildingType) : mc::BuildingType::None;
  if (type == mc::BuildingType::Restaurant) operationType = OperationType::Cook;
  else if (type == mc::BuildingType::FruitJuiceShop) operationType = OperationType::Drink;
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, operationType);
  SetupAnimConfig();
}

void Chef::PlayAnimation(ChefAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void Chef::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  for (int32_t i = 0; i < 7; ++i) {
    if (AnimName(static_cast<ChefAnimState>(i)) == animName) {
      PlayAnimation(static_cast<ChefAnimState>(i), filpX, loop);
      return;
    }
  }
  // A name missing from the table ends here.
  PlayAnimation(ChefAnimState::Back_idle, filpX, loop);
}

ENGINE_TEMPLATE_COMPONENT(Chef, "Chef");

}  // namespace Marovia
