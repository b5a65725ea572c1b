#pragma once
// The pub's singer: sings, swings and waves in turn from hiring on; never lazy, never walks.
#include <cstdint>
#include <string>

#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(SingerAnimState, int32_t, None = -1, Front_sing = 0, Front_swinging = 1, Front_wave = 2)

class Singer : public Employee {
  SYS_TYPE(Singer, "Marovia.Singer", Employee)
 public:
  Singer();
  ~Singer() override;

  using Employee::Init;
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer) override;
  void Init(std::shared_ptr<PersonData> data) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  // Looping.
  void PlayAnimation(SingerAnimState state, bool isfilpx);
  // Only when the pose differs.
  void PlayAnimation(SingerAnimState state, bool filpX, bool loop);
  // Always sets the pose; `aniCb` runs when it completes.
  void PlayAnimation(SingerAnimState state, bool filpX, bool loop, Callback aniCb);
  // An unknown name sings.
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  void ChangePlayerAnimation(PersonDir) override {}
  void StopAnimation(PersonDir dir) override;
  SingerAnimState CurPlayerState() const { return static_cast<SingerAnimState>(_curPlayerState); }
  static const std::string& AnimName(SingerAnimState state);
};

}  // namespace Marovia
