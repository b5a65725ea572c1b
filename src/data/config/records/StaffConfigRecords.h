#pragma once
// Rows of the staff, employee upgrade and lobby manager tables. Every field starts at 0, false or
// empty, which is what a key missing from the file leaves.
#include <cstdint>
#include <string>
#include <vector>

#include "common/enums/GameEnums.h"
#include "data/config/records/ConfigEnums.h"
#include "runtime/json/JsonRecord.h"
#include "runtime/json/JsonFields.h"

namespace Marovia {

namespace mc = MaroviaCommon;

// One staff member of a building.
struct EmployeeInfo {
  int32_t EId = 0;
  EmployeeType EType{};
  int32_t Probability = 0;  // per cent chance of turning lazy when laziness is triggered
  bool Recruit = false;     // true: the player must recruit it

  SYS_JSON_FIELDS(EmployeeInfo, EId, EType, Probability, Recruit)
  SYS_JSON_HOOKS(EmployeeInfo)
};

// Row of the staff table: the staff of one building.
struct EmployeeConfig {
  int32_t BId = 0;
  int32_t AutomationReward1 = 0;  // above 0: the building offers staff automation
  int32_t AutomationReward2 = 0;
  int32_t ServiceFrequency = 0;  // settled services after which laziness is triggered
  std::vector<EmployeeInfo> Employees;

  // Whether a staff member is a manager; looked up once.
  bool HadManager() const;

  SYS_JSON_FIELDS(EmployeeConfig, BId, AutomationReward1, AutomationReward2, ServiceFrequency, Employees)
  SYS_JSON_HOOKS(EmployeeConfig)

 private:
  mutable bool _checkedManager = false;
  mutable bool _hadManager = false;
};

struct EmployeeSkillInfo {
  EmployeeSkill Type{};
  float Value = 0.0f;

  SYS_JSON_FIELDS(EmployeeSkillInfo, Type, Value)
  SYS_JSON_HOOKS(EmployeeSkillInfo)
};

// One cost of reaching a level; every entry is paid.
struct EmployeeUpgradeConsumption {
  Marovia::PayType PayType{};
  int32_t Cost = 0;

  SYS_JSON_FIELDS(EmployeeUpgradeConsumption, PayType, Cost)
  SYS_JSON_HOOKS(EmployeeUpgradeConsumption)
};

// One level of an employee.
struct EmployeeUpgradeInfo {
  int32_t Lv = 0;
  std::string SkName;  // skeleton at that level
  std::string Head;    // head picture
  std::vector<EmployeeSkillInfo> Skill;
  std::vector<EmployeeUpgradeConsumption> Consumption;

  SYS_JSON_FIELDS(EmployeeUpgradeInfo, Lv, SkName, Head, Skill, Consumption)
  SYS_JSON_HOOKS(EmployeeUpgradeInfo)
};

// Row of the employee upgrade table.
struct EmployeeUpgradeConfig {
  int32_t EId = 0;
  EmployeeType EType{};
  std::string NameKey;
  std::string DesKey;
  std::vector<EmployeeUpgradeInfo> Upgrades;  // level n at index n - 1
  int32_t AnimationId = 0;                    // behaviour id of its work animation

  int32_t MaxLv() const { return static_cast<int32_t>(Upgrades.size()); }

  SYS_JSON_FIELDS(EmployeeUpgradeConfig, EId, EType, NameKey, DesKey, Upgrades, AnimationId)
  SYS_JSON_HOOKS(EmployeeUpgradeConfig)
};

// One level of a lobby manager.
struct LobbyManagerUpgrade {
  int32_t Lv = 0;
  Marovia::PayType PayType{};
  int32_t Cost = 0;
  int32_t Storage = 0;  // capacity of the coin store; below 0: no limit

  SYS_JSON_FIELDS(LobbyManagerUpgrade, Lv, PayType, Cost, Storage)
  SYS_JSON_HOOKS(LobbyManagerUpgrade)
};

// Row of the lobby manager table; `Id` is the floor whose lobby it serves.
struct LobbyManagerConfig {
  int32_t Id = 0;
  mc::CostType CostType{};
  int32_t Price = 0;
  int32_t ManageSpan = 0;     // seconds a hiring lasts
  int32_t ManageADLimit = 0;  // hirings by adverts allowed
  int32_t Level = 0;          // ship level from which it is offered
  std::vector<LobbyManagerUpgrade> Infos;

  int32_t MaxLv() const { return static_cast<int32_t>(Infos.size()); }

  SYS_JSON_FIELDS(LobbyManagerConfig, Id, CostType, Price, ManageSpan, ManageADLimit, Level, Infos)
  SYS_JSON_HOOKS(LobbyManagerConfig)
};

}  // namespace Marovia
