#pragma once
// The cashier of a facility: settles the payers while its stored payments are below its cap, and
// keeps its trigger's home pose throughout. Never lazy, never walks.
#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(CashierFSMState, int32_t,
  Idle = 7000,
  Settlement = 7001)

SYS_ENUM(CashierAnimState, int32_t,
  None = -1, Back_idle = 0, Back_walk = 1, Back_juice = 2, Front_idle = 3, Front_walk = 4, Front_click = 5,
  Front_write = 6, Front_cashregister = 7)

class Cashier : public Employee {
  SYS_TYPE(Cashier, "Marovia.Cashier", Employee)
 public:
  Cashier();
  ~Cashier() override;

  using Employee::Init;
  // The progress view shows a coin amount.
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  void PlayAnimation(CashierAnimState state, bool filpX, bool loop);
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;

  void ReadFields(const engine::ComponentFields& f) { Employee::ReadFields(f); }
};

}  // namespace Marovia
