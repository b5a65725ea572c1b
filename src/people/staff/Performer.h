#pragma once
// The opera house's pianist: at home between shows, at the piano during a show. Never lazy.
#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(PerformerFsmState, int32_t, PerformerPlayPiano = 60001)
SYS_ENUM(PerformerFsmMsg, int32_t, StarPlayPiano = 1, EndPlayPiano = 2)
SYS_ENUM(PerformerAnimState, int32_t,
  None = -1, Back_idle = 0, Back_PlayPiano = 1, Back_Walk = 2, Front_idle = 3, Front_Walk = 4)

class Performer : public Employee {
  SYS_TYPE(Performer, "Marovia.Performer", Employee)
 public:
  Performer();
  ~Performer() override;

  using Employee::Init;
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer) override;
  void Init(std::shared_ptr<PersonData> data) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  // Sets the pose only when it differs from the current one.
  void PlayAnimation(PerformerAnimState state, bool filpX, bool loop);
  // Always sets the pose, with the completion callback.
  void PlayAnimation(PerformerAnimState state, bool filpX, bool loop, Callback aniCb);
  // By name; an unknown name plays `Front_idle`.
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  void ChangePlayerAnimation(PersonDir dir) override;
  void StopAnimation(PersonDir dir) override;
  PerformerAnimState CurPlayerState() const { return static_cast<PerformerAnimState>(_curPlayerState); }
  static const std::string& AnimName(PerformerAnimState state);

};

}  // namespace Marovia
