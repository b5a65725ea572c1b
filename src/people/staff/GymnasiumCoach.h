#pragma once
// The gym's coach: greets each visitor who gets ready for yoga and leads the class once every
// yoga place is taken. Only the class takes part in laziness.
#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(CoachFSMstate, int32_t, Idle = 3000, Talk = 3001, Yoga = 9038)
SYS_ENUM(CoachFSMMsg, int32_t, Idle = 0, Yoga = 1, Talk = 2)
SYS_ENUM(GymnasiumCoachAnimState, int32_t,
  None = -1, Back_check = 0, Back_encourage = 1, Back_idle = 2, Back_jumpingjack = 3, Back_talk = 4, Front_check = 5,
  Front_encourage = 6, Front_idle = 7, Front_jumpingjack = 8, Front_talk = 9)

class GymnasiumCoach : public Employee {
  SYS_TYPE(GymnasiumCoach, "Marovia.GymnasiumCoach", Employee)
 public:
  GymnasiumCoach();
  ~GymnasiumCoach() override;

  using Employee::Init;
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  // Sets the pose only when it differs from the current one; `aniCb` runs when it completes.
  void PlayAnimation(GymnasiumCoachAnimState state, bool filpX, bool loop, Callback aniCb);
  // By name, without a callback; an unknown name plays `Back_check`.
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  GymnasiumCoachAnimState CurPlayerState() const { return static_cast<GymnasiumCoachAnimState>(_curPlayerState); }
  static const std::string& AnimName(GymnasiumCoachAnimState state);

};

}  // namespace Marovia
