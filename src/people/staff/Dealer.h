#pragma once
// The entertainment centre's dealer: deals each poker round at the card table. Never walks.
#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(DealerFSMstate, int32_t, Idle = 5000, LicensingState = 9051)
SYS_ENUM(DealerFSMMsg, int32_t, Idle = 0, LicensingMsg = 1)
SYS_ENUM(DealerAnimState, int32_t, None = -1, Front_licensing = 0, Front_idle = 1)

class Dealer : public Employee {
  SYS_TYPE(Dealer, "Marovia.Dealer", Employee)
 public:
  Dealer();
  ~Dealer() override;

  using Employee::Init;
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer) override;
  void Init(std::shared_ptr<PersonData> data) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  void PlayAnimation(DealerAnimState state, bool filpX, bool loop);
  // By name; an unknown name plays `Front_idle`.
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  DealerAnimState CurPlayerState() const { return static_cast<DealerAnimState>(_curPlayerState); }
  static const std::string& AnimName(DealerAnimState state);

};

}  // namespace Marovia
