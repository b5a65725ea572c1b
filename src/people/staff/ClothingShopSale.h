/*
 * Declares the salesman's machine states, messages and poses, and the class that binds those poses
 * to Employee's animation and initialisation code.
 */
#pragma once
// The salesman of a shop: answers the visitors' consultations at the counter. Never walks.
#include <cstdint>
#include <string>

#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

// The Idle values, 8000 here and 1 in SaleFSMMsg, are repeated as plain numbers in the Salesman
// row of Employee::SwitchIdleState; change both together.
SYS_ENUM(SaleFSMState, int32_t,
  Idle = 8000,
  Consult = 8001)
SYS_ENUM(SaleFSMMsg, int32_t, Enter = 0, Idle = 1)
SYS_ENUM(SaleAnimState, int32_t, None = -1, back_bowing = 0, back_promote = 1, back_records = 2, front_bowing = 3,
         front_promote = 4, front_records = 5)

class ClothingShopSale : public Employee {
  SYS_TYPE(ClothingShopSale, "Marovia.ClothingShopSale", Employee)
 public:
  ClothingShopSale();
  ~ClothingShopSale() override;

  using Employee::Init;
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  void PlayAnimation(SaleAnimState state, bool filpX, bool loop);
  // By name; an unknown name plays `front_bowing`.
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  // Reads the state kept by Employee; it is None until a pose has been played by state.
  SaleAnimState CurPlayerState() const { return static_cast<SaleAnimState>(_curPlayerState); }
  static const std::string& AnimName(SaleAnimState state);
};

}  // namespace Marovia
