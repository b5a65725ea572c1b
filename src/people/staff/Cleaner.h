#pragma once
// The cleaner of the buffet, the cinema and the opera house: scrubs a seat a diner left dirty, or
// the hall after a show, and walks back to its place. It has no back poses: facing up it shows
// its side.
#include <cstdint>
#include <string>

#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(CleanerAnimState, int32_t,
  None = -1, Front_floor = 0, Front_idle = 1, Front_walk = 2, Side_floor = 3, Side_idle = 4, Side_walk = 5)

class Cleaner : public Employee {
  SYS_TYPE(Cleaner, "Marovia.Cleaner", Employee)
 public:
  Cleaner();
  ~Cleaner() override;

  using Employee::Init;
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer) override;
  void Init(std::shared_ptr<PersonData> data) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  void PlayAnimation(CleanerAnimState state, bool filpX, bool loop);
  // An unknown name plays the front idle pose.
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  void ChangePlayerAnimation(PersonDir dir) override;
  void StopAnimation(PersonDir dir) override;
  // The scrubbing pose for a facing; a facing other than the four diagonal ones has none (logged).
  void SetCleanerFloor(PersonDir dir);
  CleanerAnimState CurPlayerState() const { return static_cast<CleanerAnimState>(_curPlayerState); }
  static const std::string& AnimName(CleanerAnimState state);
};

}  // namespace Marovia
