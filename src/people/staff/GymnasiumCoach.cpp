/*
 * Sets up the coach as an employee with the Yoga operation and plays its poses. A pose asked for
 * by name is looked up in the same table that names the states, then goes to the overload that
 * takes a state, which keeps _curPlayerState in step with the animation.
 */
#include "people/staff/GymnasiumCoach.h"

#include "engine/templates/FieldList.h"

namespace Marovia {


const std::string& GymnasiumCoach::AnimName(GymnasiumCoachAnimState state) {
  // The position in the table is the value of GymnasiumCoachAnimState: Front_check is 5 and picks
  // "front_check".
  static const std::string names[] = {"back_check",       "back_encourage", "back_idle",  "back_jumpingjack",
                                      "back_talk",        "front_check",    "front_encourage", "front_idle",
                                      "front_jumpingjack", "front_talk"};
  static const std::string none;
  const auto i = static_cast<int32_t>(state);
  return i >= 0 && i < 10 ? names[i] : none;
}

GymnasiumCoach::GymnasiumCoach() = default;
GymnasiumCoach::~GymnasiumCoach() = default;

void GymnasiumCoach::Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
                          engine::Transform* buildingContainer) {
  Employee::Init(std::move(eData), std::move(personData), buildingContainer, OperationType::Yoga);
  SetupAnimConfig();
}

void GymnasiumCoach::PlayAnimation(GymnasiumCoachAnimState state, bool filpX, bool loop, Callback aniCb) {
  // Mirroring comes before the pose check, so a coach that keeps its pose can still turn to the
  // other side.
  FlipX(filpX);
  // For the pose already current, the animation is not restarted, a different loop flag has no
  // effect and aniCb is not passed on.
  if (static_cast<int32_t>(state) == _curPlayerState) return;
  _curPlayerState = static_cast<int32_t>(state);
  SetAnimation(AnimName(state), loop, std::move(aniCb));
}

void GymnasiumCoach::PlayAnimation(const std::string& animName, bool filpX, bool loop) {
  for (int32_t i = 0; i < 10; ++i) {
    if (AnimName(static_cast<GymnasiumCoachAnimState>(i)) == animName) {
      PlayAnimation(static_cast<GymnasiumCoachAnimState>(i), filpX, loop, nullptr);
      return;
    }
  }
  PlayAnimation(GymnasiumCoachAnimState::Back_check, filpX, loop, nullptr);
}

ENGINE_COMPONENT_FIELDS(GymnasiumCoach, "GymnasiumCoach", [](engine::FieldList<GymnasiumCoach>& f) { f.Base(&Employee::DeclareFields); });

}  // namespace Marovia
