#pragma once
// The containers the built-in tables are read into (AssetsManagerBuiltIn.cpp fills them).
// A plain base of AssetsManager: its many containers are built and torn down by the out-of-line
// constructor and destructor (BuiltInTables.cpp), compiled once, rather than inline in each constructor
// of the manager, whose virtual bases make the compiler emit two.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/collections/DoublyLinkedList.h"
#include "common/enums/GameEnums.h"
#include "common/records/ConfigRows.h"
#include "data/assets/ConfigContainers.h"
#include "data/config/PassCacheData.h"
#include "data/config/records/ActivityConfigRecords.h"
#include "data/config/records/BuildingConfigRecords.h"
#include "data/config/records/CollectionConfigRecords.h"
#include "data/config/records/EventConfigRecords.h"
#include "data/config/records/GoodsConfigRecords.h"
#include "data/config/records/MergeConfigRecords.h"
#include "data/config/records/MiscConfigRecords.h"
#include "data/config/records/MissionConfigRecords.h"
#include "data/config/records/OfferConfigRecords.h"
#include "data/config/records/PortConfigRecords.h"
#include "data/config/records/RewardConfigRecords.h"
#include "data/config/records/RoleConfigRecords.h"
#include "data/config/records/SeasonalConfigRecords.h"
#include "data/config/records/StaffConfigRecords.h"
#include "runtime/collections/Dictionary.h"
#include "runtime/collections/HashSet.h"

namespace Marovia {

namespace mc = MaroviaCommon;
namespace ma = MaroviaActivity;

struct BuiltInTables {
  BuiltInTables();
  ~BuiltInTables();
  BuiltInTables(const BuiltInTables&) = delete;
  BuiltInTables& operator=(const BuiltInTables&) = delete;

  ConfigDic<int32_t, BuildingConfig> BuildingInfoDic;
  sys::Dictionary<mc::BuildingType, int32_t> _buildingCountDic;
  sys::Dictionary<int32_t, int32_t> _floorBuildingTotalDic;
  sys::Dictionary<mc::BuildingType, std::vector<int32_t>> BuildingTypeIdsDic;
  sys::Dictionary<mc::BuildingType, ConfigList<BuildingConfig>> BuildingTypeInfosDic;
  sys::Dictionary<int32_t, std::vector<int32_t>> _buildingShadowInfos;
  sys::Dictionary<int32_t, std::vector<mc::BuildingType>> ConsumptionPlaceDic;
  ConfigList<BuildingOrderConfig> _buildingOrderConfigList;
  ConfigDic<int32_t, BuildingOrderConfig> _buildingLvLimitConfigDic;
  ConfigDic<mc::RoleType, VisitorConfig> _visitorConfigDic;
  std::vector<mc::RoleType> SpecialRoleTypes;
  std::vector<mc::RoleType> NormalRoleTypes;
  ConfigDic<int32_t, EmployeeUpgradeConfig> _employeeUpgradeConfigDic;
};

}  // namespace Marovia
