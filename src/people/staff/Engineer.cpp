/*
 * Maps the engineer's pose states to animation names, walking directions to mirrored poses, and
 * console tasks to the facility points they lead to. Requests by direction or by name end in the
 * overload that takes a state, which hands the state's number and name to PlayStateAnimation.
 * Setup has a single path too, as the shorter Init forwards to the longer one.
 */
#include "people/staff/Engineer.h"

#include "engine/templates/FieldList.h"

namespace Marovia {


const std::string& Engineer::AnimName(EngineerAnimState state) {
  // Indexed by the numeric value of EngineerAnimState, so the order must follow the enum:
  // Front_idle is 3 and picks "front_idle".
  static const std::string names[] = {"back_check", "back_idle", "back_walk", "front_idle", "front_walk"};
  static const std::string none;
  const auto i = static_cast<int32_t>(state);
  // None is -1 and yields the shared empty string, as does a value past the table. Both results
  // are statics, so the returned reference stays valid.
  return i >= 0 && i < 5 ? names[i] : none;
}

Engineer::Engineer() = default;
Engineer::~Engineer() = default;

void Engineer::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                    engine::Transform* buildingContainer) {
  Init(std::move(eData), std::move(personData), buildingContainer, OperationType::None);
}

void Engineer::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                    engine::Transform* buildingContainer, OperationType operationType) {
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, operationType);
  SetupAnimConfig();
}

void Engineer::PlayAnimation(EngineerAnimState state, bool filpX, bool loop) {
  PlayStateAnimation(static_cast<int32_t>(state), AnimName(state), filpX, loop);
}

void Engineer::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  // The bound repeats the size of the table in AnimName; a pose added there is not found by name
  // until this grows too.
  for (int32_t i = 0; i < 5; ++i) {
    if (animName == AnimName(static_cast<EngineerAnimState>(i))) {
      PlayAnimation(static_cast<EngineerAnimState>(i), filpX, loop);
      return;
    }
  }
  PlayAnimation(EngineerAnimState::Back_idle, filpX, loop);
}

void Engineer::ChangePlayerAnimation(PersonDir dir) {
  switch (dir) {
    case PersonDir::LeftUp: PlayAnimation(EngineerAnimState::Back_walk, true, true); break;
    case PersonDir::RigthUp: PlayAnimation(EngineerAnimState::Back_walk, false, true); break;
    case PersonDir::LeftDown: PlayAnimation(EngineerAnimState::Front_walk, true, true); break;
    case PersonDir::RigthDown: PlayAnimation(EngineerAnimState::Front_walk, false, true); break;
    default: break;
  }
}

// Anything but the two computers counts as the centre console, so ConsoleOf undoes this mapping
// only for the three console points.
EngineerTaskInfoType Engineer::TaskTypeOf(FacilityType type) {
  switch (type) {
    case FacilityType::ComputerRightFacilityPoint: return EngineerTaskInfoType::GoToRightComputer;
    case FacilityType::ComputerLeftFacilityPoint: return EngineerTaskInfoType::GoToLeftComputer;
    default: return EngineerTaskInfoType::GoToCentreConsole;
  }
}

FacilityType Engineer::ConsoleOf(EngineerTaskInfoType type) {
  switch (type) {
    case EngineerTaskInfoType::GoToLeftComputer: return FacilityType::ComputerLeftFacilityPoint;
    case EngineerTaskInfoType::GoToRightComputer: return FacilityType::ComputerRightFacilityPoint;
    default: return FacilityType::CentreConsoleFacilityPoint;
  }
}

ENGINE_COMPONENT_FIELDS(Engineer, "Engineer", [](engine::FieldList<Engineer>& f) { f.Base(&Employee::DeclareFields); });

}  // namespace Marovia
