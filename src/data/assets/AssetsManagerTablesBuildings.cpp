// Parse steps of the general tables: building, staff, unlock and timing tables.
#include "data/assets/AssetsManager.h"
#include "data/assets/ConfigTableReader.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

void AssetsManager::ParseAnimationConfig(const std::string& text) {
  constexpr const char* table = "AnimationConfig";
  _behaviorTimeInfoDic.Clear();
  for (auto& row : ReadRows<BehaviorTimeInfo>(table, text)) {
    AddUnique(_behaviorTimeInfoDic, row->Id, row, table, "_behaviorTimeInfoDic");
  }
}

void AssetsManager::ParseBuildingUpgradeConfig(const std::string& text) {
  constexpr const char* table = "BuildingUpgradeConfig";
  _buildingUpgradeDic.Clear();
  for (auto& row : ReadRows<BuildingUpgradeConfig>(table, text)) {
    AddUnique(_buildingUpgradeDic, row->BType, row, table, "_buildingUpgradeDic");
  }
}

void AssetsManager::ParseDIYItemConfig(const std::string& text) {
  constexpr const char* table = "DIYItemConfig";
  _diyItemInfoDic.Clear();
  for (auto& row : ReadRows<DIYItemInfo>(table, text)) {
    AddUnique(_diyItemInfoDic[row->BType], row->ID, row, table, "_diyItemInfoDic");
  }
}

void AssetsManager::ParseFloorUnlockHintItemConfig(const std::string& text) {
  constexpr const char* table = "FloorUnlockHintItemConfig";
  FloorUnlockHintItemInfo.Clear();
  for (auto& row : ReadRows<FloorUnlockHintItemConfig>(table, text)) {
    AddUnique(FloorUnlockHintItemInfo, row->FloorId, row->Infos, table, "FloorUnlockHintItemInfo");
  }
}

void AssetsManager::ParseOfflineRevenue(const std::string& text) {
  constexpr const char* table = "OfflineRevenue";
  _offlineRevenueDic.Clear();
  for (auto& row : ReadRows<OfflineRevenue>(table, text)) {
    auto& levels = _offlineRevenueDic[row->BType];
    for (const auto& up : row->Upgrade) AddUnique(levels, up.Lv, up.OfflineEarning, table, "_offlineRevenueDic");
  }
}

void AssetsManager::ParseEmployeeConfig(const std::string& text) {
  constexpr const char* table = "EmployeeConfig";
  EmployeeConfigDic.Clear();
  for (auto& row : ReadRows<EmployeeConfig>(table, text)) {
    AddUnique(EmployeeConfigDic, row->BId, row, table, "EmployeeConfigDic");
  }
}

void AssetsManager::ParseBuildingUnlocking(const std::string& text) {
  constexpr const char* table = "BuildingUnlocking";
  _BuildingUnlockingInfos.Clear();
  for (auto& row : ReadRows<BuildingUnlockingInfo>(table, text)) {
    AddUnique(_BuildingUnlockingInfos, row->ShadowID, row, table, "_BuildingUnlockingInfos");
  }
}

void AssetsManager::ParseFloorUnlocking(const std::string& text) {
  constexpr const char* table = "FloorUnlocking";
  _floorUnlockings.Clear();
  for (auto& row : ReadRows<FloorUnlocking>(table, text)) {
    AddUnique(_floorUnlockings, row->ID, row, table, "_floorUnlockings");
  }
}

void AssetsManager::ParseManageConfig(const std::string& text) {
  constexpr const char* table = "ManageConfig";
  LobbyManagerConfigDic.Clear();
  for (auto& row : ReadRows<LobbyManagerConfig>(table, text)) {
    AddUnique(LobbyManagerConfigDic, row->Id, row, table, "LobbyManagerConfigDic");
  }
}

}  // namespace Marovia
