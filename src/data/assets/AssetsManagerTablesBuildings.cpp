// Parse steps of the general tables: building, staff, unlock and timing tables.
#include "data/assets/AssetsManager.h"
#include "data/assets/CollectionTables.h"
#include "data/assets/ConfigTableReader.h"
#include "data/assets/GeneralTables.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;

// Builds the lookups for animation times, building upgrades, decoration items, unlocks, offline
// earnings and staff, one table per call. Each step clears its target before it reads the text, so
// a text without rows leaves an empty dictionary and not the former data. Most targets map one key
// to the whole row; the decoration items and the offline earnings are nested by BType, and the
// floor hints keep just a part of the row. The results are split between General() and
// Collections().
void AssetsManager::ParseAnimationConfig(const std::string& text) {
  constexpr const char* table = "AnimationConfig";
  General()._behaviorTimeInfoDic.Clear();
  for (auto& row : ReadRows<BehaviorTimeInfo>(table, text)) {
    AddUnique(General()._behaviorTimeInfoDic, row->Id, row, table, "_behaviorTimeInfoDic");
  }
}

void AssetsManager::ParseBuildingUpgradeConfig(const std::string& text) {
  constexpr const char* table = "BuildingUpgradeConfig";
  General()._buildingUpgradeDic.Clear();
  for (auto& row : ReadRows<BuildingUpgradeConfig>(table, text)) {
    AddUnique(General()._buildingUpgradeDic, row->BType, row, table, "_buildingUpgradeDic");
  }
}

void AssetsManager::ParseDIYItemConfig(const std::string& text) {
  constexpr const char* table = "DIYItemConfig";
  Collections()._diyItemInfoDic.Clear();
  for (auto& row : ReadRows<DIYItemInfo>(table, text)) {
    // The ID has to be unique within its BType and not in the whole table: ID 5 under two
    // different BTypes gives two entries, one in each inner dictionary.
    AddUnique(Collections()._diyItemInfoDic[row->BType], row->ID, row, table, "_diyItemInfoDic");
  }
}

void AssetsManager::ParseFloorUnlockHintItemConfig(const std::string& text) {
  constexpr const char* table = "FloorUnlockHintItemConfig";
  Collections().FloorUnlockHintItemInfo.Clear();
  for (auto& row : ReadRows<FloorUnlockHintItemConfig>(table, text)) {
    // Stores just the Infos of the row under its floor, so the other fields of the row cannot be
    // looked up later.
    AddUnique(Collections().FloorUnlockHintItemInfo, row->FloorId, row->Infos, table, "FloorUnlockHintItemInfo");
  }
}

void AssetsManager::ParseOfflineRevenue(const std::string& text) {
  constexpr const char* table = "OfflineRevenue";
  General()._offlineRevenueDic.Clear();
  for (auto& row : ReadRows<OfflineRevenue>(table, text)) {
    // Taken by reference, so the levels below land in the stored dictionary. A row with an empty
    // Upgrade still leaves an entry for its BType, with no levels in it.
    auto& levels = General()._offlineRevenueDic[row->BType];
    // Flattens the row to level and earning. Several rows of one BType share the inner dictionary:
    // one with Lv 1 and 2 and another with Lv 3 together give three levels.
    for (const auto& up : row->Upgrade) AddUnique(levels, up.Lv, up.OfflineEarning, table, "_offlineRevenueDic");
  }
}

void AssetsManager::ParseEmployeeConfig(const std::string& text) {
  constexpr const char* table = "EmployeeConfig";
  General().EmployeeConfigDic.Clear();
  for (auto& row : ReadRows<EmployeeConfig>(table, text)) {
    AddUnique(General().EmployeeConfigDic, row->BId, row, table, "EmployeeConfigDic");
  }
}

void AssetsManager::ParseBuildingUnlocking(const std::string& text) {
  constexpr const char* table = "BuildingUnlocking";
  General()._BuildingUnlockingInfos.Clear();
  for (auto& row : ReadRows<BuildingUnlockingInfo>(table, text)) {
    AddUnique(General()._BuildingUnlockingInfos, row->ShadowID, row, table, "_BuildingUnlockingInfos");
  }
}

void AssetsManager::ParseFloorUnlocking(const std::string& text) {
  constexpr const char* table = "FloorUnlocking";
  General()._floorUnlockings.Clear();
  for (auto& row : ReadRows<FloorUnlocking>(table, text)) {
    AddUnique(General()._floorUnlockings, row->ID, row, table, "_floorUnlockings");
  }
}

void AssetsManager::ParseManageConfig(const std::string& text) {
  constexpr const char* table = "ManageConfig";
  General().LobbyManagerConfigDic.Clear();
  for (auto& row : ReadRows<LobbyManagerConfig>(table, text)) {
    AddUnique(General().LobbyManagerConfigDic, row->Id, row, table, "LobbyManagerConfigDic");
  }
}

}  // namespace Marovia
