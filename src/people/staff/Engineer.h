#pragma once
// The engineer of a lower-hold room: walks from console to console and checks each while the
// lower hold is shown. Never lazy; its timings do not follow its working speed.
#include <cstdint>
#include <string>

#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(EngineerFSMState, int32_t, EngineerFSMState = 1000, BackCheckState = 1001)
SYS_ENUM(EngineerFSMMsg, int32_t, BackCheckMsg = 0, WalkMsg = 2)
SYS_ENUM(EngineerAnimState, int32_t, None = -1, Back_check = 0, Back_idle = 1, Back_walk = 2, Front_idle = 3,
         Front_walk = 4)
SYS_ENUM(EngineerTaskInfoType, int32_t, GoToLeftComputer = 0, GoToRightComputer = 1, GoToCentreConsole = 2)

class Engineer : public Employee {
  SYS_TYPE(Engineer, "Marovia.Engineer", Employee)
 public:
  Engineer();
  ~Engineer() override;

  using Employee::Init;
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer) override;
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer, OperationType operationType) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  void PlayAnimation(EngineerAnimState state, bool filpX, bool loop);
  // An unknown name plays `Back_idle`.
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  // Walking up plays the back walk, down the front walk, mirrored on the left; other facings nothing.
  void ChangePlayerAnimation(PersonDir dir) override;
  EngineerAnimState CurPlayerState() const { return static_cast<EngineerAnimState>(_curPlayerState); }
  static const std::string& AnimName(EngineerAnimState state);
  // The console kind of a console's facility type.
  static EngineerTaskInfoType TaskTypeOf(FacilityType type);
  static FacilityType ConsoleOf(EngineerTaskInfoType type);
};

}  // namespace Marovia
