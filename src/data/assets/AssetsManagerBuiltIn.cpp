// The four built-in tables: the ship's building slots, their level limits, the visitor roles and
// the employee levels, read synchronously from the built-in resources.
#include <algorithm>

#include "data/assets/AssetsManager.h"
#include "data/records/BuildingKinds.h"
#include "data/save/ListedBuildingRepair.h"
#include "data/assets/BuiltInTables.h"
#include "data/assets/ConfigTableReader.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

namespace Marovia {

using config::AddUnique;
using config::ReadRows;
using config::ReportTable;

// Gives the text of a built-in table, or an empty string when the resource is missing. The miss is
// reported here, and the empty text still goes to the parser, which clears its table's old rows
// where it has a clearing step. The two flags are ignored.
std::string AssetsManager::LoadJsonFileAtResources(const std::string& jsonName, bool /*hadValueB*/,
                                                   bool /*hadValueC*/) {
  std::string path = std::string(ResourcesConfigPath) + jsonName;
  engine::Ref<engine::TextAsset> asset = engine::Resources::Load<engine::TextAsset>(path);
  if (!asset) {
    ReportTable(jsonName, "the built-in resource \"" + path + "\" is missing; the table stays empty");
    return {};
  }
  return asset->text();
}

// Parsing comes first, because the rebuild at the end is handed this manager and can look up
// building rows through it. An empty table is logged and does not stop the load.
void AssetsManager::LoadBuildingConfig() {
  std::string text = LoadJsonFileAtResources("BuildingConfig");
  ParseBuildingConfig(text);
  // The ship cannot be laid out without it: say so plainly rather than fail somewhere later.
  if (BuiltIn().BuildingInfoDic.Count() == 0) {
    engine::Debug::LogError("The building table has no building; the ship has no building slots");
  }
  if (_saveModel) RebuildAbsentListedBuildings(*_saveModel, *this);
}

void AssetsManager::LoadBuildingOrderConfig() { ParseBuildingOrderConfig(LoadJsonFileAtResources("BuildingOrderConfig")); }

void AssetsManager::LoadVisitorConfig() { ParseVisitorConfig(LoadJsonFileAtResources("VisitorConfig")); }

void AssetsManager::LoadEmployeeUpgradeConfig() {
  ParseEmployeeUpgradeConfig(LoadJsonFileAtResources("EmployeeUpgrade"));
}

// Fills the main dictionary and six derived ones from a single pass over the rows. The derived
// ones hold counts and groups that must agree with BuildingInfoDic, so a new one has to be cleared
// here and filled after the AddUnique check.
void AssetsManager::ParseBuildingConfig(const std::string& text) {
  constexpr const char* table = "BuildingConfig";
  auto rows = ReadRows<BuildingConfig>(table, text);
  // All seven are emptied before the first row. The counts are raised with ++ and the groups grow
  // with push_back, so a second load would otherwise double them.
  BuiltIn().BuildingInfoDic.Clear();
  BuiltIn()._buildingCountDic.Clear();
  BuiltIn()._floorBuildingTotalDic.Clear();
  BuiltIn().BuildingTypeIdsDic.Clear();
  BuiltIn().BuildingTypeInfosDic.Clear();
  BuiltIn()._buildingShadowInfos.Clear();
  BuiltIn().ConsumptionPlaceDic.Clear();
  const std::vector<int32_t>& decks = BuildingKinds::DeckIds();
  for (auto& row : rows) {
    // Deck 0 is read as deck 1. This has to precede the deck check and the floor totals: a row
    // with Floor 0 then passes as deck 1 and counts towards it.
    if (row->Floor == 0) row->Floor = 1;
    // Kept, as the row is still the building's; but no deck will ever show it.
    if (std::find(decks.begin(), decks.end(), row->Floor) == decks.end())
      ReportTable(table, "building " + std::to_string(row->Id) + " is on deck " + std::to_string(row->Floor) +
                             ", which the ship does not have");
    // A refused row, such as a repeated id, is left out of the derived tables too. With ids 7, 8,
    // 8 of one BType, the count for that BType is 2.
    if (!AddUnique(BuiltIn().BuildingInfoDic, row->Id, row, table, "BuildingInfoDic")) continue;
    ++BuiltIn()._buildingCountDic[row->BType];
    ++BuiltIn()._floorBuildingTotalDic[row->Floor];
    BuiltIn().BuildingTypeIdsDic[row->BType].push_back(row->Id);
    BuiltIn().BuildingTypeInfosDic[row->BType].push_back(row);
    // Buildings with the same positive ShadowID form one group of ids; zero and negative values
    // put a building in no group.
    if (row->ShadowID > 0) BuiltIn()._buildingShadowInfos[row->ShadowID].push_back(row->Id);
    if (row->Tag == BuildingTag::ConsumptionPlace) {
      auto& kinds = BuiltIn().ConsumptionPlaceDic[row->Floor];
      // Lists a kind once per deck, in table order, however many of its buildings stand there.
      if (std::find(kinds.begin(), kinds.end(), row->BType) == kinds.end()) kinds.push_back(row->BType);
    }
  }
}

void AssetsManager::ParseBuildingOrderConfig(const std::string& text) {
  constexpr const char* table = "BuildingOrderConfig";
  BuiltIn()._buildingOrderConfigList.clear();
  BuiltIn()._buildingLvLimitConfigDic.Clear();
  for (auto& row : ReadRows<BuildingOrderConfig>(table, text)) {
    // The list takes every row in file order, including one the dictionary below refuses for a
    // repeated id, so the two can differ in size.
    BuiltIn()._buildingOrderConfigList.push_back(row);
    AddUnique(BuiltIn()._buildingLvLimitConfigDic, row->Id, row, table, "_buildingLvLimitConfigDic");
  }
}

void AssetsManager::ParseVisitorConfig(const std::string& text) {
  constexpr const char* table = "VisitorConfig";
  BuiltIn()._visitorConfigDic.Clear();
  std::vector<mc::RoleType> special;
  std::vector<mc::RoleType> normal;
  for (auto& row : ReadRows<VisitorConfig>(table, text)) {
    // A refused role is skipped before the split, so a role type stands in just one of the two
    // lists, and only once.
    if (!AddUnique(BuiltIn()._visitorConfigDic, row->RoleType, row, table, "_visitorConfigDic")) continue;
    (row->IsSpecial ? special : normal).push_back(row->RoleType);
  }
  // Both lists are built aside and moved in whole. That replaces the earlier content, which is why
  // they need no clearing above.
  BuiltIn().SpecialRoleTypes = std::move(special);
  BuiltIn().NormalRoleTypes = std::move(normal);
}

void AssetsManager::ParseEmployeeUpgradeConfig(const std::string& text) {
  constexpr const char* table = "EmployeeUpgrade";
  for (auto& row : ReadRows<EmployeeUpgradeConfig>(table, text)) {
    AddUnique(BuiltIn()._employeeUpgradeConfigDic, row->EId, row, table, "_employeeUpgradeConfigDic");
  }
}

}  // namespace Marovia
