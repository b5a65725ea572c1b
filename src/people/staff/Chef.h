#pragma once
// The chef of the restaurant kinds: cooks the orders at its kitchen spot and puts each dish on a
// free food point. Never walks.
#include "people/staff/Employee.h"
#include "runtime/core/EnumNames.h"

namespace Marovia {

SYS_ENUM(ChefAnimState, int32_t,
  None = -1, Back_idle = 0, Back_walk = 1, Back_drinks = 2, Back_meal = 3, Front_idle = 4, Front_walk = 5,
  Front_serve = 6)

class Chef : public Employee {
  SYS_TYPE(Chef, "Marovia.Chef", Employee)
 public:
  Chef();
  ~Chef() override;

  using Employee::Init;
  // The restaurant's cook icon, the fruit juice shop's drink icon; other buildings keep theirs.
  void Init(std::shared_ptr<EmployeeSaveData> eData, std::shared_ptr<PersonData> personData,
            engine::Transform* buildingContainer, OperationType operationType) override;
  void SetupAnimConfig() override {}
  using Person::PlayAnimation;
  void PlayAnimation(ChefAnimState state, bool filpX, bool loop);
  void PlayAnimation(const std::string& animName, bool filpX, bool loop) override;
  ChefAnimState CurPlayerState() const { return static_cast<ChefAnimState>(_curPlayerState); }

  void ReadFields(const engine::ComponentFields& f) { Employee::ReadFields(f); }
};

}  // namespace Marovia
