#pragma once
// The staff overview of the building manager: one record per floor, building and employee.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/records/ConfigEnums.h"
#include "engine/core/Ref.h"

namespace Marovia {

class Building;

struct EmployeeManagementEmployeeDetail {
  int32_t EId = 0;
  int32_t BId = 0;
  bool IsManager = false;
  EmployeeType EType{};
  std::string Name;
  bool IsRecruited = false;
  bool RedDot = false;
  int32_t Lv = 0;
  bool IsMaxLv = false;
  std::string HeadSpName;
  bool EnoughUpdate = false;
};

struct EmployeeManagementBuildingDetail {
  int32_t BId = 0;
  int32_t FloorId = 0;
  engine::Ref<Marovia::Building> Building;  // the scene building, or null
  std::string BuildingName;
  int32_t BuildingLimitLv = 0;
  bool IsShowBuilding = true;  // set once it is built
  bool IsBuildingUnlock = false;
  bool CanUnlockBuilding = false;
  bool UnlockBuildingTips = false;
  int32_t RecruitedEmployeeCount = 0;
  std::vector<std::shared_ptr<EmployeeManagementEmployeeDetail>> EDetails;
};

struct EmployeeManagementFloorDetail {
  int32_t FloorId = 0;
  bool IsUnlock = false;
  bool RedDot = false;
  std::vector<std::shared_ptr<EmployeeManagementBuildingDetail>> BDetails;
};

}  // namespace Marovia
